#include <random>

#include "platform/system.h"

namespace plat {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(1234567u);
  return generator;
}
}  // namespace

void SeedRnd(int seed) { Generator().seed(unsigned(seed)); }

int Rand(int low, int high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(Generator());
}

double Rnd(double low, double high) {
  if (!(high > low)) return low;
  const double unit = std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
  const double value = low + (high - low) * unit;
  return value < high ? value : low;
}

}  // namespace plat
