// The sliding options panel, run by the per-frame service on every pass.
#pragma once

int Option();
