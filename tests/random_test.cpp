/*
 * Checks that seeding the platform generator makes its draws repeat, and that both integer and
 * real draws stay within their bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/system.h"

namespace {

// Reseeding first makes the 50 draws from 1..360 depend on the seed alone, so two calls with one
// seed must return equal vectors.
std::vector<int> Draws(int seed) {
  plat::SeedRnd(seed);
  std::vector<int> out;
  for (int i = 0; i < 50; ++i) out.push_back(plat::Rand(1, 360));
  return out;
}

TEST(Random, OneSeedRepeatsItsSequenceAndAnotherDoesNot) {
  EXPECT_EQ(Draws(7), Draws(7));
  EXPECT_NE(Draws(7), Draws(8));
}

TEST(Random, BoundsAreInclusiveInEitherOrderAndEveryValueComes) {
  plat::SeedRnd(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The bounds alternate in order from step to step, and over 2000 draws all 7 values from -3 to
    // 3 must appear.
    const int v = i % 2 ? plat::Rand(-3, 3) : plat::Rand(3, -3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(plat::Rand(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    const int v = plat::Rand(INT_MIN, INT_MAX);  // the whole range, no overflow
    (void)v;
    const double d = plat::Rnd(0.5, 1.5);
    ASSERT_GE(d, 0.5);
    ASSERT_LT(d, 1.5);
  }
}

}  // namespace
