/*
 * Tests the engine's drawing wrappers against the headless recorder: text alignment, the colour,
 * blend and scale setters, ResetDraw, image placement, per-layer draw budgets, skipped passes and
 * the two glow routines. Each draw is read back as a recorded call. DrawCount and DrawMax give the
 * per-layer count and cap, and CLS3d resets the counts each pass. The glow cases run once for
 * GlowImg and once for GlowImage with the same expectations.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "tests/support/frame_fixture.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;
using plat::BlendMode;

class DrawRoutines : public FrameTest {
 protected:
  // A text of odd width, so halving it has a remainder to drop.
  static std::string OddText() {
    // Returns the first candidate whose built-in width is odd, so the centring cases show how the
    // odd pixel is dropped.
    for (const char* t : {"Zibbo", "Rattlebang", "Hit F12", "a", "ab", "abc", "W", "Wm", "iii"})
      if (plat::TextWidth(t) % 2 == 1) return t;
    ADD_FAILURE() << "no odd-width text in the built-in font";
    return "";
  }
};

TEST_F(DrawRoutines, TextAlignsOnUnscaledMetrics) {
  const std::string txt = OddText();
  const int w = plat::TextWidth(txt), h = plat::TextHeight(txt);
  struct Case {
    int x, y, ax, ay;
    float scale;
    float wantX, wantY;
  } cases[] = {
      {100, 200, AlignStart, AlignStart, 1, 100, 200},
      {100, 200, AlignCentre, AlignStart, 1, float(100 - (w - 1) / 2), 200},
      {100, 200, AlignEnd, AlignEnd, 1, float(100 - w), float(200 - h)},
      {100, 200, AlignStart, AlignCentre, 1, 100, float(200 - h / 2)},
      // scaled text still starts half its unscaled width to the left
      {640, 480, AlignCentre, AlignCentre, 2, float(640 - (w - 1) / 2), float(480 - h / 2)},
      {100, 200, 5, -1, 1, 100, 200},
  };
  // Alignments outside the three named ones, such as 5 and -1, place the text as AlignStart does.
  for (const Case& c : cases) {
    hl::ClearRecorded();
    SetSize(c.scale);
    // With a width of 37, a centred text at x 100 starts at 100 - 18 = 82, the half width rounded
    // down.
    Text(c.x, c.y, txt, c.ax, c.ay);
    const auto texts = Calls(CallKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, c.wantX) << c.ax << "," << c.ay << " at scale " << c.scale;
    EXPECT_EQ(texts[0].y, c.wantY) << c.ax << "," << c.ay << " at scale " << c.scale;
    EXPECT_EQ(texts[0].text, txt);
  }
}

TEST_F(DrawRoutines, SetSizeAloneScalesBothAxes) {
  float sx, sy;
  SetSize(2);
  plat::GetScale(sx, sy);
  EXPECT_EQ(sx, 2);
  EXPECT_EQ(sy, 2);
  SetSize(2, 0.5f);
  plat::GetScale(sx, sy);
  EXPECT_EQ(sx, 2);
  EXPECT_EQ(sy, 0.5f);
}

TEST_F(DrawRoutines, SetColClampsTruncatesAndKeepsALeftOutAlpha) {
  plat::SetAlpha(0.4f);
  // 300 clamps to 255, -5 to 0 and 127.9 truncates to 127, and leaving out alpha keeps the 0.4 set
  // before.
  SetCol(300, -5, 127.9f);
  int r, g, b;
  plat::GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 127);
  EXPECT_FLOAT_EQ(plat::GetAlpha(), 0.4f);

  struct Case {
    float given, want;
  } alphas[] = {{1.5f, 1}, {-1, 0}, {0.25f, 0.25f}};
  for (const Case& c : alphas) {
    SetCol(1, 2, 3, c.given);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), c.want) << c.given;
  }
}

TEST_F(DrawRoutines, BlendMapsTheEngineNumbersAndIgnoresOthers) {
  struct Case {
    int number;
    BlendMode want;
  } cases[] = {{BlendSolid, BlendMode::Solid}, {BlendAlpha, BlendMode::Alpha}, {BlendShade, BlendMode::Shade},
               {BlendLight, BlendMode::Light}, {4, BlendMode::Light},         {-1, BlendMode::Light}};
  // 4 and -1 leave the blend as the case before set it, Light, so unknown numbers change nothing.
  for (const Case& c : cases) {
    Blend(c.number);
    EXPECT_EQ(plat::GetBlend(), c.want) << c.number;
  }
}

TEST_F(DrawRoutines, ResetDrawRestoresTheDefaultState) {
  plat::SetRotation(30);
  plat::SetScale(3, 4);
  plat::SetColor(1, 2, 3);
  plat::SetAlpha(0.2f);
  plat::SetBlend(BlendMode::Shade);
  ResetDraw();
  float sx, sy;
  int r, g, b;
  plat::GetScale(sx, sy);
  plat::GetColor(r, g, b);
  EXPECT_EQ(plat::GetRotation(), 0);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
  // All three channels at 255, that is white.
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(plat::GetAlpha(), 1);
  EXPECT_EQ(plat::GetBlend(), BlendMode::Alpha);
}

TEST_F(DrawRoutines, ImagesArePlacedByTheirTopLeftCorner) {
  // Even with AutoMidHandle on, drawimg treats x,y as the top-left corner: 16 pixels at scale 1.5
  // span 24, so the call lands at 100 + 12 = 112, and 24 by 8 at scale 2 by 0.5 lands at 100 + 24,
  // 200 + 2.
  plat::AutoMidHandle(true);
  struct Case {
    int w, h;
    float sx, sy;
    float wantX, wantY;
  } cases[] = {
      {16, 16, 1.5f, 1.5f, 112, 212},  // covers 100..124 by 200..224
      {16, 16, 1, 1, 108, 208},
      {24, 8, 2, 0.5f, 124, 202},
  };
  for (const Case& c : cases) {
    const int image = plat::CreateImage(c.w, c.h, 1, 0);
    hl::ClearRecorded();
    plat::SetScale(c.sx, c.sy);
    drawimg(image, 100, 200, 0, LayerMain);
    const auto images = Calls(CallKind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].x, c.wantX) << c.w << "x" << c.h;
    EXPECT_EQ(images[0].y, c.wantY) << c.w << "x" << c.h;
  }
}

TEST_F(DrawRoutines, BudgetsCapEachLayerUntilTheNextPass) {
  const int image = Square();
  DrawMax[LayerMain] = 3;
  // The fourth draw goes over the budget of 3 and is neither drawn nor counted.
  for (int i = 0; i < 4; ++i) drawimg(image, 0, 0, 0, LayerMain);
  EXPECT_EQ(Calls(CallKind::Image).size(), 3u);
  EXPECT_EQ(DrawCount[LayerMain], 3);

  // A clearing pass zeroes the counts, so the same budget allows three draws again.
  CLS3d(1);
  EXPECT_EQ(DrawCount[LayerMain], 0);
  hl::ClearRecorded();
  for (int i = 0; i < 4; ++i) drawimg(image, 0, 0, 0, LayerMain);
  EXPECT_EQ(Calls(CallKind::Image).size(), 3u);

  struct Blocked {
    int layer, budget;
  } blocked[] = {{LayerParticles, 0}, {LayerGlow, -5}, {20, 100}, {-1, 100}};
  for (const Blocked& c : blocked) {
    // Budgets are written only for layers 0 to 19, yet layers 20 and -1 are still passed to
    // drawimg and must draw nothing.
    if (c.layer >= 0 && c.layer < 20) DrawMax[c.layer] = c.budget;
    hl::ClearRecorded();
    drawimg(image, 0, 0, 0, c.layer);
    EXPECT_TRUE(Calls(CallKind::Image).empty()) << "layer " << c.layer;
  }
  // Blocked draws are not counted.
  EXPECT_EQ(DrawCount[LayerParticles], 0);
  EXPECT_EQ(DrawCount[LayerGlow], 0);
}

TEST_F(DrawRoutines, MissingImageCountsButDrawsNothing) {
  DrawMax[LayerMain] = 2;
  // Image 0 is counted against the layer's budget yet records no image call.
  drawimg(0, 10, 10, 0, LayerMain);
  EXPECT_EQ(DrawCount[LayerMain], 1);
  EXPECT_TRUE(Calls(CallKind::Image).empty());
}

TEST_F(DrawRoutines, SkippedPassesDrawNoImagesButStillText) {
  const int image = Square();
  struct Case {
    int frameskip, skipDraw;
    bool drawn;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
  // Images are skipped only when frameskip is on and SkipDraw is set. drawimg draws one image and
  // each glow routine two, so a drawn pass records 5 images, 3 on the main layer and 2 on the glow
  // layer, and text is drawn either way.
  for (const Case& c : cases) {
    Options[OptFrameskip] = c.frameskip;
    SkipDraw = c.skipDraw;
    CLS3d(1);
    hl::ClearRecorded();
    drawimg(image, 0, 0, 0, LayerMain);
    GlowImg(image, 0, 0, 0, 0, 1.1f, 0.8f);
    GlowImage(image, 0, 0, 0, 0, 1.1f, 0.8f);
    Text(0, 0, "always");
    EXPECT_EQ(DrawnFrame(), c.drawn);
    EXPECT_EQ(Calls(CallKind::Image).size(), c.drawn ? 5u : 0u) << c.frameskip << "," << c.skipDraw;
    EXPECT_EQ(DrawCount[LayerMain], c.drawn ? 3 : 0);
    EXPECT_EQ(DrawCount[LayerGlow], c.drawn ? 2 : 0);
    EXPECT_EQ(Calls(CallKind::Text).size(), 1u);
  }
}

using GlowRoutine = void (*)(int, int, int, int, int, float, float);

class Glow : public DrawRoutines, public ::testing::WithParamInterface<GlowRoutine> {};

TEST_P(Glow, DrawsAnAdditivePassAndLeavesTheStateAsFound) {
  const int image = Square(2);
  plat::SetScale(1.5f, 1.5f);
  plat::SetAlpha(0.5f);
  plat::SetColor(10, 20, 30);
  plat::SetBlend(BlendMode::Mask);  // not one Blend can select
  // The glow is drawn at scale 1.5 × 1.1 = 1.65 and alpha 0.5 × 0.8 = 0.4 with additive light,
  // keeping the colour; scale, alpha and the Mask blend are then put back as they were.
  GetParam()(image, 100, 200, 1, 0, 1.1f, 0.8f);

  const auto images = Calls(CallKind::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].image, image);
  EXPECT_EQ(images[0].frame, 1);
  EXPECT_EQ(images[0].x, 112);
  EXPECT_EQ(images[0].y, 212);
  EXPECT_FLOAT_EQ(images[0].sx, 1.5f);
  EXPECT_FLOAT_EQ(images[0].alpha, 0.5f);
  EXPECT_EQ(images[0].blend, BlendMode::Mask);

  EXPECT_EQ(images[1].image, image);
  EXPECT_EQ(images[1].frame, 1);
  EXPECT_EQ(images[1].x, 112);  // centred on the main image
  EXPECT_EQ(images[1].y, 212);
  EXPECT_FLOAT_EQ(images[1].sx, 1.65f);
  EXPECT_FLOAT_EQ(images[1].sy, 1.65f);
  EXPECT_FLOAT_EQ(images[1].alpha, 0.4f);
  EXPECT_EQ(images[1].blend, BlendMode::Light);
  EXPECT_EQ(images[1].r, 10);
  EXPECT_EQ(DrawCount[LayerMain], 1);
  EXPECT_EQ(DrawCount[LayerGlow], 1);

  float sx, sy;
  plat::GetScale(sx, sy);
  EXPECT_EQ(sx, 1.5f);
  EXPECT_EQ(sy, 1.5f);
  EXPECT_EQ(plat::GetAlpha(), 0.5f);
  EXPECT_EQ(plat::GetBlend(), BlendMode::Mask);
}

TEST_P(Glow, GlowImageIsPlacedByTheMainImage) {
  const int image = Square();
  plat::AutoMidHandle(true);
  const int glow = plat::CreateImage(32, 32, 1, 0);
  // A glow image of 0 draws the main image again; here the 32-pixel glow at scale 2 still lands at
  // the main image's 108,208 rather than offsetting by its own size.
  GetParam()(image, 100, 200, 0, glow, 2, 1);
  const auto images = Calls(CallKind::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].image, glow);
  EXPECT_EQ(images[1].x, 108);
  EXPECT_EQ(images[1].y, 208);
}

TEST_P(Glow, BudgetsAreTestedIndependently) {
  const int image = Square();
  struct Case {
    int mainBudget, glowBudget;
    float glowAlpha;
    std::size_t drawn;
    BlendMode firstBlend;
  } cases[] = {
      {0, 10, 1, 1, BlendMode::Light},  // the glow still comes
      {10, 0, 1, 1, BlendMode::Alpha},  // the main image still comes
      {10, 10, 0, 2, BlendMode::Alpha}, // an invisible glow still counts
  };
  for (const Case& c : cases) {
    // Clear the counts and the state for each case, so a previous case's budget use or blend does
    // not carry over.
    CLS3d(1);
    ResetDraw();
    DrawMax[LayerMain] = c.mainBudget;
    DrawMax[LayerGlow] = c.glowBudget;
    hl::ClearRecorded();
    GetParam()(image, 0, 0, 0, 0, 1.1f, c.glowAlpha);
    const auto images = Calls(CallKind::Image);
    ASSERT_EQ(images.size(), c.drawn);
    EXPECT_EQ(images[0].blend, c.firstBlend);
    EXPECT_EQ(DrawCount[LayerMain], c.mainBudget > 0 ? 1 : 0);
    EXPECT_EQ(DrawCount[LayerGlow], c.glowBudget > 0 ? 1 : 0);
  }
}

// Names each instance after its routine by index, in the order the values are listed.
INSTANTIATE_TEST_SUITE_P(BothTwins, Glow, ::testing::Values(&GlowImg, &GlowImage),
                         [](const auto& info) { return std::string(info.index == 0 ? "GlowImg" : "GlowImage"); });

TEST_F(DrawRoutines, ClsZeroesLayersOneToTen) {
  for (int layer = 0; layer < 20; ++layer) DrawCount[layer] = 7;
  // CLS3d(0) zeroes the counts of layers 1 to 10 only and records no clear, while CLS3d(1) records
  // one.
  CLS3d(0);
  EXPECT_TRUE(Calls(CallKind::Cls).empty());
  EXPECT_EQ(DrawCount[0], 7);
  for (int layer = 1; layer <= 10; ++layer) EXPECT_EQ(DrawCount[layer], 0) << layer;
  EXPECT_EQ(DrawCount[11], 7);
  EXPECT_EQ(DrawCount[19], 7);
  CLS3d(1);
  EXPECT_EQ(Calls(CallKind::Cls).size(), 1u);
}

}  // namespace
