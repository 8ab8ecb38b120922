// The generated pictures in the run-time folder have the sizes their cell layouts need.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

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

}  // namespace
