// Joysticks in use (sticks 1..4 are platform ports 0..3) with their rest values from start-up.
#pragma once
#include <string>
#include <vector>

extern int StickCount;
extern std::vector<std::string> Stick;  // names
extern std::vector<int> StickBut;       // button-capability masks
extern std::vector<float> StickX, StickY, StickZ, StickU, StickV, StickR;  // rest values
extern std::vector<int> StickHat;  // 1 when the hat read centred at start-up
extern std::vector<int> StickOn;   // 1 when enabled

void CreateJoystickTables();
// Counts the joysticks (at most four) and keeps their names, buttons and resting axes.
void ProbeJoysticks();
