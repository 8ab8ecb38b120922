// The sliding options panel, run by the per-frame service on every pass.
#pragma once

inline int optin = -300;  // the panel's offset: -300 hidden, 20 fully open, in steps of 32

int Option();
