/*
 * Drives the title screen one pass at a time on the headless machine and checks what each pass
 * draws and how it reacts to keys. The fixture loads real faces into font slots 3, 5, 6 and 7 and
 * resets the globals the screen reads. It also clears the recorded calls before every pass, so
 * each check sees that pass alone. The tests cover placement through the 32-step slide-in, the
 * difficulty keys, the Space and Escape latches, the start-up wait, and one whole-program run in a
 * child process.
 */
#include "game/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "menus/options_panel.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loading_stripes_check.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;


// The n-th text call (from 0) recorded with this text, or nullptr.
const DrawCall* TextCall(const std::string& text, int nth = 0) {
  // nth is counted down only on matching calls, and the post-decrement makes nth 0 return the
  // first match and nth 1 the second.
  for (const DrawCall& c : hl::Recorded())
    if (c.kind == CallKind::Text && c.text == text && nth-- == 0) return &c;
  return nullptr;
}

class TitleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Real faces at distinct sizes, so each slot's handle and metrics are its own.
    const fs::path common = BuiltRuntimeFolder() / "Files" / "Common";
    const std::string main = (common / "SVBasicManual.ttf").string();
    const std::string second = (common / "Blue Highway.ttf").string();
    // Slots 5, 6 and 7 share a face at different sizes, so a recorded call's font handle alone
    // tells which slot drew it; ChosenLabels and ExpectItems rely on this.
    Font[3] = plat::LoadImageFont(main, 16, plat::kFontSmooth);
    Font[5] = plat::LoadImageFont(second, 96, plat::kFontSmooth);
    Font[6] = plat::LoadImageFont(second, 72, plat::kFontSmooth);
    Font[7] = plat::LoadImageFont(second, 32, plat::kFontSmooth);
    ASSERT_NE(Font[3], 0);
    ASSERT_NE(Font[7], 0);
    DebugMode = 0;
    InGame = 0;
    OptionScreen = 0;
    // Far enough up for the panel to count as closed; the Space tests show that -268 already lets
    // a game start.
    optin = -300;
    MouseInput = 0;
    GameMode = 1;
    InitGameTables();
    // A rhyme without lines: a game started here ends in its first pass.
    endhere = 1;
  }

  // One pass with nothing but this pass's calls recorded.
  bool Pass() {
    hl::ClearRecorded();
    // TitlePass returns true when the screen is to be left, as the Escape tests check.
    return TitlePass(state_);
  }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) Pass();
  }
  void SetDesign(int w, int h) {
    VorScrw = w;
    VorScrh = h;
  }
  // The labels of the difficulty list drawn in the larger face.
  static std::vector<std::string> ChosenLabels() {
    std::vector<std::string> chosen;
    for (const char* label : {"Easy", "Medium", "Hard"}) {
      const DrawCall* c = TextCall(label);
      if (c && c->font == Font[6]) chosen.push_back(label);
    }
    return chosen;
  }

  TitleState state_;
};

// ---------------------------------------------------------------- drawing

struct Design {
  int w, h;
};

class TitleItems : public TitleTest, public ::testing::WithParamInterface<Design> {};

struct Item {
  std::string text;
  int nth;  // which of the calls with this text
  int slot;
  int r, g, b;
  float alpha;
  int x, y;  // before alignment
  int alignX, alignY;
};

