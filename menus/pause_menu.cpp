// Stands in until the pause menu exists: the game simply goes on.
#include "engine/frame.h"
#include "menus/pause_menu.h"

int PauseMe() { return PauseContinue; }
