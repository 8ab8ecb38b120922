/*
 * Drives the comment overlay and the score popups through a frame fixture and a headless recorder.
 * Each Pass clears the recording, runs one drawing routine and keeps its rectangle and text calls.
 * The tests count passes to check where lines stack, how their colours change over a comment's
 * life, when a line is dropped, and how a popup rises, fades and follows the scrolled world. SetUp
 * loads a smooth 16-pixel face into Font[3], and both overlays are checked to draw with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/comments.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/settings.h"
#include "game/game_globals.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "tests/support/frame_fixture.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;

constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class CommentLines : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Font[3] = plat::LoadImageFont(kFace, 16, plat::kFontSmooth);
    ASSERT_NE(Font[3], 0);
  }
  // Runs one overlay pass and returns its rectangles and texts.
  void Pass() {
    hl::ClearRecorded();
    DrawComments();
    rects = Calls(CallKind::Rect);
    texts = Calls(CallKind::Text);
  }
  std::vector<hl::DrawCall> rects, texts;
};

TEST_F(CommentLines, StackUpwardsFromTheBottomLeft) {
  for (const char* line : {"oldest", "second", "third", "newest"}) AddComment(line, 1);
  Pass();
  ASSERT_EQ(texts.size(), 4u);
  ASSERT_EQ(rects.size(), 4u);
  // Lines step 14 pixels apart: the oldest sits lowest at 944 and each newer one 14 higher.
  const float ys[] = {944, 930, 916, 902};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].x, 0);
    EXPECT_EQ(texts[i].y, ys[i]);
    EXPECT_EQ(texts[i].font, Font[3]);
    EXPECT_EQ(texts[i].sx, 1);
    EXPECT_EQ(rects[i].x, 0);
    EXPECT_EQ(rects[i].y, ys[i]);
    // Select the same font before measuring, so the band's size is compared with the text as it
    // was drawn.
    plat::SetImageFont(Font[3]);
    EXPECT_EQ(rects[i].w, float(plat::TextWidth(texts[i].text)));
    EXPECT_EQ(rects[i].h, float(plat::TextHeight(texts[i].text)));
  }
  EXPECT_EQ(texts[0].text, "oldest");
  EXPECT_EQ(texts[3].text, "newest");
}

TEST_F(CommentLines, HighlightedForFiftyNinePassesThenWhiteOnBlackUntilTheHundredAndEightieth) {
  AddComment("Saved Screenshot", 1);
  struct Look {
    int r, g, b;
    float alpha;
  };
  const Look yellow{255, 255, 0, 0.7f}, blackBand{0, 0, 0, 0.7f}, blackText{0, 0, 0, 1}, white{255, 255, 255, 1};
  struct Case {
    int pass;
    Look band, text;
  } cases[] = {{1, yellow, blackText}, {59, yellow, blackText}, {60, blackBand, white}, {180, blackBand, white}};
  // pass carries over between cases, so the loop only adds passes and the cases must be in rising
  // order; the 180th pass still draws the line and also removes it.
  int pass = 0;
  for (const Case& c : cases) {
    while (pass < c.pass) {
      Pass();
      ++pass;
    }
    ASSERT_EQ(rects.size(), 1u) << c.pass;
    ASSERT_EQ(texts.size(), 1u) << c.pass;
    EXPECT_EQ(rects[0].r, c.band.r) << c.pass;
    EXPECT_EQ(rects[0].g, c.band.g) << c.pass;
    EXPECT_EQ(rects[0].b, c.band.b) << c.pass;
    EXPECT_FLOAT_EQ(rects[0].alpha, c.band.alpha) << c.pass;
    EXPECT_EQ(texts[0].r, c.text.r) << c.pass;
    EXPECT_EQ(texts[0].b, c.text.b) << c.pass;
    EXPECT_FLOAT_EQ(texts[0].alpha, c.text.alpha) << c.pass;
  }
  EXPECT_TRUE(comments.empty());
  Pass();
  EXPECT_TRUE(texts.empty());
}

TEST_F(CommentLines, NewerLinesMoveDownWhenAnOlderOneLeaves) {
  AddComment("first", 1);
  for (int i = 0; i < 100; ++i) Pass();
  AddComment("second", 1);
  Pass();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].y, 930);
  for (int i = 0; i < 79; ++i) Pass();  // the first line's 180th pass
  ASSERT_EQ(texts.size(), 2u);
  Pass();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "second");
  EXPECT_EQ(texts[0].y, 944);
  // The second line has now been through 1 + 79 + 1 = 81 passes.
  EXPECT_EQ(comments.front().tick, 81);
}

TEST_F(CommentLines, DisplaySetUpTellsWhenItCannotGoFullscreen) {
  // The only mode is 8 bits deep, which gives no fullscreen depth, so ChangeRes's warning shows up
  // as the bottom comment line at y 944.
  hl::SetDisplayModes({{1024, 768, 8, 60}});
  Options[OptWidth] = 1024;
  Options[OptHeight] = 768;
  Options[OptFullscreen] = 1;
  ChangeRes();
  // The engine test's passes have shown it since.
  bool shown = false;
  for (const hl::DrawCall& call : Calls(CallKind::Text))
    shown |= call.text == "Can't set to fullscreen in this resolution." && call.y == 944;
  EXPECT_TRUE(shown);
}

class ScorePopups : public CommentLines {
 protected:
  void Pass() {
    hl::ClearRecorded();
    DrawScores();
    texts = Calls(CallKind::Text);
  }
};

TEST_F(ScorePopups, RiseFadeAndScrollWithTheWorldForAHundredAndTwentyPasses) {
  // The popup's x of 500 less scrx of 100 puts the text centre at 400; its y of 300 rises to 270
  // by pass 120 while alpha falls as (120 - pass) / 120.
  scrx = 100;
  Gimme(7, 500, 300, 10, 200, 30);
  EXPECT_EQ(score, 7);
  ASSERT_EQ(scoreget.size(), 1u);
  plat::SetImageFont(Font[3]);
  const int w = plat::TextWidth("7"), h = plat::TextHeight("7");
  struct Case {
    int pass;
    int centreY;
    float alpha;
  } cases[] = {{1, 299, 119.f / 120}, {2, 299, 118.f / 120}, {4, 299, 116.f / 120}, {120, 270, 0}};
  int pass = 0;
  for (const Case& c : cases) {
    while (pass < c.pass) {
      Pass();
      ++pass;
    }
    ASSERT_EQ(texts.size(), 1u) << c.pass;
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].x, float(400 - w / 2)) << c.pass;
    EXPECT_EQ(texts[0].y, float(c.centreY - h / 2)) << c.pass;
    EXPECT_FLOAT_EQ(texts[0].alpha, c.alpha) << c.pass;
    EXPECT_EQ(texts[0].g, 200);
    EXPECT_EQ(texts[0].font, Font[3]);
  }
  EXPECT_TRUE(scoreget.empty());
  Pass();
  EXPECT_TRUE(texts.empty());
}

TEST_F(ScorePopups, NegativePointsLowerTheScore) {
  score = 20;
  // Gimme adds the points to score at once, before any pass, and the popup keeps the minus sign.
  Gimme(-5, 0, 0, 255, 0, 0);
  EXPECT_EQ(score, 15);
  Pass();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "-5");
}

TEST_F(ScorePopups, EmptyListStillSelectsTheFontAndResets) {
  plat::SetRotation(45);
  plat::SetScale(3, 3);
  plat::SetBlend(plat::BlendMode::Shade);
  // Even with no popups, DrawScores selects Font[3] and puts rotation, scale and blend back to
  // their defaults.
  Pass();
  float sx, sy;
  plat::GetScale(sx, sy);
  EXPECT_EQ(plat::GetImageFont(), Font[3]);
  EXPECT_EQ(plat::GetRotation(), 0);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(plat::GetBlend(), plat::BlendMode::Alpha);
}

}  // namespace
