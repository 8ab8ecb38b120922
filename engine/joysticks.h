// Joysticks in use (sticks 1..4 are platform ports 0..3) with their rest values from start-up.
#pragma once
#include <string>
#include <vector>

constexpr int MaxSticks = 4;  // sticks 1..MaxSticks

inline int StickCount = 0;
inline std::vector<std::string> Stick;  // names
inline std::vector<int> StickBut;       // button-capability masks
inline std::vector<float> StickX, StickY, StickZ, StickU, StickV, StickR;  // rest values
inline std::vector<int> StickHat;  // 1 when the hat read centred at start-up
inline std::vector<int> StickOn;   // 1 when enabled

void CreateJoystickTables();
// Counts the joysticks (at most four) and keeps their names, buttons and resting axes.
void ProbeJoysticks();
