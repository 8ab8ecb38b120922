/*
 * Tests two placed frames for pixel overlap. It first compares the boxes around their transformed
 * corners, which is cheap. Then it samples every opaque pixel of a at sub-pixel points, takes each
 * point into the world and back into b's pixel space, and tests b's alpha there. Transform scales
 * about the handle, turns, then moves to (x, y); ToLocal undoes these steps.
 */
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
    // With a zero scale no world point maps back, so such a b never collides.
    if (sx == 0 || sy == 0) return false;
    const float dx = wx - x, dy = wy - y;
    px = (dx * cosr + dy * sinr) / sx + hx;
    py = (-dx * sinr + dy * cosr) / sy + hy;
    return true;
  }
};

bool Opaque(const Picture& p, int px, int py) {
  if (px < 0 || py < 0 || px >= p.width || py >= p.height) return false;
  return p.rgba[(std::size_t(py) * p.width + px) * 4 + 3] >= 128;
}

struct Box {
  float left, top, right, bottom;
};

Box WorldBox(const Transform& t, const Picture& p) {
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  const float xs[2] = {0, float(p.width)}, ys[2] = {0, float(p.height)};
  for (float px : xs)
    for (float py : ys) {
      float wx, wy;
      t.ToWorld(px, py, wx, wy);
      box.left = std::min(box.left, wx);
      box.top = std::min(box.top, wy);
      box.right = std::max(box.right, wx);
      box.bottom = std::max(box.bottom, wy);
    }
  return box;
}

}  // namespace

bool FramesCollide(const PlacedFrame& a, const PlacedFrame& b) {
  if (!a.picture || !b.picture || a.picture->rgba.empty() || b.picture->rgba.empty()) return false;
  const Transform ta(a), tb(b);
  // Most pairs lie far apart: their turned, scaled outlines do not even meet.
  const Box ba = WorldBox(ta, *a.picture), bb = WorldBox(tb, *b.picture);
  // Boxes that only touch along an edge count as apart.
  if (ba.right <= bb.left || bb.right <= ba.left || ba.bottom <= bb.top || bb.bottom <= ba.top) return false;
  // Sample a's pixels finely enough for its scale, and look each sample up in b.
  const int steps = std::max(1, int(std::ceil(std::max(std::fabs(a.sx), std::fabs(a.sy)))));
  for (int py = 0; py < a.picture->height; ++py)
    for (int px = 0; px < a.picture->width; ++px) {
      if (!Opaque(*a.picture, px, py)) continue;
      for (int iy = 0; iy < steps; ++iy)
        for (int ix = 0; ix < steps; ++ix) {
          float wx, wy, bx, by;
          ta.ToWorld(px + (ix + 0.5f) / steps, py + (iy + 0.5f) / steps, wx, wy);
          // The b pixel is found by flooring, so a point with a negative coordinate falls outside
          // b's picture.
          if (tb.ToLocal(wx, wy, bx, by) && Opaque(*b.picture, int(std::floor(bx)), int(std::floor(by))))
            return true;
        }
    }
  return false;
}

}  // namespace plat::common
