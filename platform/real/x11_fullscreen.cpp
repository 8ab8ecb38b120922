// Without a window manager nobody moves a full screen window onto the screen under X: SDL only
// asks the (absent) manager. The window is placed over the whole screen here instead.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/real/window.h"

namespace plat::real {

void PlaceFullscreenWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return;
  Display* display = info.info.x11.display;
  XMoveResizeWindow(display, info.info.x11.window, x, y, unsigned(w), unsigned(h));
  XRaiseWindow(display, info.info.x11.window);
  XSync(display, False);
}

}  // namespace plat::real
