#pragma once
#include "platform/common/decode.h"

namespace plat::common {

// A frame placed in the world: its handle (hx, hy) at (x, y), turned by rot degrees, scaled.
struct PlacedFrame {
  const Picture* picture = nullptr;
  float hx = 0, hy = 0;
  float x = 0, y = 0, rot = 0, sx = 1, sy = 1;
};
// True when opaque pixels (alpha 128 or more) of both frames overlap.
bool FramesCollide(const PlacedFrame& a, const PlacedFrame& b);

}  // namespace plat::common
