// The game's own images and music, loaded after every display set-up.
#pragma once

int LoadGame();
