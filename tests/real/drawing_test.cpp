// Pixels drawn by the real renderer: blend modes, turning and scaling, image placement, the
// virtual resolution, grabs, and the state of a new display.
#include <png.h>

#include <cstring>

#include "screen_fixture.h"

namespace {

using plat::BlendMode;
using realtest::Rgb;

// Each test starts from a display cleared to black, so untouched pixels read (0, 0, 0).
class Drawing : public realtest::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
  }
  // A solid grey field to blend onto.
  void Backdrop() {
    // Solid ignores alpha, as the solid case shows, so the field is exactly 100 grey whatever
    // alpha is set.
    plat::SetBlend(BlendMode::Solid);
    plat::SetColor(100, 100, 100);
    plat::DrawRect(0, 0, kWidth, kHeight);
  }
};

// Compares red, green and blue only, allowing 2 levels of rounding each.
void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 2) << what << " channel " << i;
}

TEST_F(Drawing, BlendModesCombineSourceAndDestination) {
  struct Case {
    const char* name;
    BlendMode mode;
    float alpha;
    Rgb want;
  };
  // Source (200, 50, 0) over destination (100, 100, 100).
  const Case cases[] = {
      {"solid", BlendMode::Solid, 0.5f, {200, 50, 0}},
      {"mask, alpha kept", BlendMode::Mask, 0.5f, {200, 50, 0}},
      {"mask, alpha dropped", BlendMode::Mask, 0.4f, {100, 100, 100}},
      {"alpha", BlendMode::Alpha, 0.5f, {150, 75, 50}},
      {"alpha 0", BlendMode::Alpha, 0.0f, {100, 100, 100}},
      {"shade", BlendMode::Shade, 1.0f, {78, 20, 0}},
      {"light", BlendMode::Light, 0.5f, {200, 125, 100}},
  };
  // Worked values: alpha 0.5 gives 200*0.5+100*0.5 = 150 red and 0*0.5+100*0.5 = 50 blue; shade
  // multiplies, 200*100/255 is about 78; light adds the source times alpha, 100+50*0.5 = 125
  // green; mask keeps the source whole at alpha 0.5 and drops it at 0.4.
  for (const Case& c : cases) {
    Backdrop();
    plat::SetBlend(c.mode);
    plat::SetColor(200, 50, 0);
    plat::SetAlpha(c.alpha);
    plat::DrawRect(10, 10, 20, 20);
    plat::SetAlpha(1);
    auto picture = Grab();
    ExpectNear(At(picture, 20, 20), c.want, c.name);
    // (20, 20) lies inside the rectangle spanning 10..30 and (40, 40) outside it, where the
    // backdrop must stay.
    ExpectNear(At(picture, 40, 40), {100, 100, 100}, c.name);
  }
}

TEST_F(Drawing, RectanglesTurnAboutTheirTopLeftCornerAndScale) {
  plat::SetBlend(BlendMode::Solid);
  plat::SetColor(255, 0, 0);
  plat::SetRotation(90);  // clockwise on screen: the width now runs down, the height to the left
  // From (100, 20) the 30 width runs down to y 50 and the 10 height left to x 90, so (95, 35) is
  // red while (105, 35) and (95, 55) fall outside.
  plat::DrawRect(100, 20, 30, 10);
  plat::SetRotation(0);
  plat::SetScale(2, 3);
  plat::SetColor(0, 255, 0);
  plat::DrawRect(10, 100, 5, 5);  // covers 10..20 by 100..115
  auto p = Grab();
  EXPECT_EQ(At(p, 95, 35), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(p, 105, 35), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 95, 55), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 19, 114), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(p, 21, 110), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 15, 116), (Rgb{0, 0, 0}));
}

