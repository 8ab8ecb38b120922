// A window closed right after SDL may have been asked to wake on it, then the end of the program,
// under X. SDL's own wait wakes itself with an event sent to its newest window from a second X
// connection; this program holds the server on the first connection meanwhile, so the server handles
// the window's destruction before any such event: the order it picks on its own now and then. Ends
// with plat::EndProgram's 0, unless an X error reaches Xlib's default handler, which exits with 1
// (2: no display opened, 3: the window is not on X).
#include "platform/display.h"
#include "platform/input.h"
#include "platform/real/window.h"
#include "platform/system.h"

#include <SDL.h>
#include <SDL_syswm.h>  // after our headers: Xlib's macros clash with their names

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

int main() {
  using namespace std::chrono_literals;
  alarm(60);  // a hang ends the program, and the test with it
  plat::Init();
  if (!plat::OpenDisplay(64, 48, 0, 60, 0)) return 2;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(plat::real::Window(), &info) || info.subsystem != SDL_SYSWM_X11) return 3;
  Display* display = info.info.x11.display;

  // While this connection holds the server, no other connection's request is handled.
  XGrabServer(display);
  XSync(display, False);
  // Events that arrive while a wait sleeps, as the key that ends the thank-you screen does.
  std::atomic<bool> waiting{true};
  std::thread events([&] {
    while (waiting) {
      SDL_Event event{};
      event.type = SDL_USEREVENT;
      SDL_PushEvent(&event);
      std::this_thread::sleep_for(1ms);
    }
  });
  // Few waits: each may send a wake-up, and wake-ups the server does not read yet fill the socket.
  for (int i = 0; i < 10; ++i) plat::WaitEvents(20);
  waiting = false;
  events.join();

  plat::CloseDisplay();
  XUngrabServer(display);
  XSync(display, False);
  plat::EndProgram(0);
}
