/*
 * Sizes the joystick tables and fills them from the platform at start-up.
 */
#include "engine/joysticks.h"

#include "platform/joystick.h"

void CreateJoystickTables() {
  // MaxSticks + 1 entries, so sticks are indexed 1..4 and entry 0 stays unused.
  Stick.assign(MaxSticks + 1, "");
  StickBut.assign(MaxSticks + 1, 0);
  for (auto* axis : {&StickX, &StickY, &StickZ, &StickU, &StickV, &StickR}) axis->assign(MaxSticks + 1, 0.f);
  StickHat.assign(MaxSticks + 1, 0);
  StickOn.assign(MaxSticks + 1, 0);
}

void ProbeJoysticks() {
  StickCount = plat::JoyCount();
  // The platform's count is clamped to 0..MaxSticks before it bounds the loop.
  if (StickCount > MaxSticks) StickCount = MaxSticks;
  if (StickCount < 0) StickCount = 0;
  for (int n = 1; n <= StickCount; ++n) {
    const int port = n - 1;
    StickBut[n] = plat::JoyButtonCaps(port);
    Stick[n] = plat::JoyName(port);
    StickX[n] = plat::JoyAxisValue(port, plat::JoyAxis::X);
    StickY[n] = plat::JoyAxisValue(port, plat::JoyAxis::Y);
    StickZ[n] = plat::JoyAxisValue(port, plat::JoyAxis::Z);
    StickU[n] = plat::JoyAxisValue(port, plat::JoyAxis::U);
    StickV[n] = plat::JoyAxisValue(port, plat::JoyAxis::V);
    StickR[n] = plat::JoyAxisValue(port, plat::JoyAxis::R);
    StickOn[n] = 1;
    // Only ever sets 1; a hat that does not read -1 keeps the value the table already holds.
    if (plat::JoyHat(port) == -1.f) StickHat[n] = 1;
  }
}
