#include "engine/font_slots.h"

std::vector<int> Font;
std::vector<int> Fontb;
