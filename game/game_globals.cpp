#include "game/game_globals.h"

int score = 0;
float scrx = 0;
