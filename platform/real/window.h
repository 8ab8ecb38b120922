// The one SDL window and OpenGL context of the real back-end. Both are made by the first opened
// display and kept until the program ends, so images and fonts outlive a change of display.
#pragma once

struct SDL_Window;

namespace plat::real {

// Starts SDL's video once; false when there is no display (a driver that shows nothing counts as
// none unless SDL_VIDEODRIVER names it).
bool StartVideo();
SDL_Window* Window();  // nullptr before the first display
// The display window, else the hidden one that holds the context; nullptr before the first display.
SDL_Window* AnyWindow();
// Window points (as SDL reports the pointer) to design units of the presented picture, and back.
void WindowToDesign(int wx, int wy, float& dx, float& dy);
void DesignToWindow(float dx, float dy, int& wx, int& wy);
// Design units to framebuffer pixels.
float DesignToPixelX(float x);
float DesignToPixelY(float y);
// Puts a full screen window over the whole screen where no window manager does it.
void PlaceFullscreenWindow(SDL_Window* window);
// Swaps the buffers of an immediate present that is still waiting for it.
void CompletePresent();
// Shows the framebuffer again, for a window the X server asks to be redrawn.
void RepaintWindow();
// Destroys the context and the window, for the end of the program.
void DestroyWindow();

}  // namespace plat::real
