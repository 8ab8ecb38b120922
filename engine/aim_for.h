// The engine test: how many sprites this machine draws per frame at the wanted rate, which sets the
// draw layers' budgets (and frame skipping on a slow machine).
#pragma once

inline int UseFPS = 0;  // target rate of the last test, 60 or 30

// One frame of the test: the loading picture with count + 1 invisible sprites over it, then the
// per-frame service.
void EngineTestFrame(int count, int scale);

// Runs after every display set-up; scale is the size factor of the test sprites. Returns 0.
int AimFor(int target, int scale);
