// The closing sequence: the only way the program ends.
#pragma once

[[noreturn]] void Finish();
// F4 held with either Alt key: the player's way to close at once.
bool AltF4Held();
