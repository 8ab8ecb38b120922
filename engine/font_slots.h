// Font handles by slot (Font 1..13) and by face and size (Fontb).
#pragma once
#include <vector>

extern std::vector<int> Font;   // 20 entries
extern std::vector<int> Fontb;  // 100 entries: face * 10 + size index

// Makes the font of a slot current; a slot outside the table selects the built-in font.
void SetFontSlot(int slot);
