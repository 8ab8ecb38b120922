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
struct WindowState {
  SDL_Window* keeper = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool open = false;
  int width = 0, height = 0;
  float virtualWidth = 1, virtualHeight = 1;
  int swapInterval = -2;      // the interval last asked for; -2 none yet
  bool swapPending = false;   // an immediate present waits for its buffer swap
  bool keepNext = false;      // the next present keeps the picture
  bool keepAll = false;       // every present does
};
WindowState w;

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

bool EnsureContext() {
  if (w.context) return true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  w.keeper = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (w.keeper) w.context = SDL_GL_CreateContext(w.keeper);
  if (!w.context || SDL_GL_MakeCurrent(w.keeper, w.context) != 0 || !RendererInit()) {
    std::fprintf(stderr, "OpenGL 3.3 core context: %s\n", SDL_GetError());
    DestroyWindow();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

// A full screen window is made full screen from the start: without a window manager, X never
// resizes a window that turns full screen later.
bool CreateDisplayWindow(int width, int height, bool fullscreen) {
  Uint32 flags = SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
  w.window = SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
  if (w.window && SDL_GL_MakeCurrent(w.window, w.context) == 0) {
    if (fullscreen) PlaceFullscreenWindow(w.window);
    return true;
  }
  std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
  if (w.window) SDL_DestroyWindow(w.window);
  w.window = nullptr;
  SDL_GL_MakeCurrent(w.keeper, w.context);
  return false;
}

void SwapInterval(int interval) {
  if (interval == w.swapInterval) return;
  w.swapInterval = interval;
  SDL_GL_SetSwapInterval(interval);  // fails where vertical sync cannot be switched
}

// The display's box follows the drawable, which a full screen under X may make larger.
void FitDrawable() {
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(w.window, &dw, &dh);
  SetTarget(w.width, w.height, dw, dh);
}

void Swap() {
  SDL_GL_SwapWindow(w.window);
  FitDrawable();
  BackBufferSwapped();
}

}  // namespace

SDL_Window* Window() { return w.window; }
SDL_Window* AnyWindow() { return w.window ? w.window : w.keeper; }

void DestroyWindow() {
  if (w.context) SDL_GL_DeleteContext(w.context);
  if (w.window) SDL_DestroyWindow(w.window);
  if (w.keeper) SDL_DestroyWindow(w.keeper);
  w.context = nullptr;
  w.window = w.keeper = nullptr;
  w.open = false;
}

void WindowToDesign(int wx, int wy, float& dx, float& dy) {
  dx = dy = 0;
  if (!w.window || w.width <= 0 || w.height <= 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  Letterbox box = FitInside(ww, wh, w.width, w.height);
  if (box.width <= 0 || box.height <= 0) return;
  dx = float(wx - box.x) * w.virtualWidth / float(box.width);
  dy = float(wy - box.y) * w.virtualHeight / float(box.height);
}

void DesignToWindow(float dx, float dy, int& wx, int& wy) {
  wx = wy = 0;
  if (!w.window || w.virtualWidth == 0 || w.virtualHeight == 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  Letterbox box = FitInside(ww, wh, w.width, w.height);
  wx = box.x + int(dx * float(box.width) / w.virtualWidth);
  wy = box.y + int(dy * float(box.height) / w.virtualHeight);
}

float DesignToPixelX(float x) { return w.virtualWidth != 0 ? x * float(w.width) / w.virtualWidth : 0; }
float DesignToPixelY(float y) { return w.virtualHeight != 0 ? y * float(w.height) / w.virtualHeight : 0; }

// An immediate present leaves the buffer swap, which waits for the software rasteriser to finish
// the frame, until the next frame's drawing is handed over (or a sleep, wait, grab or present
// comes first): the next pass builds its frame while this one is still being drawn, and a frame
// is on screen before the next one touches the back buffer.
void CompletePresent() {
  if (!w.swapPending) return;
  w.swapPending = false;
  if (w.open && w.window) Swap();
}

// X keeps no copy of a window's pixels: a window that appears (or is uncovered) after a present
// that kept its picture, like the thank-you screen, is shown again from that copy.
void RepaintWindow() {
  if (!w.open || !w.window || w.swapPending || !HasKeptCopy()) return;
  RestoreKeptCopy();
  Swap();
}

}  // namespace plat::real

namespace plat {

using namespace real;

int CountDisplayModes() {
  if (!StartVideo()) return 0;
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

bool DisplayModeExists(int width, int height, int depth, int refresh) {
  int count = CountDisplayModes();
  for (int i = 0; i < count; ++i) {
    DisplayMode m = GetDisplayMode(i);
    if (m.width == width && m.height == height && m.depth == depth && (refresh == 0 || m.refresh == refresh))
      return true;
  }
  return false;
}

void SelectGLDriver(int) {}

// A full screen takes the mode closest to the size; the refresh rate is left to the system.
bool OpenDisplay(int width, int height, int depth, int, int) {
  if (width <= 0 || height <= 0 || !StartVideo()) return false;
  if (w.open) CloseDisplay();
  if (!EnsureContext() || !CreateDisplayWindow(width, height, depth != 0)) return false;
  w.open = true;
  w.width = width;
  w.height = height;
  w.swapInterval = -2;
  w.keepNext = false;
  DropKeptCopy();
  FitDrawable();
  ResetDrawState();
  SetVirtualResolution(float(width), float(height));
  ClearTarget(0, 0, 0);
  return true;
}

void CloseDisplay() {
  if (!w.window) return;
  CompletePresent();
  Flush();
  DropKeptCopy();
  w.open = false;
  SDL_GL_MakeCurrent(w.keeper, w.context);
  SDL_DestroyWindow(w.window);
  w.window = nullptr;
}

bool DisplayOpen() { return w.open; }
int DisplayWidth() { return w.open ? w.width : 0; }
int DisplayHeight() { return w.open ? w.height : 0; }

void SetVirtualResolution(float width, float height) {
  w.virtualWidth = width;
  w.virtualHeight = height;
  SetDesignSize(width, height);
}

float VirtualWidth() { return w.virtualWidth; }
float VirtualHeight() { return w.virtualHeight; }

void KeepFrame() { w.keepNext = true; }
void KeepFrames(bool on) { w.keepAll = on; }

void Present(int mode) {
  if (!w.open) return;
  CompletePresent();
  SwapInterval(mode == 0 ? 0 : 1);
  Flush();
  if (w.keepNext || w.keepAll) KeepCopy();
  else DropKeptCopy();
  w.keepNext = false;
  if (mode == 0) {
    Submit();
    w.swapPending = true;
  } else {
    Swap();
  }
}

void ShowPointer() { SDL_ShowCursor(SDL_ENABLE); }
void HidePointer() { SDL_ShowCursor(SDL_DISABLE); }

}  // namespace plat
