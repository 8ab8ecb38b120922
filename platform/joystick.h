// Joysticks by port, counted from 0. A port without a joystick (or one pulled out) reads as centred
// axes, a centred hat and no buttons.
#pragma once
#include <string>

namespace plat {

enum class JoyAxis { X, Y, Z, R, U, V };

int JoyCount();
std::string JoyName(int port);
// Bit i set when button i exists.
int JoyButtonCaps(int port);
float JoyAxisValue(int port, JoyAxis axis);  // -1..1
// -1 when centred, else clockwise eighths 0..0.875 from up.
float JoyHat(int port);
bool JoyButtonDown(int button, int port);

}  // namespace plat
