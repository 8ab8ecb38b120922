// The loading stripes as a recording holds them: each stripe k at (-100, 30k), turned -45 degrees,
// as wide as the design screen plus 1800, blue rising half a step a stripe, drawn unblended and only
// as deep as the next stripe leaves it (15 times the square root of 2); stripes wholly off the
// screen are not drawn.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/headless.h"

// The first and last stripe each design screen (1280x960, 1600x900, 1440x900) shows.
struct StripesShown {
  int first, last;
};

inline StripesShown StripesFor(int designWidth) {
  return designWidth == 1280 ? StripesShown{3, 77} : StripesShown{3, designWidth == 1600 ? 86 : 81};
}

// Neighbouring stripes of the same colour may come as one rectangle as deep as all of them.
inline void ExpectLoadingStripes(const std::vector<plat::headless::DrawCall>& rects, int designWidth,
                                 int redFrom = 0) {
  const StripesShown shown = StripesFor(designWidth);
  const double depth = 15 * std::sqrt(2.0);
  auto blueOf = [](int k) { return int(50 + 0.5 * (k + 1)); };
  auto redOf = [redFrom](int k) { return std::max(0, int(float(redFrom) - (50 + 0.5f * float(k + 1)))); };
  int k = shown.first;
  for (const plat::headless::DrawCall& rect : rects) {
    SCOPED_TRACE(k);
    ASSERT_LE(k, shown.last);
    EXPECT_EQ(rect.x, -100.f);
    EXPECT_EQ(rect.y, 30.f * float(k));
    EXPECT_EQ(rect.w, float(designWidth + 1800));
    EXPECT_EQ(rect.rotation, -45.f);
    EXPECT_EQ(rect.blend, plat::BlendMode::Solid);
    EXPECT_EQ(rect.g, 0);
    const int stripes = int(std::lround(rect.h / depth));
    ASSERT_GE(stripes, 1);
    EXPECT_NEAR(rect.h, stripes * depth, 1e-3);
    for (int j = k; j < k + stripes; ++j) {
      EXPECT_EQ(rect.b, blueOf(j)) << "stripe " << j;
      EXPECT_EQ(rect.r, redOf(j)) << "stripe " << j;
    }
    k += stripes;
  }
  EXPECT_EQ(k, shown.last + 1);
}
