/*
 * Builds square RGBA pictures and checks FramesCollide on them: how much alpha a pixel needs to
 * count, how placement, turn and scale decide an overlap, and that a frame without a picture never
 * hits.
 */
#include <gtest/gtest.h>

#include "platform/common/collide.h"

namespace {

using plat::common::FramesCollide;
using plat::common::Picture;
using plat::common::PlacedFrame;

Picture Square(int size, std::uint8_t alpha) {
  Picture p;
  p.width = p.height = size;
  p.hadAlpha = true;
  p.rgba.assign(std::size_t(size) * size * 4, 255);
  // Bytes 3, 7, 11 and so on are the alpha of each pixel, while the colour bytes stay 255.
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = alpha;
  return p;
}

TEST(FramesCollide, OpaqueMeansAlphaOfHalfOrMore) {
  const Picture solid = Square(8, 255);
  struct Case {
    std::uint8_t alpha;
    bool hit;
  } cases[] = {{0, false}, {127, false}, {128, true}, {255, true}};
  for (const Case& c : cases) {
    const Picture other = Square(8, c.alpha);
    // With alpha 255 the placements hit, so each case turns on the alpha alone: 127 falls short of
    // half and 128 reaches it.
    EXPECT_EQ(FramesCollide({&solid, 4, 4, 10, 10}, {&other, 4, 4, 12, 12}), c.hit) << int(c.alpha);
  }
}

TEST(FramesCollide, PlacementTurnAndScale) {
  const Picture a = Square(10, 255), b = Square(10, 255);
  struct Case {
    float x, y, rot, scale;
    bool hit;
  } cases[] = {
      {109, 100, 0, 1, true},    // overlapping by a pixel
      {111, 100, 0, 1, false},   // a pixel apart
      {111, 100, 45, 1, true},   // the turned corner reaches over
      {118, 100, 0, 3, true},    // scaled about its handle
      {118, 100, 0, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramesCollide({&a, 5, 5, 100, 100}, {&b, 5, 5, c.x, c.y, c.rot, c.scale, c.scale}), c.hit)
        << c.x << " rot " << c.rot << " scale " << c.scale;
  EXPECT_FALSE(FramesCollide({nullptr}, {&b}));
}

}  // namespace
