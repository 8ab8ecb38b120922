// The generated pictures in the run-time folder have the sizes their cell layouts need, and the
// generated sounds are centred on zero and mixed so the effects stand above the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/common/decode.h"

namespace {

struct PictureSize {
  const char* file;
  uint32_t width, height;
};

// Width and height from a PNG's IHDR chunk, or 0 x 0 when the file is missing or no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return {0, 0};
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSig[i]) return {0, 0};
  auto be32 = [&](int at) { return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3]; };
  return {be32(16), be32(20)};
}

TEST(GeneratedAssets, PicturesHaveTheirSheetSizes) {
  const PictureSize cases[] = {
      {"Common/icons.png", 128, 128},   // 8 x 8 icons of 16 x 16
      {"Common/logo.png", 256, 128},
      {"Common/Brimquay.png", 256, 128},
      {"234/badges.png", 256, 256},     // 4 x 4 badges of 64 x 64
      {"234/train.png", 512, 32},       // 32 strips of 16 x 32
      {"234/bg.png", 256, 256},         // 16 x 16 cells of 16 x 16
      {"234/bush.png", 256, 64},        // 4 bushes of 64 x 64
  };
  for (const PictureSize& c : cases) {
    const auto [w, h] = PngSize(std::string(ZIBBO_RUNTIME_DIR) + "/Files/" + c.file);
    EXPECT_EQ(w, c.width) << c.file;
    EXPECT_EQ(h, c.height) << c.file;
  }
}

struct Levels {
  double dc = 0, rms = 0, loudest = 0;  // loudest: RMS of the loudest 50 ms, all in full scale
};

Levels Measure(const std::string& file) {
  plat::common::Pcm pcm;
  if (!plat::common::LoadSoundFile(std::string(ZIBBO_RUNTIME_DIR) + "/Files/" + file, pcm) || pcm.samples.empty()) {
    ADD_FAILURE() << "cannot read " << file;
    return {};
  }
  Levels l;
  double sum = 0, squares = 0;
  for (std::int16_t v : pcm.samples) sum += v / 32768.0, squares += (v / 32768.0) * (v / 32768.0);
  l.dc = sum / double(pcm.samples.size());
  l.rms = std::sqrt(squares / double(pcm.samples.size()));
  const std::size_t window = std::size_t(pcm.rate / 20 * pcm.channels);
  for (std::size_t start = 0; start + window <= pcm.samples.size(); start += window / 4) {
    double sq = 0;
    for (std::size_t i = start; i < start + window; ++i) sq += (pcm.samples[i] / 32768.0) * (pcm.samples[i] / 32768.0);
    l.loudest = std::max(l.loudest, std::sqrt(sq / double(window)));
  }
  return l;
}

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

TEST(GeneratedAssets, SoundsCarryNoDcOffset) {
  for (const char* file : {"234/001.wav", "234/002.wav", "234/003.wav", "234/007.wav", "234/008.wav", "234/009.wav",
                           "234/Train.ogg", "Common/badgeget.wav"})
    EXPECT_LT(std::fabs(Measure(file).dc), 0.005) << file;
}

// At the default volumes the music plays at full volume and the effects at a quarter.
TEST(GeneratedAssets, KeyTicksAndChimesStandAboveTheMusic) {
  const double music = Db(Measure("234/Train.ogg").rms);
  for (const char* effect : {"234/001.wav", "234/003.wav", "234/004.wav", "234/005.wav", "234/006.wav"})
    EXPECT_GE(Db(Measure(effect).loudest * 0.25) - music, 8.0) << effect;
}

}  // namespace
