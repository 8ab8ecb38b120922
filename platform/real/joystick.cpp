// Joysticks through SDL, by port. Each query pumps SDL's events so the values are fresh; a stick
// pulled out reads as centred with no buttons, and is opened again if it comes back at its port.
#include <SDL.h>

#include <array>

#include "platform/joystick.h"

namespace plat {

namespace {

constexpr int kPorts = 16;
// Instance ids rather than pointers: SDL frees its joysticks when it shuts down.
std::array<SDL_JoystickID, kPorts> opened = [] {
  std::array<SDL_JoystickID, kPorts> ids;
  ids.fill(-1);
  return ids;
}();

bool Ready() {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) {
    // Without the hint SDL updates joysticks only while a window of ours has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  }
  SDL_PumpEvents();
  return true;
}

bool HeldByOtherPort(SDL_JoystickID id, int port) {
  for (int p = 0; p < kPorts; ++p)
    if (p != port && opened[p] == id) return true;
  return false;
}

// The port's joystick, or nullptr when none is attached there.
SDL_Joystick* At(int port) {
  if (port < 0 || port >= kPorts || !Ready()) return nullptr;
  SDL_Joystick* stick = opened[port] >= 0 ? SDL_JoystickFromInstanceID(opened[port]) : nullptr;
  if (stick && !SDL_JoystickGetAttached(stick)) {
    SDL_JoystickClose(stick);
    stick = nullptr;
  }
  if (!stick) {
    opened[port] = -1;
    if (port < SDL_NumJoysticks() && !HeldByOtherPort(SDL_JoystickGetDeviceInstanceID(port), port))
      stick = SDL_JoystickOpen(port);
    if (stick) opened[port] = SDL_JoystickInstanceID(stick);
  }
  return stick;
}

}  // namespace

int JoyCount() { return Ready() ? SDL_NumJoysticks() : 0; }

std::string JoyName(int port) {
  SDL_Joystick* stick = At(port);
  const char* name = stick ? SDL_JoystickName(stick) : nullptr;
  return name ? name : "";
}

int JoyButtonCaps(int port) {
  SDL_Joystick* stick = At(port);
  const int count = stick ? SDL_JoystickNumButtons(stick) : 0;
  unsigned mask = 0;
  for (int i = 0; i < count && i < 32; ++i) mask |= 1u << i;
  return int(mask);
}

float JoyAxisValue(int port, JoyAxis axis) {
  SDL_Joystick* stick = At(port);
  const int index = int(axis);  // X, Y, Z, R, U, V are SDL's axes 0..5
  if (!stick || index >= SDL_JoystickNumAxes(stick)) return 0;
  const Sint16 value = SDL_JoystickGetAxis(stick, index);
  return value < 0 ? value / 32768.0f : value / 32767.0f;
}

float JoyHat(int port) {
  SDL_Joystick* stick = At(port);
  if (!stick || SDL_JoystickNumHats(stick) < 1) return -1;
  switch (SDL_JoystickGetHat(stick, 0)) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 0.125f;
    case SDL_HAT_RIGHT: return 0.25f;
    case SDL_HAT_RIGHTDOWN: return 0.375f;
    case SDL_HAT_DOWN: return 0.5f;
    case SDL_HAT_LEFTDOWN: return 0.625f;
    case SDL_HAT_LEFT: return 0.75f;
    case SDL_HAT_LEFTUP: return 0.875f;
    default: return -1;
  }
}

bool JoyButtonDown(int button, int port) {
  SDL_Joystick* stick = At(port);
  return stick && button >= 0 && button < SDL_JoystickNumButtons(stick) && SDL_JoystickGetButton(stick, button);
}

}  // namespace plat
