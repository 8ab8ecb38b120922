// State of the per-frame service that ends every pass of every screen loop.
#pragma once

inline int LastFrame = 0;     // clock at the end of the previous pass
inline int Frametook = 0;     // milliseconds the pass took
inline int frameavg = 0;      // running frame-rate average
inline int FramesPerSec = 0;  // copy of frameavg for the overlay and the engine test
inline int SkipDraw = 0;      // 0/1 toggle flipped at the end of every pass
inline int DebugMode = 1;     // 1 shows the debug overlay
inline int InGame = 0;        // 0 title, 1 playing, 2 pause menu running
inline int OptionScreen = 0;  // 1 while the options panel is wanted open
inline int mx = 0, my = 0;     // mouse in design units, sampled once per pass
inline int wx = 0, wy = 0;     // the previous pass's mx, my
inline int mh1 = 0, mh2 = 0;   // mouse hit counts of the left and right button
inline long long CollectedMemory = 0;  // released by the last collection

constexpr int PauseNone = 0;
constexpr int PauseContinue = 1;
constexpr int PauseQuit = 99;

// Ends every pass of every screen loop; returns the pause menu's answer or PauseNone.
int fps(int target, int unused, int showPointer);