TEST_F(Drawing, ImagesSitByTheirHandleTurnScaleAndTint) {
  // 8x8: left half red, right half blue.
  auto picture = Filled(8, 8, {255, 0, 0, 255});
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) Paint(picture, x, y, {0, 0, 255, 255});
  plat::AutoMidHandle(true);
  int image = plat::LoadImage(WritePng("halves.png", picture), 0);
  plat::AutoMidHandle(false);
  ASSERT_NE(image, 0);
  EXPECT_EQ(plat::ImageWidth(image), 8);
  EXPECT_EQ(plat::ImageFrames(image), 1);

  plat::SetBlend(BlendMode::Alpha);
  plat::SetScale(2, 2);
  plat::DrawImage(image, 50, 50, 0);  // covers 42..58
  plat::SetRotation(180);
  plat::DrawImage(image, 100, 50, 0);  // turned about its centre: blue on the left
  plat::SetRotation(0);
  plat::SetScale(1, 1);
  plat::SetColor(255, 255, 0);  // tint: red stays red, blue goes black
  plat::SetImageHandle(image, 0, 0);
  plat::DrawImage(image, 150, 50, 0);  // placed by its top-left corner now
  auto p = Grab();
  // Scaled by 2 about its centre the image spans 42..58: red at the top-left (43, 43), blue at
  // (57, 57), black just outside on either side.
  EXPECT_EQ(At(p, 43, 43), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(p, 57, 57), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(p, 41, 50), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 59, 50), (Rgb{0, 0, 0}));
  // Turned 180 at x 100 the halves swap: blue at 93, red at 107.
  EXPECT_EQ(At(p, 93, 50), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(p, 107, 50), (Rgb{255, 0, 0}));
  // With the handle at the top-left corner the image covers 150..158; the red half ends at 154, so
  // 151 is red, 156 is blue tinted to black and 149 lies outside.
  EXPECT_EQ(At(p, 151, 51), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(p, 156, 51), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 149, 51), (Rgb{0, 0, 0}));
}

// A PNG without an alpha channel, as the masked flag expects.
std::string WriteRgbPng(const std::filesystem::path& folder, const plat::common::Picture& p) {
  std::vector<std::uint8_t> rgb;
  // Copies the first three bytes of each four, dropping alpha.
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) rgb.insert(rgb.end(), &p.rgba[i], &p.rgba[i] + 3);
  png_image image;
  // libpng's simplified API takes a zeroed png_image with only version, size and format filled in.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = unsigned(p.width);
  image.height = unsigned(p.height);
  image.format = PNG_FORMAT_RGB;
  std::string file = (folder / "rgb.png").string();
  // A row stride of 0 lets libpng take the stride from the width and format.
  EXPECT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr));
  return file;
}

TEST_F(Drawing, AnimationStripsMaskedBlackAndFailingShortSheets) {
  // Two 4x4 cells side by side: black with a white pixel, then white.
  auto sheet = Filled(8, 4, {0, 0, 0, 255}, false);
  Paint(sheet, 0, 0, {255, 255, 255, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) Paint(sheet, x, y, {255, 255, 255, 255});
  std::string file = WriteRgbPng(folder_, sheet);
  // Both calls ask for cells beyond the two 4x4 cells of the 8x4 sheet and return 0.
  EXPECT_EQ(plat::LoadAnimImage(file, 4, 4, 0, 3, 0), 0);
  EXPECT_EQ(plat::LoadAnimImage(file, 4, 4, 1, 2, 0), 0);
  int masked = plat::LoadAnimImage(file, 4, 4, 0, 2, plat::kImageMasked);
  int plain = plat::LoadAnimImage(file, 4, 4, 0, 2, 0);
  ASSERT_NE(masked, 0);
  ASSERT_NE(plain, 0);
  EXPECT_EQ(plat::ImageFrames(masked), 2);

  Backdrop();
  plat::SetBlend(BlendMode::Alpha);
  plat::SetColor(255, 255, 255);
  plat::DrawImage(masked, 10, 10, 0);
  plat::DrawImage(plain, 30, 10, 0);
  plat::DrawImage(masked, 50, 10, 1);
  auto p = Grab();
  // Drawn by their top-left corners: frame 0 has its white pixel at (10, 10); masked, its black
  // shows the grey backdrop, plain it stays black at (32, 12); frame 1 is white throughout.
  EXPECT_EQ(At(p, 10, 10), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(p, 12, 12), (Rgb{100, 100, 100}));  // black made transparent
  EXPECT_EQ(At(p, 32, 12), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 52, 12), (Rgb{255, 255, 255}));
}

