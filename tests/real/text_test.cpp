// Text drawn from the glyph atlases, with the metrics of the common rasteriser.
#include "screen_fixture.h"

namespace {

// The loaded-font tests need this system DejaVu file, and they assert that it loads.
const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Text : public realtest::Screen {};

// The bounding box of the lit pixels, or an empty box.
struct Box {
  // x0 starts above x1, so a box that no pixel widened stays empty; the tests check x1 >= 0 to
  // detect that.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// A pixel counts as lit when its red channel is above 0, which the red text in the tests below
// sets.
Box Lit(const plat::common::Picture& p) {
  Box box;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (realtest::Screen::At(p, x, y)[0] > 0) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
  return box;
}

TEST_F(Text, MetricsAreTheCommonOnesForBuiltInAndLoadedFonts) {
  const std::string text = "Zibbo Rattlebang";
  plat::SetImageFont(0);
  EXPECT_EQ(plat::TextWidth(text), plat::common::TextWidth(plat::common::BuiltInFont(), text));
  EXPECT_EQ(plat::TextHeight(text), plat::common::TextHeight(plat::common::BuiltInFont(), text));

  int font = plat::LoadImageFont(kFace, 24, plat::kFontSmooth);
  ASSERT_NE(font, 0);
  plat::common::RasterFont raster;
  ASSERT_TRUE(plat::common::RasterizeFont(kFace, 24, raster));
  plat::SetImageFont(font);
  EXPECT_EQ(plat::GetImageFont(), font);
  EXPECT_EQ(plat::TextWidth(text), plat::common::TextWidth(raster, text));
  EXPECT_EQ(plat::TextHeight(text), plat::common::TextHeight(raster, text));
  plat::SetScale(3, 3);  // metrics ignore the scale
  EXPECT_EQ(plat::TextWidth(text), plat::common::TextWidth(raster, text));

  plat::FreeImageFont(font);
  EXPECT_EQ(plat::GetImageFont(), 0);
  // A file that does not exist gives 0, the value the asserts above treat as failure.
  EXPECT_EQ(plat::LoadImageFont("/nonexistent.ttf", 24, 0), 0);
}

TEST_F(Text, DrawsInsideItsBoxAndScalesFromTheCorner) {
  int font = plat::LoadImageFont(kFace, 20, plat::kFontSmooth);
  ASSERT_NE(font, 0);
  plat::SetImageFont(font);
  plat::SetBlend(plat::BlendMode::Alpha);
  plat::SetColor(255, 0, 0);
  const std::string text = "Hello";
  // The metrics are taken before drawing so the lit box can be checked against them.
  int w = plat::TextWidth(text), h = plat::TextHeight(text);
  plat::DrawText(text, 10, 20);
  Box box = Lit(Grab());
  ASSERT_GE(box.x1, 0) << "no pixels drawn";
  EXPECT_GE(box.x0, 10);
  EXPECT_GE(box.y0, 20);
  EXPECT_LE(box.x1, 10 + w);
  EXPECT_LE(box.y1, 20 + h);
  // The lit span must cover more than half the width, so a draw that is almost empty fails.
  EXPECT_GT(box.x1 - box.x0, w / 2);

  plat::Cls();
  // With scale 2 the text grows from its top-left corner at 10, 20. The offset from that corner
  // and the box's size both double, within a few pixels of rounding.
  plat::SetScale(2, 2);
  plat::DrawText(text, 10, 20);
  Box twice = Lit(Grab());
  EXPECT_NEAR(twice.x0 - 10, 2 * (box.x0 - 10), 2);
  EXPECT_NEAR(twice.x1 - twice.x0, 2 * (box.x1 - box.x0), 3);
  EXPECT_NEAR(twice.y1 - twice.y0, 2 * (box.y1 - box.y0), 3);
}

TEST_F(Text, BuiltInFontDrawsOnAFreshDisplay) {
  plat::SetBlend(plat::BlendMode::Alpha);
  // No font has been set, so the built-in one must draw on a fresh display.
  plat::DrawText("Bye!", 5, 5);
  Box box = Lit(Grab());
  EXPECT_GE(box.x1, 5);
  EXPECT_LE(box.x1, 5 + plat::TextWidth("Bye!"));
}

}  // namespace
