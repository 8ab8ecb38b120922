#include "engine/font_slots.h"

#include "platform/draw.h"

std::vector<int> Font;
std::vector<int> Fontb;

void SetFontSlot(int slot) { plat::SetImageFont(slot >= 0 && slot < int(Font.size()) ? Font[std::size_t(slot)] : 0); }
