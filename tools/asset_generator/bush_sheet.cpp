// Four scenery bushes of 64x64. The game tints them green by depth and turns them to any
// angle, so they are drawn in light greys with shading that does not depend on which way is up.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pixel_art.h"
#include "rng.h"
#include "sheets.h"

namespace {

constexpr float kC = 32;  // cell centre
constexpr Rgba kRim = rgb(52, 52, 56);
const Ramp kLeaf = {rgb(96, 96, 100), rgb(140, 140, 146), rgb(186, 186, 190), rgb(226, 226, 228), rgb(252, 252, 252)};

// A pointed leaf from (x, y) outwards at angle a.
Points Leaf(float x, float y, float length, float width, float a) {
  Points pts;
  const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  for (int i = 0; i <= 16; ++i) {
    const float t = i / 16.0f;
    const float half = width * std::sin(t * std::numbers::pi_v<float>) * 0.5f;
    pts.push_back({x + ux * length * t + vx * half, y + uy * length * t + vy * half});
  }
  for (int i = 15; i >= 1; --i) {
    const float t = i / 16.0f;
    const float half = width * std::sin(t * std::numbers::pi_v<float>) * 0.5f;
    pts.push_back({x + ux * length * t - vx * half, y + uy * length * t - vy * half});
  }
  return pts;
}

// Shades a ball of leaves: bright at its middle, darker to its edge and towards the bush's rim.
void LeafBall(Image& img, Rng& rng, float x, float y, float r) {
  Image ball(64, 64);
  FillCircle(ball, x, y, r, kLeaf[2]);
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 64; ++i) {
      if (!ball.opaque(i, j)) continue;
      const float dx = i + 0.5f - x, dy = j + 0.5f - y;
      const float edge = std::sqrt(dx * dx + dy * dy) / r;
      const float bush = std::hypot(i + 0.5f - kC, j + 0.5f - kC) / 30.0f;
      const float lit = std::clamp(1.0f - 0.65f * edge * edge - 0.35f * bush + 0.08f * static_cast<float>(rng.noise()), 0.0f, 1.0f);
      ball.set(i, j, PickDither(kLeaf, lit, i, j));
    }
  Outline(ball, Shade(kLeaf[0], 0.7f));
  img.paste(ball, 0, 0);
}

Image RoundBush() {
  Rng rng(0xB05B1);
  Image c(64, 64);
  // balls from the rim inwards, so the middle ones lie on top
  for (int ring = 3; ring >= 0; --ring) {
    const int count = ring == 0 ? 1 : 5 + ring * 3;
    for (int i = 0; i < count; ++i) {
      const float a = static_cast<float>(2 * std::numbers::pi * i / count + rng.range(-0.2, 0.2) + ring);
      const float d = ring * 6.5f + static_cast<float>(rng.range(-1.5, 1.5));
      LeafBall(c, rng, kC + std::cos(a) * d, kC + std::sin(a) * d, static_cast<float>(rng.range(5.5, 7.5)) - ring * 0.3f);
    }
  }
  Outline(c, kRim);
  return c;
}

Image FernBush() {
  Rng rng(0xF3A2);
  Image c(64, 64);
  const int leaves = 14;
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < leaves; ++i) {
      const float a = static_cast<float>(2 * std::numbers::pi * (i + 0.5f * layer) / leaves + rng.range(-0.1, 0.1));
      const float len = (layer == 0 ? 28.0f : 21.0f) + static_cast<float>(rng.range(-2, 2));
      Image leaf(64, 64);
      FillPolygon(leaf, Leaf(kC, kC, len, layer == 0 ? 9.0f : 8.0f, a), kLeaf[2]);
      for (int j = 0; j < 64; ++j)
        for (int k = 0; k < 64; ++k) {
          if (!leaf.opaque(k, j)) continue;
          const float d = std::hypot(k + 0.5f - kC, j + 0.5f - kC) / len;
          // the midrib runs light along the leaf
          const float ux = std::cos(a), uy = std::sin(a);
          const float side = std::fabs((k + 0.5f - kC) * -uy + (j + 0.5f - kC) * ux);
          const float lit = std::clamp((layer ? 0.95f : 0.75f) - 0.5f * d + (side < 1.0f ? 0.25f : 0.0f) - 0.04f * side, 0.0f, 1.0f);
          leaf.set(k, j, PickDither(kLeaf, lit, k, j));
        }
      Outline(leaf, Shade(kLeaf[0], 0.7f));
      c.paste(leaf, 0, 0);
    }
  FillCircle(c, kC, kC, 4, kLeaf[1]);
  Outline(c, kRim);
  return c;
}

Image FloweringBush() {
  Image c = RoundBush();
  Rng rng(0xF10E);
  // small five-petal blossoms scattered over the leaves
  for (int i = 0; i < 13; ++i) {
    const float a = static_cast<float>(rng.range(0, 2 * std::numbers::pi));
    const float d = static_cast<float>(std::sqrt(rng.uniform()) * 20);
    const int x = static_cast<int>(kC + std::cos(a) * d), y = static_cast<int>(kC + std::sin(a) * d);
    for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}})
      c.set(x + dx, y + dy, (dx == 0 || dy == 0) ? kLeaf[4] : kLeaf[3]);
    c.set(x, y, kLeaf[1]);
  }
  return c;
}

Image SpikyTuft() {
  Rng rng(0x7AF7);
  Image c(64, 64);
  for (int layer = 0; layer < 3; ++layer) {
    const int blades = 18 - layer * 4;
    for (int i = 0; i < blades; ++i) {
      const float a = static_cast<float>(2 * std::numbers::pi * i / blades + layer * 0.4 + rng.range(-0.12, 0.12));
      const float len = 29.0f - layer * 7 + static_cast<float>(rng.range(-3, 1));
      Image blade(64, 64);
      FillPolygon(blade, Leaf(kC, kC, len, 5.0f - layer * 0.5f, a), kLeaf[2]);
      for (int j = 0; j < 64; ++j)
        for (int k = 0; k < 64; ++k)
          if (blade.opaque(k, j)) {
            const float d = std::hypot(k + 0.5f - kC, j + 0.5f - kC) / len;
            blade.set(k, j, PickDither(kLeaf, std::clamp(0.55f + 0.2f * layer - 0.35f * d, 0.0f, 1.0f), k, j));
          }
      Outline(blade, Shade(kLeaf[0], 0.7f));
      c.paste(blade, 0, 0);
    }
  }
  // a few round seed heads at the tips of the inner blades
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(2 * std::numbers::pi * i / 6 + 0.3);
    FillCircle(c, kC + std::cos(a) * 13, kC + std::sin(a) * 13, 2.2f, kLeaf[4]);
    c.set(static_cast<int>(kC + std::cos(a) * 13), static_cast<int>(kC + std::sin(a) * 13), kLeaf[2]);
  }
  Outline(c, kRim);
  return c;
}

}  // namespace

Image MakeBushes() {
  Sheet sheet(4, 1, 64, 64);
  sheet.put(0, RoundBush());
  sheet.put(1, FernBush());
  sheet.put(2, FloweringBush());
  sheet.put(3, SpikyTuft());
  return sheet.image();
}
