// A sound in memory: interleaved float samples in -1..1.
#pragma once

#include <cstddef>
#include <vector>

struct Sound {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // frames * channels, interleaved
  size_t frames() const { return samples.size() / channels; }
};
