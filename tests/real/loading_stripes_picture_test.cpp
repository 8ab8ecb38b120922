// The loading stripes, drawn only where they show, give the very picture of every stripe drawn
// whole and blended over the cleared screen, at each design screen on the window sizes that
// choose it.
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/loading_stripes.h"
#include "screen_fixture.h"

namespace {

class StripesPicture : public realtest::Screen {};

// Every stripe at full height, each turned about its top-left corner, the later over the earlier.
void WholeStripes(float redFrom) {
  ResetDraw();
  SetRot(-45);
  for (int fx = 0, k = 0; fx <= VorScrh; fx += 10, ++k) {
    const float blue = 50 + 0.5f * float(k + 1);
    SetCol(redFrom - blue, 0, blue);
    plat::DrawRect(-100, float(3 * fx), float(VorScrw + 1800), 30);
  }
}

int PixelsApart(const plat::common::Picture& a, const plat::common::Picture& b) {
  int apart = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    apart += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
  return apart;
}

TEST_F(StripesPicture, SameAsEveryStripeDrawnWhole) {
  struct Case {
    int windowW, windowH, designW, designH;
  };
  for (const Case& c : {Case{800, 600, 1280, 960}, Case{1024, 576, 1600, 900}, Case{1280, 800, 1440, 900}}) {
    SCOPED_TRACE(c.windowW);
    ASSERT_TRUE(plat::OpenDisplay(c.windowW, c.windowH, 0, 60, 0));
    VorScrw = c.designW;
    VorScrh = c.designH;
    plat::SetVirtualResolution(float(c.designW), float(c.designH));
    for (float redFrom : {0.f, 100.f}) {
      plat::Cls();
      WholeStripes(redFrom);
      const plat::common::Picture whole = Grab();
      plat::SetClsColor(255, 0, 255);  // anything the stripes leave uncovered shows
      plat::Cls();
      plat::SetClsColor(0, 0, 0);
      ResetDraw();
      DrawLoadingStripes(redFrom);
      const plat::common::Picture shown = Grab();
      ASSERT_EQ(whole.rgba.size(), shown.rgba.size());
      EXPECT_EQ(PixelsApart(whole, shown), 0) << "red from " << redFrom;
    }
  }
}

}  // namespace