// The items as placed at slide step s, with Easy chosen.
std::vector<Item> ItemsAt(int w, int h, int s) {
  const std::string web = TitleWebLine;
  // away counts the steps left to 32, so every item using it reaches its resting place at s = 32.
  // With w = 1280 at s = 1, the two title words sit 775 left and right of 640, the prompt starts
  // at -992 and the first rhyme line at -890. At s = 32 both words meet at 640 and the prompt
  // reaches 0.
  const int away = 32 - s;
  // The line below the title appears twice, a black copy at w / 2 and a white one 2 pixels left,
  // and nth tells them apart.
  return {
      {"A Game by Wendlemar", 0, 7, 0, 0, 0, 0.8f, (w / 32) * s - 8, 236, AlignEnd, AlignCentre},
      {web, 0, 3, 0, 0, 0, 1, w / 2, h - s, AlignCentre, AlignStart},
      {web, 1, 3, 255, 255, 255, 1, w / 2 - 2, h - s, AlignCentre, AlignStart},
      {"Hit [Tab] for menu", 0, 3, 255, 255, 255, 1, 4, 4, AlignStart, AlignStart},
      {"Press Space To Begin", 0, 7, 0, 0, 0, 1, -away * 32, 236, AlignStart, AlignCentre},
      {"Zibbo", 0, 5, 255, 255, 255, 1, w / 2 - (800 - 25 * s), 70, AlignCentre, AlignCentre},
      {"Rattlebang", 0, 6, 255, 255, 255, 1, w / 2 + (800 - 25 * s), 140, AlignCentre, AlignCentre},
      {"This game requires typing,", 0, 7, 255, 255, 255, 1, 40 - 30 * away, 300, AlignStart, AlignStart},
      {"so type nice and fast.", 0, 7, 255, 255, 255, 1, 40 - 26 * away, 330, AlignStart, AlignStart},
      {"The quicker you're typing,", 0, 7, 255, 255, 255, 1, 40 - 22 * away, 360, AlignStart, AlignStart},
      {"the longer it lasts.", 0, 7, 255, 255, 255, 1, 40 - 18 * away, 390, AlignStart, AlignStart},
      {"Easy", 0, 6, 255, 255, 255, 1, 40 - 10 * away, 510, AlignStart, AlignCentre},
      {"Medium", 0, 7, 150, 150, 150, 1, 40 - 10 * away, 540, AlignStart, AlignCentre},
      {"Hard", 0, 7, 150, 150, 150, 1, 40 - 10 * away, 570, AlignStart, AlignCentre},
  };
}

// Turns a placement point into the left or top edge that a text call records: centred text 100
// wide at 640 starts at 590, and end-aligned text 30 wide at 1272 starts at 1242.
int Aligned(int at, int size, int align) {
  if (align == AlignCentre) return at - size / 2;
  if (align == AlignEnd) return at - size;
  return at;
}

// Sizes are read back from the recorded call, so only the placement rule is fixed, whatever the
// faces' metrics are.
void ExpectItems(int w, int h, int s) {
  for (const Item& item : ItemsAt(w, h, s)) {
    SCOPED_TRACE(item.text + " at s = " + std::to_string(s));
    const DrawCall* c = TextCall(item.text, item.nth);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->font, Font[item.slot]);
    EXPECT_EQ(c->x, float(Aligned(item.x, int(c->w), item.alignX)));
    EXPECT_EQ(c->y, float(Aligned(item.y, int(c->h), item.alignY)));
    EXPECT_EQ((std::vector<int>{c->r, c->g, c->b}), (std::vector<int>{item.r, item.g, item.b}));
    EXPECT_FLOAT_EQ(c->alpha, item.alpha);
    EXPECT_EQ(c->rotation, 0.f);
    EXPECT_EQ(c->sx, 1.f);
    EXPECT_EQ(c->blend, plat::BlendMode::Alpha);
  }
  // The bar, white at 0.8, grows from the left edge.
  int bars = 0;
  // The bar is the only unrotated rectangle at y 220, because the loading stripes are rotated by
  // -45. Its width (w / 32) * s at s = 32 is 1280, 1600 or 1440 for the three design widths.
  for (const DrawCall& c : hl::Recorded())
    if (c.kind == CallKind::Rect && c.rotation == 0 && c.y == 220) {
      ++bars;
      EXPECT_EQ(c.x, 0.f);
      EXPECT_EQ(c.w, float((w / 32) * s));
      EXPECT_EQ(c.h, 32.f);
      EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{255, 255, 255}));
      EXPECT_FLOAT_EQ(c.alpha, 0.8f);
    }
  EXPECT_EQ(bars, 1);
}

