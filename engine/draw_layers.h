// Per-frame image budgets of the numbered draw layers.
#pragma once
#include <vector>

constexpr int DrawLayers = 20;

inline std::vector<int> DrawMax;    // image budget of each layer for one pass
inline std::vector<int> DrawCount;  // images drawn on each layer so far this pass

inline bool ValidLayer(int layer) {
  return layer >= 0 && layer < int(DrawMax.size()) && layer < int(DrawCount.size());
}

constexpr int LayerMain = 1;
constexpr int LayerGlow = 2;
constexpr int LayerParticles = 3;
