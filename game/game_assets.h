// The game's own images and music, loaded after every display set-up.
#pragma once

inline int TrainF = 0;  // 16x32 strips of the train, 0 the front
inline int gfx = 0;     // 16x16 cells: 0 bridge deck, 1 coin, 16 bridge support, 32..44 smoke puffs
inline int bush = 0;    // 64x64 scenery bushes 0..3
inline int Muzak = 0;   // the in-game music

// Runs the engine test, then loads the game's images and its music from the game folder.
int LoadGame();
