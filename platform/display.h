// Display modes, the window or full screen, the virtual resolution and presenting frames.
#pragma once

namespace plat {

struct DisplayMode {
  int width = 0, height = 0, depth = 0, refresh = 0;
};

int CountDisplayModes();
DisplayMode GetDisplayMode(int index);  // counted from 0
// refresh 0 matches any rate.
bool DisplayModeExists(int width, int height, int depth, int refresh);

// Only the OpenGL 2D driver exists; flags 2 asks for double buffering.
void SelectGLDriver(int flags);
// depth 0 opens a window, else a full screen at that depth. Returns false when no display opened.
bool OpenDisplay(int width, int height, int depth, int refresh, int flags);
void CloseDisplay();
bool DisplayOpen();
int DisplayWidth();
int DisplayHeight();

// Design units mapped onto the whole display; a new display starts with its own pixels.
void SetVirtualResolution(float width, float height);
float VirtualWidth();
float VirtualHeight();

// 0 at once without vertical sync, -1 paced. After a present the picture is gone (the next frame
// starts from an undefined back buffer) unless KeepFrame asked for it.
void Present(int mode);
// The picture drawn so far survives the next present, for drawing over the last frame: it is copied
// before the present and drawn back after it when the next frame does not start with a clear.
void KeepFrame();
// While on, every present keeps its picture.
void KeepFrames(bool on);

void ShowPointer();
void HidePointer();
// Moves the system pointer to a point in design units.
void MovePointer(float x, float y);

}  // namespace plat
