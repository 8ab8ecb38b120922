#include "platform/real/window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/display.h"
#include "platform/real/draw_state.h"
#include "platform/real/renderer.h"
#include "platform/system.h"

namespace plat::real {

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool open = false;
int width = 0, height = 0;
float virtualWidth = 1, virtualHeight = 1;
int swapInterval = -2;  // the interval last asked for; -2 none yet

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
  return false;
}

bool CreateWindow(int w, int h) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  window = SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (!context || SDL_GL_MakeCurrent(window, context) != 0 || !RendererInit()) {
    std::fprintf(stderr, "OpenGL 3.3 core context: %s\n", SDL_GetError());
    DestroyWindow();
    return false;
  }
  SDL_StartTextInput();
  return true;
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
  context = nullptr;
  window = nullptr;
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

bool OpenDisplay(int w, int h, int depth, int refresh, int) {
  if (w <= 0 || h <= 0 || !EnsureVideo()) return false;
  if (open) CloseDisplay();
  if (!window && !CreateWindow(w, h)) return false;
  SDL_SetWindowTitle(window, AppTitle().c_str());
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, w, h);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (depth != 0) {
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, w, h, refresh, nullptr};
    SDL_DisplayMode got{};
    if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window, &got);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
      std::fprintf(stderr, "full screen: %s\n", SDL_GetError());
  }
  SDL_ShowWindow(window);
  if (!ResizeTarget(w, h)) return false;
  open = true;
  width = w;
  height = h;
  ResetDrawState();
  SetVirtualResolution(float(w), float(h));
  return true;
}

void CloseDisplay() {
  if (!open) return;
  Flush();
  open = false;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
  SDL_HideWindow(window);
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

void Present(int mode) {
  if (!open) return;
  SwapInterval(mode == 0 ? 0 : 1);
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  BlitTarget(dw, dh);
  SDL_GL_SwapWindow(window);
}

void ShowPointer() { SDL_ShowCursor(SDL_ENABLE); }
void HidePointer() { SDL_ShowCursor(SDL_DISABLE); }

}  // namespace plat
