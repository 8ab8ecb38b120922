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

inline void ExpectLoadingStripes(const std::vector<plat::headless::DrawCall>& rects, int designWidth,
                                 int redFrom = 0) {
  const StripesShown shown = StripesFor(designWidth);
  ASSERT_EQ(int(rects.size()), shown.last - shown.first + 1);
  for (int k = shown.first; k <= shown.last; ++k) {
    SCOPED_TRACE(k);
    const plat::headless::DrawCall& stripe = rects[std::size_t(k - shown.first)];
    const int blue = int(50 + 0.5 * (k + 1));
    EXPECT_EQ(stripe.x, -100.f);
    EXPECT_EQ(stripe.y, 30.f * float(k));
    EXPECT_EQ(stripe.w, float(designWidth + 1800));
    EXPECT_NEAR(stripe.h, 15 * std::sqrt(2.0), 1e-4);
    EXPECT_EQ(stripe.rotation, -45.f);
    EXPECT_EQ(stripe.blend, plat::BlendMode::Solid);
    EXPECT_EQ(stripe.b, blue);
    EXPECT_EQ(stripe.r, std::max(0, int(float(redFrom) - (50 + 0.5f * float(k + 1)))));
    EXPECT_EQ(stripe.g, 0);
  }
}
