// Stand in until the asset loaders exist.
#include "engine/shared_assets.h"
#include "game/game_assets.h"

int LoadCommon() { return 0; }
int LoadGame() { return 0; }