TEST_F(Drawing, VirtualResolutionMapsDesignUnitsOntoTheDisplay) {
  plat::SetVirtualResolution(400, 300);
  plat::SetBlend(BlendMode::Solid);
  plat::SetColor(0, 0, 255);
  plat::DrawRect(100, 100, 100, 100);  // real pixels 50..100 by 50..100
  auto p = Grab();
  // The grab stays at the display's real width; only drawing coordinates are scaled.
  EXPECT_EQ(p.width, kWidth);
  EXPECT_EQ(At(p, 51, 51), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(p, 99, 99), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(p, 101, 75), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(p, 49, 75), (Rgb{0, 0, 0}));
}

TEST_F(Drawing, KeptPictureSurvivesPresentAndGrabsAreOpaqueTopToBottom) {
  plat::SetBlend(BlendMode::Alpha);
  plat::SetColor(255, 0, 0);
  plat::SetAlpha(0.5f);
  plat::DrawRect(0, 0, kWidth, 10);
  // KeepFrame before each Present keeps the drawn picture through both presents, so the stripe is
  // still there at the grab.
  plat::KeepFrame();
  plat::Present(0);
  plat::KeepFrame();
  plat::Present(-1);
  auto p = Grab();
  // Half-alpha red over black comes out as 128, about 255 * 0.5.
  EXPECT_EQ(At(p, 5, 5), (Rgb{128, 0, 0}));
  EXPECT_EQ(At(p, 5, kHeight - 5), (Rgb{0, 0, 0}));
  // Every fourth byte is alpha; the grab is fully opaque even where half-transparent red was
  // drawn.
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 255);
}

TEST_F(Drawing, GrabbedImageShowsTheFramebufferRegion) {
  plat::SetVirtualResolution(400, 300);
  plat::SetBlend(BlendMode::Solid);
  plat::SetColor(0, 255, 0);
  plat::DrawRect(20, 20, 20, 20);  // real pixels 10..20
  int image = plat::CreateImage(20, 20, 1, 8);
  ASSERT_NE(image, 0);
  plat::GrabImage(image, 20, 20);  // design units: from real pixel (10, 10)
  plat::Cls();
  plat::SetVirtualResolution(kWidth, kHeight);
  plat::DrawImage(image, 100, 100, 0);  // handle at the corner: pixels 100..120
  auto p = Grab();
  // Grabbing 20x20 from real (10, 10) takes real pixels 10..30, of which only 10..20 are green, so
  // drawn at 100 at 1:1 the green covers 100..110 and (111, 111) is black.
  EXPECT_EQ(At(p, 101, 101), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(p, 109, 109), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(p, 111, 111), (Rgb{0, 0, 0}));
  plat::FreeImage(image);
  EXPECT_EQ(plat::ImageWidth(image), 0);
}

// Every piece of drawing state is changed before the close; after reopening each reads back its
// default, the virtual size follows the new 640x480 display, and the image made before the close
// still has its width.
TEST_F(Drawing, NewDisplayStartsInTheDefaultStateAndKeepsImages) {
  int image = plat::CreateImage(4, 4, 1, 0);
  plat::SetColor(1, 2, 3);
  plat::SetAlpha(0.25f);
  plat::SetBlend(BlendMode::Light);
  plat::SetRotation(33);
  plat::SetScale(2, 5);
  plat::SetVirtualResolution(1280, 960);
  plat::CloseDisplay();
  EXPECT_FALSE(plat::DisplayOpen());
  ASSERT_TRUE(plat::OpenDisplay(640, 480, 0, 60, 0));
  int r, g, b;
  plat::GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 255, 255}));
  EXPECT_EQ(plat::GetAlpha(), 1.0f);
  EXPECT_EQ(plat::GetBlend(), BlendMode::Mask);
  EXPECT_EQ(plat::GetRotation(), 0.0f);
  float sx, sy;
  plat::GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
  EXPECT_EQ(plat::GetImageFont(), 0);
  EXPECT_EQ(plat::VirtualWidth(), 640.0f);
  EXPECT_EQ(plat::VirtualHeight(), 480.0f);
  EXPECT_EQ(plat::DisplayWidth(), 640);
  EXPECT_EQ(plat::ImageWidth(image), 4);
  auto p = Grab();
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 480);
}

}  // namespace
