// Polled keyboard and mouse input from SDL events. Every query first handles pending events, so
// the spin waits of the screens keep the window alive.
#include <SDL.h>

#include <array>
#include <chrono>
#include <deque>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/real/keymap.h"
#include "platform/real/window.h"
#include "platform/real/x11_wait.h"

namespace plat::real {

namespace {

constexpr std::size_t kMaxTyped = 256;

std::array<int, 256> keyHits{};
std::array<bool, 256> keyDown{};
std::deque<int> typed;
std::array<int, 4> mouseHits{};
std::array<bool, 4> mouseDown{};
int mouseX = 0, mouseY = 0;  // window coordinates
bool quitRequested = false;

void Type(int code) {
  if (typed.size() < kMaxTyped) typed.push_back(code);
}

// UTF-8 text input to UTF-16 codes.
void TypeUtf8(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    unsigned c = *s++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    for (int i = 0; i < extra && (*s & 0xC0) == 0x80; ++i) code = code << 6 | (*s++ & 0x3F);
    if (code >= 0x10000) {
      code -= 0x10000;
      Type(int(0xD800 + (code >> 10)));
      Type(int(0xDC00 + (code & 0x3FF)));
    } else {
      Type(int(code));
    }
  }
}

int Button(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      // The hidden window that holds the context keeps SDL from turning a close into a quit.
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested = true;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) real::RepaintWindow();
      break;
    case SDL_KEYDOWN: {
      int vk = VirtualKey(e.key.keysym.scancode);
      if (vk > 0 && vk < 256) {
        if (!e.key.repeat) ++keyHits[std::size_t(vk)];
        keyDown[std::size_t(vk)] = true;
      }
      if (vk == 8 || vk == 13) Type(vk);
      break;
    }
    case SDL_KEYUP: {
      int vk = VirtualKey(e.key.keysym.scancode);
      if (vk > 0 && vk < 256) keyDown[std::size_t(vk)] = false;
      break;
    }
    case SDL_TEXTINPUT:
      TypeUtf8(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      mouseX = e.motion.x;
      mouseY = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = Button(e.button.button);
      mouseX = e.button.x;
      mouseY = e.button.y;
      if (b == 0) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) ++mouseHits[std::size_t(b)];
      mouseDown[std::size_t(b)] = down;
      break;
    }
    default:
      break;  // joystick state is read from SDL directly
  }
}

// Asking the X server costs microseconds, and a spin wait asks hundreds of times a millisecond
// (a key capture reads every key): the system is asked at most every quarter millisecond, SDL's
// own queue on every query.
using Clock = std::chrono::steady_clock;
Clock::time_point lastAsked;

void Pump(bool askSystem = true) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  auto now = Clock::now();
  if (askSystem && now - lastAsked >= std::chrono::microseconds(250)) {
    SDL_PumpEvents();
    lastAsked = now;
  }
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
}

}  // namespace

}  // namespace plat::real

namespace plat {

using namespace real;

int KeyHit(int key) {
  Pump();
  if (key <= 0 || key >= 256) return 0;
  int hits = keyHits[std::size_t(key)];
  keyHits[std::size_t(key)] = 0;
  return hits;
}

bool KeyDown(int key) {
  Pump();
  return key > 0 && key < 256 && keyDown[std::size_t(key)];
}

int GetChar() {
  Pump();
  if (typed.empty()) return 0;
  int c = typed.front();
  typed.pop_front();
  return c;
}

void FlushKeys() {
  Pump();
  typed.clear();
  keyHits.fill(0);
}

int MouseHit(int button) {
  Pump();
  if (button < 1 || button > 3) return 0;
  int hits = mouseHits[std::size_t(button)];
  mouseHits[std::size_t(button)] = 0;
  return hits;
}

bool MouseDown(int button) {
  Pump();
  return button >= 1 && button <= 3 && mouseDown[std::size_t(button)];
}

float VirtualMouseX() {
  Pump();
  float x, y;
  WindowToDesign(mouseX, mouseY, x, y);
  return x;
}

float VirtualMouseY() {
  Pump();
  float x, y;
  WindowToDesign(mouseX, mouseY, x, y);
  return y;
}

bool QuitRequested() {
  Pump();
  bool requested = quitRequested;
  quitRequested = false;
  return requested;
}

void PollEvents() { Pump(); }

// Under X the wait sleeps on the X connection and SDL then reads what came (x11_wait.cpp says why
// SDL's own wait is not used there); elsewhere SDL's wait asks the system itself.
void WaitEvents(int maxMs) {
  real::CompletePresent();
  Pump(maxMs <= 0);
  if (maxMs <= 0) return;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Delay(Uint32(maxMs));
    return;
  }
  if (real::WaitOnX11(real::AnyWindow(), maxMs)) {
    SDL_PumpEvents();
  } else {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, maxMs)) Handle(e);
  }
  lastAsked = Clock::now();
  Pump();
}

void MovePointer(float x, float y) {
  int wx, wy;
  DesignToWindow(x, y, wx, wy);
  if (Window()) SDL_WarpMouseInWindow(Window(), wx, wy);
  mouseX = wx;
  mouseY = wy;
}

}  // namespace plat
