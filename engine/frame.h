// State of the per-frame service that ends every pass of every screen loop.
#pragma once

extern int LastFrame;     // clock at the end of the previous pass
extern int Frametook;     // milliseconds the pass took
extern int frameavg;      // running frame-rate average
extern int FramesPerSec;  // copy of frameavg for the overlay and the engine test
extern int SkipDraw;      // 0/1 toggle flipped at the end of every pass
extern int DebugMode;     // 1 shows the debug overlay
extern int InGame;        // 0 title, 1 playing, 2 pause menu running
extern int OptionScreen;  // 1 while the options panel is wanted open
extern int mx, my;        // mouse in design units, sampled once per pass
extern int wx, wy;        // the previous pass's mx, my
extern int mh1, mh2;      // mouse hit counts of the left and right button
extern long long CollectedMemory;  // released by the last collection

constexpr int PauseNone = 0;
constexpr int PauseContinue = 1;
constexpr int PauseQuit = 99;

// Ends every pass of every screen loop; returns the pause menu's answer or PauseNone.
int fps(int target, int unused, int showPointer);
