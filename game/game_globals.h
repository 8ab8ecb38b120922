// State of the typing game that other subsystems read.
#pragma once

extern int score;   // the game's points
extern float scrx;  // horizontal scroll of the bridge; popups scroll with it
inline float speed = 0.0f;  // train speed in design units per pass; the scene moves by it

extern int GameMode;   // chosen difficulty: 1 Easy, 2 Medium, 3 Hard
extern int GameLevel;  // always 0 in this game; results are kept per level, mode and flags
extern int GameFlags;  // always 0 in this game
