// The sliding options panel, run by the per-frame service on every pass.
#pragma once

extern int optin;  // the panel's offset: -300 hidden, 20 fully open, in steps of 32

int Option();
