// The game's own images and music, loaded after every display set-up.
#pragma once

extern int TrainF;  // 16x32 strips of the train, 0 the front
extern int gfx;     // 16x16 cells: 0 bridge deck, 1 coin, 16 bridge support, 32..44 smoke puffs
extern int bush;    // 64x64 scenery bushes 0..3
extern int Muzak;   // the in-game music

// Runs the engine test, then loads the game's images and its music from the game folder.
int LoadGame();
