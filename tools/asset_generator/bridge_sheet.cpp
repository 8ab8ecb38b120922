// The bridge sheet: 256 cells of 16x16. Frame 0 the deck with its rail (tiles side by side),
// 1 a gold coin, 16 the timber trestle (tiles in both directions), 32..44 smoke puffs.
// Everything else stays transparent.
#include <algorithm>
#include <cmath>

#include "pixel_art.h"
#include "rng.h"
#include "sheets.h"

namespace {

constexpr Rgba kInk = rgb(30, 20, 18);
const Ramp kTimber = {rgb(70, 40, 22), rgb(112, 68, 36), rgb(150, 98, 54), rgb(190, 134, 78)};
constexpr Rgba kRailTop = rgb(224, 228, 236);
constexpr Rgba kRail = rgb(140, 144, 156);
constexpr Rgba kRailDark = rgb(84, 86, 98);

Image Deck() {
  Image c(16, 16);
  // rows 0..4 stay clear so the train's wheels show above the rail
  FillRect(c, 0, 5, 16, 1, kRailTop);
  FillRect(c, 0, 6, 16, 1, kRail);
  FillRect(c, 0, 7, 16, 1, kRailDark);
  c.set(15, 6, kRailDark);                       // a rail joint once per tile
  // sleeper ends under the rail
  for (int x = 0; x < 16; ++x) {
    const bool gap = x == 7 || x == 15;
    c.set(x, 8, gap ? kTimber[0] : kTimber[2]);
  }
  // the main beam with grain, lit from above
  for (int y = 9; y < 15; ++y)
    for (int x = 0; x < 16; ++x) {
      Rgba w = y == 9 ? kTimber[3] : y < 12 ? kTimber[2] : kTimber[1];
      if ((y == 11 && (x % 7 == 2 || x % 7 == 3)) || (y == 13 && (x + 4) % 9 < 3)) w = kTimber[1];
      if (y == 12 && x % 11 == 5) w = kTimber[0];
      c.set(x, y, w);
    }
  FillRect(c, 0, 15, 16, 1, kTimber[0]);
  // bolt plate
  FillRect(c, 3, 10, 3, 3, kRailDark);
  c.set(4, 11, kRailTop), c.set(3, 10, kRail);
  return c;
}

Image Coin() {
  Image c(16, 16);
  FillCircle(c, 8, 8, 7, kInk);
  FillCircle(c, 8, 8, 6, rgb(200, 130, 20));
  ShadeBall(c, 8, 8, 6, {rgb(170, 100, 10), rgb(230, 160, 30), rgb(255, 210, 60), rgb(255, 244, 160)});
  Ring(c, 8, 8, 4.9f, 4.0f, rgb(196, 120, 18));   // raised rim
  // an embossed star
  const Rgba star = rgb(255, 236, 120), starShade = rgb(190, 112, 14);
  for (auto [x, y] : {std::pair{7, 5}, {8, 5}, {7, 6}, {8, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {10, 7},
                      {6, 8}, {7, 8}, {8, 8}, {9, 8}, {6, 9}, {7, 9}, {8, 9}, {9, 9}, {5, 10}, {6, 10}, {9, 10}, {10, 10}})
    c.set(x, y, star);
  for (auto [x, y] : {std::pair{9, 6}, {11, 7}, {10, 8}, {10, 9}, {11, 10}, {7, 10}, {8, 10}}) c.set(x, y, starShade);
  c.set(4, 4, rgb(255, 255, 230)), c.set(5, 3, rgb(255, 255, 230));
  return c;
}

Image Trestle() {
  Image c(16, 16);
  // cross braces corner to corner, so neighbouring tiles join into a lattice
  for (int i = 0; i < 16; ++i) {
    c.set(i, i, kTimber[2]), c.set(i, (i + 1) % 16 == 0 ? 15 : i + 1, kTimber[1]);
    c.set(15 - i, i, kTimber[2]), c.set(15 - i, std::min(15, i + 1), kTimber[1]);
  }
  // a cap beam on top and a post in the middle
  FillRect(c, 0, 0, 16, 2, kTimber[2]);
  FillRect(c, 0, 0, 16, 1, kTimber[3]);
  FillRect(c, 6, 0, 4, 16, kTimber[2]);
  FillRect(c, 6, 0, 1, 16, kTimber[3]);
  FillRect(c, 9, 2, 1, 14, kTimber[1]);
  FillRect(c, 0, 2, 16, 1, kTimber[0]);
  // bolts where the braces cross the post
  c.set(7, 7, kRailDark), c.set(8, 8, kRailDark), c.set(7, 8, kRail);
  for (int y = 3; y < 16; y += 5) c.set(8, y, kTimber[1]);   // grain
  return c;
}

// A puff of smoke: a round body with a gently wavy outline, its alpha falling off smoothly towards
// the rim. It is drawn additively and turned, so a round, soft outline keeps the cloud from showing
// the cell's corners and lets overlapping puffs blur into one another.
Image Smoke(int k) {
  Rng rng(0x5E0CE + k * 7919);
  Image puff(16, 16);
  const float radius = static_cast<float>(rng.range(5.4, 6.6));
  const float lobes = static_cast<float>(2 + k % 3), phase = static_cast<float>(rng.range(0, 6.283));
  const float wobble = static_cast<float>(rng.range(0.4, 0.8));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
      const float edge = std::min(7.8f, radius + wobble * std::sin(lobes * std::atan2(dy, dx) + phase));
      const float depth = 1 - std::sqrt(dx * dx + dy * dy) / edge;  // 0 at the rim, 1 at the centre
      if (depth <= 0) continue;
      // lit from the top left, a little bluish in the shade
      const float lit = std::clamp(0.6f + 0.03f * ((8 - x) + (8 - y)) + 0.3f * depth, 0.0f, 1.0f);
      const int v = static_cast<int>(140 + 115 * lit);
      const float t = std::min(1.0f, depth / 0.9f);
      const int a = static_cast<int>(255 * t * t * (3 - 2 * t));
      if (a > 0) puff.set(x, y, rgb(std::min(v, 255), std::min(v + 2, 255), std::min(v + 8, 255), a));
    }
  return puff;
}

}  // namespace

Image MakeBridgeSheet() {
  Sheet sheet(16, 16, 16, 16);
  sheet.put(0, Deck());
  sheet.put(1, Coin());
  sheet.put(16, Trestle());
  for (int k = 0; k <= 12; ++k) sheet.put(32 + k, Smoke(k));
  return sheet.image();
}
