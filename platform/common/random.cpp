/*
 * Keeps one generator shared by the whole process and seeds it with a fixed value on first use, so
 * a run without SeedRnd repeats the same numbers. Rand draws unbiased integers through Below, and
 * Rnd builds doubles from 53 random bits. Both advance the same state, so the order of calls
 * decides every result.
 */
#include <cstdint>
#include <utility>

#include "platform/system.h"

namespace plat {

namespace {

// PCG32 (O'Neill): small and fast; one seed always gives the same sequence.
struct Pcg32 {
  std::uint64_t state = 0, increment = 1442695040888963407ull;

  // Stepping before and after adding the seed spreads even small or nearby seeds across the state.
  void Seed(std::uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
  }
  std::uint32_t Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ull + increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
  }
};

Pcg32& Generator() {
  static Pcg32 generator = [] {
    Pcg32 g;
    g.Seed(1234567u);
    return g;
  }();
  return generator;
}

// Lemire's multiply-and-reject: unbiased over a range of up to 2^32 values.
std::uint32_t Below(std::uint64_t range) {
  Pcg32& g = Generator();
  // A range of 2^32 covers every 32-bit value, so a raw draw is already uniform.
  if (range > 0xffffffffull) return g.Next();
  const auto bound = static_cast<std::uint32_t>(range);
  std::uint64_t product = std::uint64_t(g.Next()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // Computed only when low < bound, since threshold is always below bound. For bound 3,
    // threshold = (2^32 - 3) % 3 = 1, so low 0 is redrawn and the result is product >> 32, in
    // 0..2.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t(g.Next()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

// Negative seeds pass through uint32, so -1 seeds with 4294967295.
void SeedRnd(int seed) { Generator().Seed(std::uint64_t(std::uint32_t(seed))); }

int Rand(int low, int high) {
  if (low > high) std::swap(low, high);
  // 64-bit arithmetic keeps high - low from overflowing: Rand(INT_MIN, INT_MAX) gives a range of
  // 2^32.
  const std::uint64_t range = std::uint64_t(std::int64_t(high) - std::int64_t(low)) + 1;
  return static_cast<int>(std::int64_t(low) + std::int64_t(Below(range)));
}

double Rnd(double low, double high) {
  if (!(high > low)) return low;
  Pcg32& g = Generator();
  // Two draws joined, with the top 53 bits kept, fill a double's mantissa exactly.
  const std::uint64_t bits = (std::uint64_t(g.Next()) << 32 | g.Next()) >> 11;
  const double unit = double(bits) * 0x1.0p-53;
  const double value = low + (high - low) * unit;
  // Rounding can make the result equal high; returning low then keeps the result below high.
  return value < high ? value : low;
}

}  // namespace plat
