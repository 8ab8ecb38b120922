// State of the typing game that other subsystems read.
#pragma once
#include <string>

inline int score = 0;   // the game's points
inline float scrx = 0;  // horizontal scroll of the bridge; popups scroll with it
inline float speed = 0.0f;  // train speed in design units per pass; the scene moves by it
inline std::string inline_;  // the current line's characters as the player typed them
inline int Mybadges = 0;     // badge bits earned in this game; nothing in the game sets any

inline int GameMode = 1;   // chosen difficulty: 1 Easy, 2 Medium, 3 Hard
inline int GameLevel = 0;  // always 0 in this game; results are kept per level, mode and flags
inline int GameFlags = 0;  // always 0 in this game
