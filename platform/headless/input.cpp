/*
 * Implements polled keyboard, mouse and quit input for the headless back-end against state in M(),
 * together with the plat::headless calls that tests use to inject that input. Injection sets down
 * flags and counts presses. KeyHit, MouseHit and QuitRequested clear what they report. Most
 * queries advance the virtual clock by 10 µs, so a loop that only polls still reaches events
 * scheduled with At.
 */
#include "platform/headless/state.h"
#include "platform/input.h"

namespace plat {

using headless::M;

namespace {
// Every query moves the clock a little, so spin waits reach scripted events.
void Tick() { headless::Advance(10); }
// Key codes index the 256-entry arrays. Buttons use indices 1..3 of the 4-entry arrays, so index 0
// is unused.
bool ValidKey(int key) { return key >= 0 && key < 256; }
bool ValidButton(int button) { return button >= 1 && button <= 3; }
}  // namespace

// Reading clears the count: after two TapKey calls, KeyHit gives 2 and the next call gives 0.
int KeyHit(int key) {
  Tick();
  if (!ValidKey(key)) return 0;
  const int hits = M().keyHits[key];
  M().keyHits[key] = 0;
  return hits;
}

bool KeyDown(int key) {
  Tick();
  return ValidKey(key) && M().keyDown[key];
}

// Characters come out in the order they were typed.
int GetChar() {
  Tick();
  if (M().typed.empty()) return 0;
  const int c = M().typed.front();
  M().typed.pop_front();
  return c;
}

void FlushKeys() {
  Tick();
  M().typed.clear();
  for (int& h : M().keyHits) h = 0;
}

int MouseHit(int button) {
  Tick();
  if (!ValidButton(button)) return 0;
  const int hits = M().buttonHits[button];
  M().buttonHits[button] = 0;
  return hits;
}

bool MouseDown(int button) {
  Tick();
  return ValidButton(button) && M().buttonDown[button];
}

// These do not Tick, so reading the mouse never moves the clock.
float VirtualMouseX() { return M().mouseX; }
float VirtualMouseY() { return M().mouseY; }

bool QuitRequested() {
  Tick();
  const bool quit = M().quit;
  M().quit = false;
  return quit;
}

void PollEvents() { Tick(); }

// Nothing arrives early on the virtual clock: the wait lasts its whole time.
void WaitEvents(int maxMs) { headless::Advance((long long)(maxMs > 0 ? maxMs : 0) * 1000 + 10); }

}  // namespace plat

namespace plat::headless {

// Only a change from up to down counts a hit, so repeated SetKeyDown(k, true) counts once.
void SetKeyDown(int key, bool down) {
  if (key < 0 || key >= 256) return;
  if (down && !M().keyDown[key]) ++M().keyHits[key];
  M().keyDown[key] = down;
}

// Counts a press without touching the down state, so KeyDown stays false.
void TapKey(int key) {
  if (key < 0 || key >= 256) return;
  ++M().keyHits[key];
}

// Each UTF-16 unit is queued separately; once 256 are waiting, further characters are dropped.
void TypeText(const std::u16string& text) {
  for (char16_t c : text)
    if (M().typed.size() < 256) M().typed.push_back(int(c));
}

void SetMouse(float designX, float designY) {
  M().mouseX = designX;
  M().mouseY = designY;
}

void SetMouseButton(int button, bool down) {
  if (button < 1 || button > 3) return;
  if (down && !M().buttonDown[button]) ++M().buttonHits[button];
  M().buttonDown[button] = down;
}

void RequestQuit() { M().quit = true; }

}  // namespace plat::headless