TEST_P(TitleItems, PlacesEveryItemAtTheFirstAndTheLastSlideStep) {
  SetDesign(GetParam().w, GetParam().h);
  // The first pass moves the slide from 0 to 1; 31 more reach 32, where it stays.
  Pass();
  EXPECT_EQ(state_.TitleSlide, 1);
  ExpectItems(GetParam().w, GetParam().h, 1);
  Passes(31);
  EXPECT_EQ(state_.TitleSlide, 32);
  ExpectItems(GetParam().w, GetParam().h, 32);
  Pass();  // settled: nothing moves any more
  EXPECT_EQ(state_.TitleSlide, 32);
  ExpectItems(GetParam().w, GetParam().h, 32);
}

INSTANTIATE_TEST_SUITE_P(DesignWidths, TitleItems,
                         ::testing::Values(Design{1280, 960}, Design{1600, 900}, Design{1440, 900}),
                         [](const auto& info) { return std::to_string(info.param.w); });

TEST_F(TitleTest, SettledBarSpansTheScreenAndTheCreditEndsInsideIt) {
  SetDesign(1280, 960);
  Passes(32);
  const DrawCall* credit = TextCall("A Game by Wendlemar");
  ASSERT_NE(credit, nullptr);
  // At rest the bar is (1280 / 32) * 32 = 1280 wide, and the end-aligned credit stops 8 short of
  // that, at 1272.
  EXPECT_EQ(credit->x + credit->w, 1272.f);
}

TEST_F(TitleTest, StripesByDesignHeight) {
  for (auto [w, h] : {std::pair{1280, 960}, std::pair{1600, 900}, std::pair{1440, 900}}) {
    SCOPED_TRACE(w);
    SetDesign(w, h);
    Pass();
    std::vector<DrawCall> stripes;
    for (const DrawCall& c : hl::Recorded())
      if (c.kind == CallKind::Rect && c.rotation == -45.f) stripes.push_back(c);
    ExpectLoadingStripes(stripes, w);
    // The pass starts with a cleared screen, before the stripes.
    EXPECT_EQ(hl::Recorded().front().kind, CallKind::Cls);
  }
}

// ---------------------------------------------------------------- difficulty

TEST_F(TitleTest, DifficultyKeysMoveOneStepAPassAndWrap) {
  // from and to are GameMode values 1 to 3, and ups and downs are taps made before one pass. A
  // pass moves at most one step, wraps between 1 and 3, and an Up cancels a Down.
  struct Case {
    int from, ups, downs, to;
    bool panelOpen;
  } cases[] = {
      {2, 3, 0, 1, false},  // three presses between two passes: one step
      {1, 1, 0, 3, false},  // Up on Easy gives Hard
      {3, 0, 1, 1, false},  // Down on Hard gives Easy
      {1, 0, 2, 2, false},  // Down twice: one step
      {2, 1, 1, 2, false},  // Up and Down in the same pass cancel
      {1, 1, 0, 3, true},   // the panel open does not stop them
      {2, 0, 1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " up " + std::to_string(c.ups) + " down " +
                 std::to_string(c.downs) + (c.panelOpen ? " panel open" : ""));
    GameMode = c.from;
    OptionScreen = c.panelOpen ? 1 : 0;
    // optin 20 with OptionScreen set stands for the panel fully out.
    optin = c.panelOpen ? 20 : -300;
    for (int i = 0; i < c.ups; ++i) hl::TapKey(plat::KeyArrowUp);
    for (int i = 0; i < c.downs; ++i) hl::TapKey(plat::KeyArrowDown);
    Pass();
    EXPECT_EQ(GameMode, c.to);
    // Nothing is left over for the panel's resolution button.
    EXPECT_EQ(plat::KeyHit(plat::KeyArrowUp), 0);
    EXPECT_EQ(plat::KeyHit(plat::KeyArrowDown), 0);
    // A second pass with no new taps must not move again, so the taps were used up and not left
    // pending.
    Pass();
    EXPECT_EQ(GameMode, c.to);
    const char* labels[] = {"Easy", "Medium", "Hard"};
    EXPECT_EQ(ChosenLabels(), std::vector<std::string>{labels[c.to - 1]});
  }
}

