// Waiting for input on the X connection itself, for the platform's waits under X.
#pragma once

struct SDL_Window;

namespace plat::real {

// Sleeps until the X server sends this window's connection something or maxMs have passed, and
// returns true; false at once where the window is not on X.
bool WaitOnX11(SDL_Window* window, int maxMs);

}  // namespace plat::real
