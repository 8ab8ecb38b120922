/*
 * Stands in for the display on the headless machine. Modes come from the scripted list, and
 * opening or closing a display only records a call and sets machine fields. Each present is
 * recorded, counted and handed to the test hook. Keeping frames and showing or hiding the pointer
 * do nothing here.
 */
#include "platform/display.h"
#include "platform/headless/state.h"

namespace plat {

using headless::M;

int CountDisplayModes() { return int(M().modes.size()); }

DisplayMode GetDisplayMode(int index) {
  // An out-of-range index gives an all-zero mode.
  if (index < 0 || index >= int(M().modes.size())) return {};
  return M().modes[index];
}

bool DisplayModeExists(int width, int height, int depth, int refresh) {
  for (const DisplayMode& m : M().modes)
    if (m.width == width && m.height == height && m.depth == depth && (refresh == 0 || m.refresh == refresh))
      return true;
  return false;
}

void SelectGLDriver(int) {}

bool OpenDisplay(int width, int height, int depth, int, int) {
  headless::Machine& m = M();
  // Recorded even when the open fails, with the requested size and the depth in mode.
  headless::DrawCall call = headless::StateCall(headless::CallKind::OpenDisplay);
  call.w = float(width);
  call.h = float(height);
  call.mode = depth;
  headless::Record(call);
  // A scripted failure or a size of zero or below leaves the previous display state untouched.
  if (m.openFails || width <= 0 || height <= 0) return false;
  m.open = true;
  m.width = width;
  m.height = height;
  // The virtual resolution is reset to the display's own pixels.
  m.virtualWidth = float(width);
  m.virtualHeight = float(height);
  // A new display starts in the default drawing state.
  m.r = m.g = m.b = 255;
  m.alpha = 1;
  m.blend = BlendMode::Mask;
  m.rotation = 0;
  m.sx = m.sy = 1;
  m.font = 0;
  return true;
}

void CloseDisplay() {
  // Closing a display that is not open records nothing.
  if (!M().open) return;
  headless::Record(headless::StateCall(headless::CallKind::CloseDisplay));
  M().open = false;
}

bool DisplayOpen() { return M().open; }
int DisplayWidth() { return M().width; }
int DisplayHeight() { return M().height; }

void SetVirtualResolution(float width, float height) {
  M().virtualWidth = width;
  M().virtualHeight = height;
}
float VirtualWidth() { return M().virtualWidth; }
float VirtualHeight() { return M().virtualHeight; }

void KeepFrame() {}
void KeepFrames(bool) {}

void Present(int mode) {
  headless::DrawCall call = headless::StateCall(headless::CallKind::Present);
  call.mode = mode;
  headless::Record(call);
  // Counted before the hook runs, so the first present passes 1.
  const int number = ++M().presents;
  if (M().onPresent) M().onPresent(number);
}

void ShowPointer() {}
void HidePointer() {}
void MovePointer(float x, float y) {
  // Sets the scripted mouse position directly in design units.
  M().mouseX = x;
  M().mouseY = y;
}

}  // namespace plat