// Up is taken as a press, not as a held key: five passes with it down move from Medium only to
// Easy.
TEST_F(TitleTest, HoldingUpMovesOneStep) {
  GameMode = 2;
  hl::SetKeyDown(plat::KeyArrowUp, true);
  Passes(5);
  EXPECT_EQ(GameMode, 1);
}

// ---------------------------------------------------------------- Space

class SpaceRule : public TitleTest {
 protected:
  // A game was started in the last pass: the slide-in begins again.
  bool Started() const { return state_.TitleSlide == 0; }
};

// With Space down from start-up, the first pass only samples it and the second starts a game.
// endhere ends that game at once, so InGame is back to 0.
TEST_F(SpaceRule, HeldFromStartUpStartsInTheSecondPass) {
  hl::SetKeyDown(plat::KeySpace, true);
  Pass();
  EXPECT_FALSE(Started());
  Pass();
  EXPECT_TRUE(Started());
  EXPECT_EQ(InGame, 0);
  // The pointer goes just outside the bottom-right corner of the 800 x 600 display.
  EXPECT_FLOAT_EQ(plat::VirtualMouseX(), 801.f * 1280 / 800);
  EXPECT_FLOAT_EQ(plat::VirtualMouseY(), 601.f * 960 / 600);
  // The rest of that pass is drawn from the slide-in start.
  const DrawCall* word = TextCall("Zibbo");
  ASSERT_NE(word, nullptr);
  // At slide step 0 the word is offset the full 800 from the centre 640, and its left edge is
  // taken back by half its width.
  EXPECT_EQ(word->x, float(640 - 800 - int(word->w) / 2));
  Pass();
  EXPECT_EQ(state_.TitleSlide, 1);
}

TEST_F(SpaceRule, StillHeldAfterAGameNeedsAReleaseAndANewPress) {
  hl::SetKeyDown(plat::KeySpace, true);
  Passes(2);
  ASSERT_TRUE(Started());
  // Space is still down, yet five passes only slide from 1 to 5. As at start-up, the start comes
  // in the pass after the one that samples the new press.
  Passes(5);
  EXPECT_EQ(state_.TitleSlide, 5);
  hl::SetKeyDown(plat::KeySpace, false);
  Pass();  // sampled released: the latch opens
  hl::SetKeyDown(plat::KeySpace, true);
  Pass();  // sampled held
  EXPECT_FALSE(Started());
  Pass();
  EXPECT_TRUE(Started());
}

TEST_F(SpaceRule, ATapBetweenSamplesIsNotSeen) {
  // The tap presses and releases before any pass samples Space, so the slide runs 1, 2, 3
  // undisturbed.
  hl::TapKey(plat::KeySpace);
  Passes(3);
  EXPECT_EQ(state_.TitleSlide, 3);
}

TEST_F(SpaceRule, PanelOutStartsNothingUntilItHasAlmostLeft) {
  hl::SetKeyDown(plat::KeySpace, true);
  OptionScreen = 1;
  optin = 20;
  Passes(3);
  EXPECT_EQ(state_.TitleSlide, 3);
  // -236 still counts as out, so Space starts nothing; -268 is far enough up to start.
  optin = -236;  // on its way up, still out
  Pass();
  EXPECT_EQ(state_.TitleSlide, 4);
  optin = -268;
  Pass();
  EXPECT_TRUE(Started());
}

TEST_F(SpaceRule, MousePlayHasNoPromptAndNoStart) {
  // With mouse play the prompt is not drawn and held Space never starts a game.
  MouseInput = 1;
  hl::SetKeyDown(plat::KeySpace, true);
  Passes(3);
  EXPECT_EQ(state_.TitleSlide, 3);
  EXPECT_EQ(TextCall("Press Space To Begin"), nullptr);
}

