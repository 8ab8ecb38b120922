/*
 * Definitions of the per-frame globals, with the same starting values as their declarations.
 */
#include "engine/frame.h"

int LastFrame = 0;
int Frametook = 0;
int frameavg = 0;
int FramesPerSec = 0;
int SkipDraw = 0;
int DebugMode = 1;
int InGame = 0;
int OptionScreen = 0;
int mx = 0, my = 0;
int wx = 0, wy = 0;
int mh1 = 0, mh2 = 0;
long long CollectedMemory = 0;
