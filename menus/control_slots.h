// Control bindings: twenty control slots per player for four players, each holding a control code
// (0 unbound, 1..255 a key, 300..499 a joystick input).
#pragma once
#include <vector>

constexpr int KeySlots = 101;      // twenty per player for players 1..4, then spare
constexpr int SavedKeySlots = 100;  // slots 0..99 are kept in "Setup.ini"

inline std::vector<int> KeyV;

constexpr int SlotUp = 0;
constexpr int SlotLeft = 3;
constexpr int SlotRight = 5;
constexpr int SlotDown = 8;
constexpr int SlotButton1 = 10;
constexpr int SlotButton2 = 11;
constexpr int SlotButton3 = 12;
constexpr int SlotButton4 = 13;

// Player 1's arrows and Z, X, C, V.
void SetDefaultBindings();
