// SDL's own wait is kept away from X: while it sleeps, every event that comes makes it send a
// wake-up from a second X connection to its newest window. The server serves the two connections in
// its own order, so a window destroyed right after the event that ended the wait (the thank-you
// window, after its key) may be gone when the wake-up is handled, and Xlib's default handler ends
// the program on the BadWindow that comes back. Sleeping on the connection SDL reads needs no wake-up.
#include "platform/real/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace plat::real {

bool WaitOnX11(SDL_Window* window, int maxMs) {
  if (!window) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // Events Xlib read while it waited for a reply are no longer on the socket.
  if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, maxMs);  // a signal ends it early, as SIGTERM's quit request should
  return true;
}

}  // namespace plat::real
