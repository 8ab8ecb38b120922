// The current drawing state of the real back-end, read on every draw without a call.
#pragma once
#include <cstdint>

#include "platform/draw.h"

namespace plat::real {

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  std::uint32_t rgba = 0xffffffffu;  // colour and alpha as the vertices carry them
  BlendMode blend = BlendMode::Mask;
  float rotation = 0, cosR = 1, sinR = 0;
  float sx = 1, sy = 1;
  int font = 0;
  int clsR = 0, clsG = 0, clsB = 0;
};
extern DrawState drawState;

// The state of a newly opened display.
void ResetDrawState();

}  // namespace plat::real
