/*
 * Starting values: score and scroll 0, Easy mode, level and flags 0.
 */
#include "game/game_globals.h"

int score = 0;
float scrx = 0;
int GameMode = 1;
int GameLevel = 0;
int GameFlags = 0;
