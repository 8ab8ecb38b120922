// Controls of the headless back-end, for tests only: a virtual clock, scripted input, display
// modes and joysticks, recorded drawing and silent channels that know how long sounds last.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"

namespace plat::headless {

// Back to a fresh machine: clock 0, no input, default modes, nothing recorded, no hooks.
void Reset();

// --- clock: a sleep advances it at once; every input query advances it by 10 microseconds and
// every clock reading by 1, so spin waits see scripted events arrive and end ---
void AdvanceClock(int ms);
// Runs fn once, the first time the clock reaches ms.
void At(int ms, std::function<void()> fn);
// Runs fn on every present, with the number of presents so far (1 for the first).
void OnPresent(std::function<void(int presentNumber)> fn);
// Runs fn at every sleep, after the clock has moved.
void OnSleep(std::function<void()> fn);
int PresentCount();
// Simulated drawing cost: each image drawn moves the clock on by this many milliseconds.
void SetCostPerImage(double ms);

// --- display ---
void SetDisplayModes(std::vector<DisplayMode> modes);
void SetOpenDisplayFails(bool fails);

// --- input ---
void SetKeyDown(int key, bool down);  // a press counts one hit
void TapKey(int key);                 // one hit, not left held
void TypeText(const std::u16string& text);
void SetMouse(float designX, float designY);
void SetMouseButton(int button, bool down);
void RequestQuit();

// --- joysticks ---
struct Joystick {
  std::string name = "Virtual Pad";
  int buttonCount = 4;
  float axes[6] = {0, 0, 0, 0, 0, 0};  // X, Y, Z, R, U, V
  float hat = -1;
  int buttonsDown = 0;  // bit i = button i held
  bool attached = true;
};
void SetJoysticks(std::vector<Joystick> sticks);
Joystick& JoystickAt(int port);

// --- audio ---
void SetOpenALAvailable(bool available);
struct ChannelState {
  int sound = 0;
  float volume = 1, pan = 0, rate = 1;
  bool paused = true, stopped = false;
  int startedAt = -1;  // clock when last resumed
};
// nullptr for an unknown channel.
const ChannelState* ChannelInfo(int channel);
int ChannelsAllocated();

// --- date and time texts ("%d %b %Y", "%H:%M:%S"); empty texts go back to the real clock ---
void SetDateTime(const std::string& date, const std::string& time);

// --- end of program: by default the process exits; tests may catch it instead ---
void OnEndProgram(std::function<void(int exitCode)> fn);

// --- recorded drawing ---
enum class CallKind { Cls, Image, Rect, Line, Text, Present, OpenDisplay, CloseDisplay };
struct DrawCall {
  CallKind kind = CallKind::Cls;
  int image = 0, frame = 0;
  float x = 0, y = 0, w = 0, h = 0;  // Line: (x, y) to (w, h)
  float rotation = 0, sx = 1, sy = 1;
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  BlendMode blend = BlendMode::Mask;
  int font = 0;
  std::string text;
  int mode = 0;  // Present: its mode; OpenDisplay: depth
};
// The calls since the last ClearRecorded; a very long run keeps only its latest 100000 or more.
const std::vector<DrawCall>& Recorded();
void ClearRecorded();
// One line per call, for a reader to diff.
std::string DescribeRecorded();
// Pixel maps grabbed on this back-end are of the display size, filled with this colour.
void SetGrabColour(int r, int g, int b);

}  // namespace plat::headless
