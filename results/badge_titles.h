// Badge titles by badge number 1..15 (index 0 unused); this game has none.
#pragma once
#include <string>
#include <vector>

extern std::vector<std::string> BadgeT;  // 16 entries
