#include "platform/common/collide.h"

#include <algorithm>
#include <cmath>

namespace plat::common {

namespace {

struct Transform {
  float cosr, sinr, sx, sy, hx, hy, x, y;
  explicit Transform(const PlacedFrame& f)
      : cosr(std::cos(f.rot * 3.14159265f / 180.f)), sinr(std::sin(f.rot * 3.14159265f / 180.f)),
        sx(f.sx), sy(f.sy), hx(f.hx), hy(f.hy), x(f.x), y(f.y) {}
  void ToWorld(float px, float py, float& wx, float& wy) const {
    const float lx = (px - hx) * sx, ly = (py - hy) * sy;
    wx = x + lx * cosr - ly * sinr;
    wy = y + lx * sinr + ly * cosr;
  }
  bool ToLocal(float wx, float wy, float& px, float& py) const {
    if (sx == 0 || sy == 0) return false;
    const float dx = wx - x, dy = wy - y;
    px = (dx * cosr + dy * sinr) / sx + hx;
    py = (-dx * sinr + dy * cosr) / sy + hy;
    return true;
  }
};

bool Opaque(const Picture& p, int px, int py) {
  if (px < 0 || py < 0 || px >= p.width || py >= p.height) return false;
  return p.rgba[(std::size_t(py) * p.width + px) * 4 + 3] > 0;
}

}  // namespace

bool FramesCollide(const PlacedFrame& a, const PlacedFrame& b) {
  if (!a.picture || !b.picture || a.picture->rgba.empty() || b.picture->rgba.empty()) return false;
  const Transform ta(a), tb(b);
  // Sample a's pixels finely enough for its scale, and look each sample up in b.
  const int steps = std::max(1, int(std::ceil(std::max(std::fabs(a.sx), std::fabs(a.sy)))));
  for (int py = 0; py < a.picture->height; ++py)
    for (int px = 0; px < a.picture->width; ++px) {
      if (!Opaque(*a.picture, px, py)) continue;
      for (int iy = 0; iy < steps; ++iy)
        for (int ix = 0; ix < steps; ++ix) {
          float wx, wy, bx, by;
          ta.ToWorld(px + (ix + 0.5f) / steps, py + (iy + 0.5f) / steps, wx, wy);
          if (tb.ToLocal(wx, wy, bx, by) && Opaque(*b.picture, int(std::floor(bx)), int(std::floor(by))))
            return true;
        }
    }
  return false;
}

}  // namespace plat::common
