// Per-frame image budgets of the numbered draw layers.
#pragma once
#include <vector>

extern std::vector<int> DrawMax;    // 20 entries, by layer
extern std::vector<int> DrawCount;  // images drawn on each layer so far this pass

constexpr int LayerMain = 1;
constexpr int LayerGlow = 2;
constexpr int LayerParticles = 3;
