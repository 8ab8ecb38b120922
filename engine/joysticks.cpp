#include "engine/joysticks.h"

#include "platform/joystick.h"

int StickCount = 0;
std::vector<std::string> Stick;
std::vector<int> StickBut;
std::vector<float> StickX, StickY, StickZ, StickU, StickV, StickR;
std::vector<int> StickHat;
std::vector<int> StickOn;

void CreateJoystickTables() {
  Stick.assign(5, "");
  StickBut.assign(5, 0);
  for (auto* axis : {&StickX, &StickY, &StickZ, &StickU, &StickV, &StickR}) axis->assign(5, 0.f);
  StickHat.assign(5, 0);
  StickOn.assign(5, 0);
}

void ProbeJoysticks() {
  StickCount = plat::JoyCount();
  if (StickCount > 4) StickCount = 4;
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
    if (plat::JoyHat(port) == -1.f) StickHat[n] = 1;
  }
}
