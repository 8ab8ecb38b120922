// A small display on the real back-end (offscreen under the tests), and its pixels read back the
// way a screenshot reads them: grab, save as PNG, decode.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/common/decode.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

namespace realtest {

using Rgb = std::array<int, 3>;

class Screen : public ::testing::Test {
 public:
  static Rgb At(const plat::common::Picture& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[(std::size_t(y) * p.width + x) * 4];
    return {px[0], px[1], px[2]};
  }

 protected:
  static void SetUpTestSuite() { plat::Init(); }

  void SetUp() override {
    ASSERT_TRUE(plat::OpenDisplay(kWidth, kHeight, 0, 60, 0));
    folder_ = std::filesystem::temp_directory_path() /
              ("zibbo_real_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Everything drawn so far, in real pixels.
  plat::common::Picture Grab() {
    int pixmap = plat::GrabPixmap(0, 0, plat::DisplayWidth(), plat::DisplayHeight());
    std::string file = (folder_ / "grab.png").string();
    EXPECT_TRUE(plat::SavePixmapPNG(pixmap, file, 1));
    plat::FreePixmap(pixmap);
    plat::common::Picture picture;
    EXPECT_TRUE(plat::common::LoadPng(file, picture));
    return picture;
  }

  // Writes a picture as a PNG in the test's folder, for loading as an image.
  std::string WritePng(const std::string& name, const plat::common::Picture& picture) {
    std::string file = (folder_ / name).string();
    EXPECT_TRUE(plat::common::SavePng(file, picture, 1));
    return file;
  }

  static plat::common::Picture Filled(int w, int h, std::array<std::uint8_t, 4> rgba, bool alpha = true) {
    plat::common::Picture p;
    p.width = w;
    p.height = h;
    p.hadAlpha = alpha;
    for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), rgba.begin(), rgba.end());
    return p;
  }

  static void Paint(plat::common::Picture& p, int x, int y, std::array<std::uint8_t, 4> rgba) {
    std::copy(rgba.begin(), rgba.end(), p.rgba.begin() + (std::ptrdiff_t(y) * p.width + x) * 4);
  }

  static constexpr int kWidth = 200, kHeight = 150;
  std::filesystem::path folder_;
};

}  // namespace realtest

inline void PrintTo(const realtest::Rgb& c, std::ostream* os) {
  *os << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
}
