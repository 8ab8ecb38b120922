// Control codes: whether a bound input is active, capturing the first active input, and the
// display names of codes (0 unbound, 1..255 keys, 300..499 joystick inputs).
#pragma once
#include <string>

// 1 while the input named by the code is active.
int key(int code);
// key() of a player's control slot (players 1..4, slots 0..19).
int PlayKey(int slot, int player);
// The code of the first active input, 0 when none is (or while F11 or F12 is held).
int GetKey();
std::string KeyName(int code);