// ---------------------------------------------------------------- Escape

TEST_F(TitleTest, EscapeOnTheFirstPassLeaves) {
  hl::SetKeyDown(plat::KeyEscape, true);
  EXPECT_TRUE(Pass());
}

TEST_F(TitleTest, EscapeWithThePanelOpenLeaves) {
  OptionScreen = 1;
  optin = 20;
  Passes(3);
  hl::SetKeyDown(plat::KeyEscape, true);
  EXPECT_TRUE(Pass());
}

TEST_F(TitleTest, EscapeStillHeldAfterAGameNeedsAReleaseAndANewPress) {
  hl::SetKeyDown(plat::KeySpace, true);
  // The first pass only samples Space; the second starts the game and returns false even though
  // Escape is down by the time it is checked.
  EXPECT_FALSE(Pass());
  // Pressed during the game's closing pause: seen at the check after fps, with the latch set.
  hl::At(plat::Millisecs() + 500, [] { hl::SetKeyDown(plat::KeyEscape, true); });
  EXPECT_FALSE(Pass());
  ASSERT_TRUE(plat::KeyDown(plat::KeyEscape));
  ASSERT_EQ(state_.TitleSlide, 0);
  // Escape still held is ignored: the screen leaves only after one pass sees it up and a later one
  // sees it down.
  EXPECT_FALSE(Pass());
  hl::SetKeyDown(plat::KeyEscape, false);
  EXPECT_FALSE(Pass());
  hl::SetKeyDown(plat::KeyEscape, true);
  EXPECT_TRUE(Pass());
}

// ---------------------------------------------------------------- start-up wait

TEST_F(TitleTest, StartUpWaitEndsAtTheDeadlineWithoutDrawing) {
  // The clock is at 300 and the deadline at 2500, so WaitForSplash must move the clock to exactly
  // 2500 without recording drawing or presenting a frame.
  hl::AdvanceClock(300);
  SplashDeadline = 2500;
  const int presents = hl::PresentCount();
  WaitForSplash();
  EXPECT_EQ(plat::Millisecs(), 2500);
  EXPECT_TRUE(hl::Recorded().empty());
  EXPECT_EQ(hl::PresentCount(), presents);
}

TEST_F(TitleTest, NoStartUpWaitWhenSetUpTookLonger) {
  // Already 1500 past the deadline, the clock is left at 4000.
  hl::AdvanceClock(4000);
  SplashDeadline = 2500;
  WaitForSplash();
  EXPECT_EQ(plat::Millisecs(), 4000);
}

// ---------------------------------------------------------------- whole program

TEST(TitleProgram, EscapeHeldFromStartUpEndsAfterOneTitlePass) {
  TempFolder folder;
  CopyRuntimeFiles(folder.path());
  // The real entry runs in a child process in a scratch copy of the built files, with Escape held
  // before start-up.
  const int code = RunProgram(folder.path(), [] { hl::SetKeyDown(plat::KeyEscape, true); });
  EXPECT_EQ(code, 0);
  const std::string drawing = ReadWholeFile(folder.path() / "drawing.txt");
  int passes = 0;
  // The menu hint is drawn once per title pass. at steps past each match so the next find does not
  // return it again.
  for (std::size_t at = 0; (at = drawing.find("\"Hit [Tab] for menu\"", at)) != std::string::npos; ++at)
    ++passes;
  EXPECT_EQ(passes, 1);
  // The log must end with the closing line and show loading finished before closing began.
  const auto log = SplitCrLf(ReadWholeFile(folder.path() / "Files" / "Debug.txt"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Play again, soon!!");
  const auto finished = std::find(log.begin(), log.end(), "Finished Loading");
  const auto closing = std::find(log.begin(), log.end(), "Closing Up");
  EXPECT_NE(finished, log.end());
  EXPECT_LT(finished, closing);
}

}  // namespace
