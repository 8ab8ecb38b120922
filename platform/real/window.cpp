#include "platform/real/window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/display.h"
#include "platform/real/draw_state.h"
#include "platform/real/renderer.h"
#include "platform/system.h"

namespace plat::real {

namespace {

// The context lives on a hidden window of its own, so that it and everything made in it
// survive while display windows come and go.
SDL_Window* keeper = nullptr;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool open = false;
int width = 0, height = 0;
float virtualWidth = 1, virtualHeight = 1;
int swapInterval = -2;  // the interval last asked for; -2 none yet

}  // namespace

// With no display to talk to, SDL falls back to a driver that shows nothing: a game no one can
// see is only what the caller wants when it named that driver itself.
bool StartVideo() {
  static bool refused = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (refused) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    refused = true;
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool unseen = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (unseen && !(asked && SDL_strcasestr(asked, driver))) {
    std::fprintf(stderr, "SDL video: no display to open a window on\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    refused = true;
    return false;
  }
  return true;
}

namespace {

bool EnsureVideo() { return StartVideo(); }

bool EnsureContext() {
  if (context) return true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  keeper = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (keeper) context = SDL_GL_CreateContext(keeper);
  if (!context || SDL_GL_MakeCurrent(keeper, context) != 0 || !RendererInit()) {
    std::fprintf(stderr, "OpenGL 3.3 core context: %s\n", SDL_GetError());
    DestroyWindow();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

// A full screen window is made full screen from the start: without a window manager, X never
// resizes a window that turns full screen later.
bool CreateDisplayWindow(int w, int h, bool fullscreen) {
  Uint32 flags = SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
  window = SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            flags);
  if (window && SDL_GL_MakeCurrent(window, context) == 0) {
    if (fullscreen) PlaceFullscreenWindow(window);
    return true;
  }
  std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  SDL_GL_MakeCurrent(keeper, context);
  return false;
}

void SwapInterval(int interval) {
  if (interval == swapInterval) return;
  swapInterval = interval;
  SDL_GL_SetSwapInterval(interval);  // fails where vertical sync cannot be switched
}

}  // namespace

SDL_Window* Window() { return window; }

void DestroyWindow() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (keeper) SDL_DestroyWindow(keeper);
  context = nullptr;
  window = keeper = nullptr;
  open = false;
}

void WindowToDesign(int wx, int wy, float& dx, float& dy) {
  dx = dy = 0;
  if (!window || width <= 0 || height <= 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  Letterbox box = FitInside(ww, wh, width, height);
  if (box.width <= 0 || box.height <= 0) return;
  dx = float(wx - box.x) * virtualWidth / float(box.width);
  dy = float(wy - box.y) * virtualHeight / float(box.height);
}

void DesignToWindow(float dx, float dy, int& wx, int& wy) {
  wx = wy = 0;
  if (!window || virtualWidth == 0 || virtualHeight == 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  Letterbox box = FitInside(ww, wh, width, height);
  wx = box.x + int(dx * float(box.width) / virtualWidth);
  wy = box.y + int(dy * float(box.height) / virtualHeight);
}

float DesignToPixelX(float x) { return virtualWidth != 0 ? x * float(width) / virtualWidth : 0; }
float DesignToPixelY(float y) { return virtualHeight != 0 ? y * float(height) / virtualHeight : 0; }

}  // namespace plat::real

namespace plat {

using namespace real;

int CountDisplayModes() {
  if (!EnsureVideo()) return 0;
  int count = SDL_GetNumDisplayModes(0);
  return count > 0 ? count : 0;
}

DisplayMode GetDisplayMode(int index) {
  DisplayMode mode;
  SDL_DisplayMode sdl{};
  if (index < 0 || index >= CountDisplayModes() || SDL_GetDisplayMode(0, index, &sdl) != 0) return mode;
  mode.width = sdl.w;
  mode.height = sdl.h;
  mode.depth = int(SDL_BITSPERPIXEL(sdl.format));
  mode.refresh = sdl.refresh_rate;
  return mode;
}

bool DisplayModeExists(int w, int h, int depth, int refresh) {
  int count = CountDisplayModes();
  for (int i = 0; i < count; ++i) {
    DisplayMode m = GetDisplayMode(i);
    if (m.width == w && m.height == h && m.depth == depth && (refresh == 0 || m.refresh == refresh))
      return true;
  }
  return false;
}

void SelectGLDriver(int) {}

// A full screen takes the mode closest to the size; the refresh rate is left to the system.
bool OpenDisplay(int w, int h, int depth, int, int) {
  if (w <= 0 || h <= 0 || !EnsureVideo()) return false;
  if (open) CloseDisplay();
  if (!EnsureContext() || !CreateDisplayWindow(w, h, depth != 0)) return false;
  if (!ResizeTarget(w, h)) {
    CloseDisplay();
    return false;
  }
  open = true;
  width = w;
  height = h;
  swapInterval = -2;
  ResetDrawState();
  SetVirtualResolution(float(w), float(h));
  return true;
}

void CloseDisplay() {
  if (!window) return;
  real::CompletePresent();
  Flush();
  open = false;
  SDL_GL_MakeCurrent(keeper, context);
  SDL_DestroyWindow(window);
  window = nullptr;
}

bool DisplayOpen() { return open; }
int DisplayWidth() { return open ? width : 0; }
int DisplayHeight() { return open ? height : 0; }

void SetVirtualResolution(float w, float h) {
  virtualWidth = w;
  virtualHeight = h;
  SetDesignSize(w, h);
}

float VirtualWidth() { return virtualWidth; }
float VirtualHeight() { return virtualHeight; }

// An immediate present blits the frame and leaves the buffer swap, which costs about as much as
// the whole frame's drawing under a software X server, to the next call into the platform: the
// engine reads its frame clock right after presenting, so the swap falls into the next pass, whose
// pacing wait absorbs it. Every input query, sleep, grab and present swaps first, so a frame is on
// screen before anything else happens.
namespace real {
namespace {
bool swapPending = false;
}
void CompletePresent() {
  if (!swapPending) return;
  swapPending = false;
  if (open && window) SDL_GL_SwapWindow(window);
}

// X keeps no copy of a window's pixels: a window that appears (or is uncovered) after its one
// present, like the thank-you screen, is shown again from the framebuffer.
void RepaintWindow() {
  if (!open || !window) return;
  swapPending = false;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  BlitTarget(dw, dh);
  SDL_GL_SwapWindow(window);
}
}  // namespace real

void Present(int mode) {
  if (!open) return;
  real::CompletePresent();
  SwapInterval(mode == 0 ? 0 : 1);
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  BlitTarget(dw, dh);
  if (mode == 0) {
    real::Submit();
    real::swapPending = true;
  } else {
    SDL_GL_SwapWindow(window);
  }
}

void ShowPointer() { SDL_ShowCursor(SDL_ENABLE); }
void HidePointer() { SDL_ShowCursor(SDL_DISABLE); }

}  // namespace plat
