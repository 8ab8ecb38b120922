/*
 * Answers joystick queries for the headless back-end from the stick list in M(), which tests
 * replace with SetJoysticks or edit through JoystickAt. Every state query goes through Attached,
 * so a port that is out of range or not attached reads as no buttons, centred axes and a hat of
 * -1. JoyCount and JoyName also count and name detached ports.
 */
#include "platform/headless/state.h"
#include "platform/joystick.h"

namespace plat {

using headless::M;

namespace {
const headless::Joystick* Attached(int port) {
  if (port < 0 || port >= int(M().sticks.size()) || !M().sticks[port].attached) return nullptr;
  return &M().sticks[port];
}
}  // namespace

int JoyCount() { return int(M().sticks.size()); }

std::string JoyName(int port) {
  return port >= 0 && port < int(M().sticks.size()) ? M().sticks[port].name : std::string();
}

int JoyButtonCaps(int port) {
  const headless::Joystick* j = Attached(port);
  if (!j) return 0;
  // The count is clamped to 0..31 so the shift stays inside an unsigned int: 4 buttons give 0b1111
  // = 15, and 31 give 0x7FFFFFFF.
  const int count = j->buttonCount < 0 ? 0 : (j->buttonCount > 31 ? 31 : j->buttonCount);
  return int((1u << count) - 1u);
}

float JoyAxisValue(int port, JoyAxis axis) {
  const headless::Joystick* j = Attached(port);
  return j ? j->axes[int(axis)] : 0.f;
}

float JoyHat(int port) {
  const headless::Joystick* j = Attached(port);
  return j ? j->hat : -1.f;
}

bool JoyButtonDown(int button, int port) {
  const headless::Joystick* j = Attached(port);
  // Buttons 31 and above always read as up.
  return j && button >= 0 && button < 31 && (j->buttonsDown >> button & 1);
}

}  // namespace plat

namespace plat::headless {
void SetJoysticks(std::vector<Joystick> sticks) { M().sticks = std::move(sticks); }
// at() throws std::out_of_range for a bad port. The reference lasts until SetJoysticks replaces
// the vector.
Joystick& JoystickAt(int port) { return M().sticks.at(std::size_t(port)); }
}  // namespace plat::headless
