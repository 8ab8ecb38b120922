/*
 * Runs the results chart's Graph pass on the headless back-end and checks the draw calls it
 * records: table rows, the detail box, dots and links, the thank-you panel, scrolling, pinning and
 * pruning. Each test fills the global Highscores history newest first through Add, puts the mouse
 * in the globals mx and my, then calls Pass, which clears the recorder before one Graph call, so
 * every check reads only that pass's calls. SetUp resets the fonts, the icon sheet, the scroll and
 * the pin. The expected places assume the 1280 x 960 design unless a test sets VorScrw and
 * VorScrh.
 */
#include "results/results_chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/shared_assets.h"
#include "game/game_globals.h"
#include "game/title_screen.h"
#include "menus/options_panel.h"
#include "game/game_tables.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "results/results_file.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;

// Settled at 1280 x 960: the panel's left edge and the chart's base line.
constexpr int P = 952, B = 950;
// The history counts back from this fixed stamp; the box shows it as the date checked in
// NamesAndScoresInTableAndBox.
constexpr long long Today = 64611518400LL;

class ResultsChart : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const fs::path common = BuiltRuntimeFolder() / "Files" / "Common";
    // The chart draws with slots 1, 3 and 4; RowNames tells table rows apart by font 3.
    Font[1] = plat::LoadImageFont((common / "SVBasicManual.ttf").string(), 24, plat::kFontSmooth);
    Font[3] = plat::LoadImageFont((common / "SVBasicManual.ttf").string(), 16, plat::kFontSmooth);
    Font[4] = plat::LoadImageFont((common / "SVBasicManual.ttf").string(), 20, plat::kFontSmooth);
    // A blank sheet of 64 frames, each 16 x 16, gives the chart icons to draw its dots with.
    CommonIconsF = plat::CreateImage(16, 16, 64, 0);
    // No scroll, no pin and no score being drawn, and the mouse is away from the panel, so nothing
    // is hovered.
    fscroll = 0;
    HoldMe = 0;
    drawscore = nullptr;
    Away();
  }

  // Appends an older result than any so far: the history stays newest first.
  ScoresRef Add(long long score, const std::string& name = "", int mode = 1) {
    auto s = std::make_shared<Scores>();
    s->Score = score;
    // Unnamed entries are named by position, r1 for the first, and the tests tell results apart by
    // these names.
    s->Name = name.empty() ? "r" + std::to_string(Highscores.size() + 1) : name;
    // Each later entry is 60 seconds older, so the third Add is stamped Today - 120.
    s->Timestamp = Today - 60 * (long long)Highscores.size();
    s->GameMode = mode;
    Highscores.push_back(s);
    return s;
  }
  void AddMany(int n, long long score) {
    for (int i = 0; i < n; ++i) Add(score);
  }

  int Pass(int x = 320, int mode = 1) {
    hl::ClearRecorded();
    // Graph's return is what CompleteShowsInTheBoxAndIsTheResult checks.
    return Graph(x, mode, 0, 0);
  }
  static void Point(int x, int y) {
    mx = x;
    my = y;
  }
  static void Away() { Point(10, 10); }
  // The column of position n with the chart not scrolled, and the table's row r.
  static int ColumnX(int n) { return P + 314 - 18 * (n - 1); }
  static void OverColumn(int n) { Point(ColumnX(n), B - 75); }
  // Rows are 17 apart from B - 426, and the extra 9 puts the mouse inside the row, so row 2 is at
  // B - 400.
  static void OverRow(int r) { Point(P + 100, B - 426 + 17 * (r - 1) + 9); }

  static std::vector<const DrawCall*> Calls(CallKind kind) {
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : hl::Recorded())
      if (c.kind == kind) found.push_back(&c);
    return found;
  }
  // Matches the exact place a text call was recorded at.
  static const DrawCall* TextAt(float x, float y) {
    for (const DrawCall* c : Calls(CallKind::Text))
      if (c->x == x && c->y == y) return c;
    return nullptr;
  }
  static const DrawCall* TextCall(const std::string& text) {
    for (const DrawCall* c : Calls(CallKind::Text))
      if (c->text == text) return c;
    return nullptr;
  }
  // Names in the shown rows, top down: the table's names start at the panel's left.
  static std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const DrawCall* c : Calls(CallKind::Text))
      if (c->x == P + 2 && c->font == Font[3] && c->y >= B - 426) names.push_back(c->text);
    return names;
  }
  // The detail box's name line, empty when the box is not drawn.
  static std::string BoxName() {
    for (const DrawCall* c : Calls(CallKind::Text))
      if (c->x == P + 2 && c->y == B - 562) return c->text;
    return "";
  }
  // Left edges of the lit strips and rows (white at alpha 0.3).
  static std::vector<float> Lit() {
    std::vector<float> lit;
    for (const DrawCall* c : Calls(CallKind::Rect))
      if (c->r == 255 && c->g == 255 && c->b == 255 && c->alpha == 0.3f) lit.push_back(c->w == 19 ? c->x : c->y);
    return lit;
  }
  static int Columns() {
    int n = 0;
    for (const DrawCall* c : Calls(CallKind::Line))
      if (c->alpha == 0.3f && c->r == 0 && c->y == B - 150 && c->h == B - 1) ++n;
    return n;
  }
};

// ---------------------------------------------------------------- the best table

TEST_F(ResultsChart, EqualScoresKeepTheNewerAbove) {
  Add(50, "newer");
  Add(70, "best");
  Add(50, "older");
  Add(-5, "below");
  Pass();
  // Ties go by age, with the newer result (the one added first) above. A negative score still gets
  // a row.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"best", "newer", "older", "below"}));
}

TEST_F(ResultsChart, TwentySixEqualScoresLeaveTheOldestOut) {
  // 26 results tie, yet only 16 rows show.
  AddMany(26, 100);
  Pass();
  std::vector<std::string> shown;
  for (int i = 1; i <= 16; ++i) shown.push_back("r" + std::to_string(i));
  EXPECT_EQ(RowNames(), shown);
  // HighTable counts from 1. The tie keeps the 25 newest results and leaves slot 26 empty.
  for (int slot = 1; slot <= 25; ++slot) EXPECT_EQ(HighTable[slot], Highscores[slot - 1]) << slot;
  EXPECT_EQ(HighTable[26], nullptr);
}

TEST_F(ResultsChart, NamesAndScoresInTableAndBox) {
  const std::string name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  Add(1234, name30);
  OverRow(1);
  Pass();
  // The table cuts names to 24 characters; the box shows all 30.
  EXPECT_EQ(RowNames(), std::vector<std::string>{name30.substr(0, 24)});
  // Table scores are padded with zeros to 12 digits and end at P + 322.
  ASSERT_NE(TextAt(P + 322 - TextCall("000000001234")->w, B - 426), nullptr);
  EXPECT_EQ(BoxName(), name30);
  const DrawCall* boxScore = TextCall("1234");
  ASSERT_NE(boxScore, nullptr);
  EXPECT_EQ(boxScore->x + boxScore->w, P + 322);
  EXPECT_EQ(boxScore->y, B - 541);
  const DrawCall* when = TextCall("05-03-2010, 12:00:00");
  ASSERT_NE(when, nullptr);
  // The date line ends at B - 430, 4 units above the first row.
  EXPECT_EQ(when->y + when->h, B - 430);
}

// ---------------------------------------------------------------- panel parts by count

TEST_F(ResultsChart, ThankYouPanelFromTheEleventhResult) {
  AddMany(10, 5);
  Add(1, "other mode", 2);
  Pass();
  // Ten mode-1 results bring no panel, and the mode-2 result does not count toward it.
  EXPECT_EQ(TextCall("You've been enjoying"), nullptr);
  Add(5);
  Pass();
  for (const char* line : {"You've been enjoying", "Zibbo", "Rattlebang", "Why not thank Wendlemar",
                           "for making yet another", "free downloadable game!", "www.wendlemar.example"})
    EXPECT_NE(TextCall(line), nullptr) << line;
  const DrawCall* address = TextCall("www.wendlemar.example");
  // The address is centred at 1280 - 10 - 161, where 161 is (320 + 2) / 2 from the default slide
  // x.
  EXPECT_EQ(address->x + int(address->w) / 2, 1280 - 10 - 161);
  EXPECT_EQ(std::vector<int>({address->r, address->g, address->b}), std::vector<int>({0, 128, 255}));
}

TEST_F(ResultsChart, NoMatchingResultDrawsOnlyThePanel) {
  Add(300, "hard", 3);
  OverColumn(1);
  EXPECT_EQ(Pass(), 0);
  // Only a mode-3 result exists, so a mode-1 pass draws the panel rect and the base line, nothing
  // else, and returns 0.
  ASSERT_EQ(Calls(CallKind::Rect).size(), 1u);
  EXPECT_EQ(Calls(CallKind::Rect)[0]->x, P);
  ASSERT_EQ(Calls(CallKind::Line).size(), 1u);
  EXPECT_EQ(Calls(CallKind::Line)[0]->w, 1280 - 8);
  EXPECT_TRUE(Calls(CallKind::Text).empty());
  EXPECT_TRUE(Calls(CallKind::Image).empty());
}

TEST_F(ResultsChart, BestScoreZeroPutsEveryDotOnTheBaseLine) {
  Add(0);
  Add(0);
  Add(-3);
  Pass();
  const auto dots = Calls(CallKind::Image);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[0]->y, B);  // the icon's centre handle: the dot's middle on the line
  EXPECT_EQ(dots[1]->y, B);
  // With best 0, the -3 lands 450 below the line, 150 units for each point.
  EXPECT_EQ(dots[2]->y, B + 450);
}

TEST_F(ResultsChart, DotsScaleToTheBestAndLinkToTheNewer) {
  Add(200);
  Add(100);
  Pass();
  const auto dots = Calls(CallKind::Image);
  ASSERT_EQ(dots.size(), 2u);
  // The best, 200, stands 150 above the base; 100 is half of that, 75.
  EXPECT_EQ(dots[0]->y, B - 150);
  EXPECT_EQ(dots[1]->y, B - 75);
  std::vector<const DrawCall*> links;
  for (const DrawCall* c : Calls(CallKind::Line))
    if (c->alpha == 1 && c->r == 255) links.push_back(c);
  ASSERT_EQ(links.size(), 1u);
  // The link runs from the older dot in column 2 to the newer dot in column 1.
  EXPECT_EQ(std::vector<float>({links[0]->x, links[0]->y, links[0]->w, links[0]->h}),
            std::vector<float>({float(ColumnX(2)), B - 75, float(ColumnX(1)), B - 150}));
}

TEST_F(ResultsChart, ScoresOfADamagedFileDrawWithoutATrap) {
  Add(4611686018427387904LL);  // times 150 wraps to the lowest 64-bit number
  Add(4294967295LL);           // the best becomes its low 32 bits: -1
  Pass();
  // Both dots still draw once the values have wrapped.
  EXPECT_EQ(Calls(CallKind::Image).size(), 2u);
}

TEST_F(ResultsChart, CompleteShowsInTheBoxAndIsTheResult) {
  Add(10);
  Add(20)->Best[BestComplete] = 1;
  Add(30, "hard", 3)->Best[BestComplete] = 1;
  OverColumn(1);
  // Mode 1 has a complete result (r2), and the pass returns 1 even while it shows r1. Mode 2 has
  // none, so that pass returns 0.
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(TextCall("Complete!"), nullptr);  // the shown result is not complete
  OverColumn(2);
  EXPECT_EQ(Pass(), 1);
  EXPECT_NE(TextCall("Complete!"), nullptr);
  EXPECT_EQ(Pass(320, 2), 0);
}

TEST_F(ResultsChart, BadgeRowShowsEarnedBadgesInTheirPlaces) {
  GameBadges = 4;
  BadgeIcons = plat::CreateImage(64, 64, 15, 0);
  // 0b1010 sets bits 1 and 3, which are drawn as frames 1 and 3 of the badge sheet.
  Add(10)->Badges = 0b1010;
  OverColumn(1);
  Pass();
  std::vector<int> frames;
  for (const DrawCall* c : Calls(CallKind::Image))
    if (c->image == BadgeIcons) frames.push_back(c->frame);
  EXPECT_EQ(frames, (std::vector<int>{1, 3}));
  // Puts the global back so later tests draw no badge row.
  GameBadges = 0;
}

// ---------------------------------------------------------------- scrolling, pinning, selection

TEST_F(ResultsChart, HoldingAtAnEndScrollsInSteps) {
  AddMany(50, 10);
  AddMany(30, 20);  // the best 25 of these outlive the pruning: 75 results stay
  Pass();
  // 18 columns fit while the chart is not scrolled.
  EXPECT_EQ(Columns(), 18);
  EXPECT_EQ(Highscores.size(), 75u);
  // Keeping the mouse at the panel's left end scrolls 8 per pass: 124 passes give 992, and the
  // scroll stops at 1000.
  Point(P + 10, B - 75);
  for (int i = 0; i < 124; ++i) Pass();
  EXPECT_EQ(fscroll, 992);
  Pass();
  Pass();
  EXPECT_EQ(fscroll, 1000);
  Point(10, 10);
  Pass();
  // Away from both ends the scroll stays put, and 74 columns now draw.
  EXPECT_EQ(Columns(), 74);
  Point(P + 300, B - 75);
  // The right end scrolls back by 8 per pass: 125 steps take it from 1000 to 0, where it stops.
  for (int i = 0; i < 125; ++i) Pass();
  EXPECT_EQ(fscroll, 0);
  Pass();
  EXPECT_EQ(fscroll, 0);
}

TEST_F(ResultsChart, PinsByColumnAndByRow) {
  Add(10);
  Add(30);
  Add(20);
  OverColumn(3);
  hl::SetMouseButton(1, true);
  Pass();
  hl::SetMouseButton(1, false);
  // A click on column 3 pins it, and HoldMe holds the column's number.
  EXPECT_EQ(HoldMe, 3);
  Away();
  Pass();
  EXPECT_EQ(BoxName(), "r3");
  EXPECT_EQ(Lit(), (std::vector<float>{float(ColumnX(3) - 9), float(B - 426 + 17)}));  // strip and its row

  OverRow(1);
  hl::SetMouseButton(1, true);
  Pass();
  hl::SetMouseButton(1, false);
  // A row pin is 1000 plus the row number; row 1 is the best, r2 with 30.
  EXPECT_EQ(HoldMe, 1001);
  Away();
  Pass();
  EXPECT_EQ(BoxName(), "r2");
  // A pin that names nothing of another difficulty shows nothing, and stays.
  Pass(320, 2);
  EXPECT_EQ(BoxName(), "");
  EXPECT_EQ(HoldMe, 1001);
}

TEST_F(ResultsChart, HoverOverridesThePinInWalkOrder) {
  AddMany(6, 10);
  const struct {
    int pin;
    void (*hover)();
    std::string shown;
    std::vector<float> lit;
  } cases[] = {
      // hovering an older column than the pinned one: both lit, the hovered one shown
      {2, [] { OverColumn(5); }, "r5", {float(ColumnX(2) - 9), float(ColumnX(5) - 9), B - 426 + 17 * 4}},
      // the pin comes later in the walk than the hovered column: it neither shows nor lights
      {5, [] { OverColumn(2); }, "r2", {float(ColumnX(2) - 9), B - 426 + 17}},
      // a pinned row gives way to any column
      {1003, [] { OverColumn(1); }, "r1", {float(ColumnX(1) - 9), B - 426}},
      // a hovered row replaces a pinned column
      {1, [] { OverRow(4); }, "r4", {float(ColumnX(1) - 9), B - 426, B - 426 + 17 * 3}},
  };
  for (const auto& c : cases) {
    // The pin is set directly, since no click happens in these passes.
    HoldMe = c.pin;
    c.hover();
    Pass();
    EXPECT_EQ(BoxName(), c.shown) << c.pin;
    EXPECT_EQ(Lit(), c.lit) << c.pin;
    EXPECT_EQ(HoldMe, c.pin) << "no click, no new pin";
  }
}

// ---------------------------------------------------------------- pruning

TEST_F(ResultsChart, PrunesOldResultsOutsideTheBestTable) {
  // r1 to r24 score 1000, r25 to r59 score 10 and r60 scores 500; one mode-2 result follows.
  for (int n = 1; n <= 60; ++n) Add(n <= 24 ? 1000 : n == 60 ? 500 : 10);
  const ScoresRef otherMode = Add(1, "easy never shown", 2);
  Pass();
  // r51 to r59 go. The first 50 stay, r60 stays as a best-table entry and the mode-2 result is
  // left alone.
  ASSERT_EQ(Highscores.size(), 52u);
  EXPECT_EQ(Highscores[49]->Name, "r50");
  EXPECT_EQ(Highscores[50]->Name, "r60");
  EXPECT_EQ(Highscores[51], otherMode);
  const auto after = Highscores;
  // A second pass removes nothing more.
  Pass();
  EXPECT_EQ(Highscores, after);
  // A save and a reload keep the same 52 results.
  SaveScores();
  LoadScores();
  EXPECT_EQ(Highscores.size(), 52u);
}

TEST_F(ResultsChart, PruningTakesTheChosenResultNotItsStampTwin) {
  for (int n = 1; n <= 52; ++n) Add(n <= 24 || n == 51 ? 1000 : 10);
  Highscores[51]->Timestamp = Highscores[50]->Timestamp;  // positions 51 (kept, a best) and 52 (old)
  const ScoresRef kept = Highscores[50];
  OverColumn(1);
  Pass();
  // r52 goes and r51 stays: pointer equality proves the kept entry is the same object, not merely
  // one with the same stamp.
  ASSERT_EQ(Highscores.size(), 51u);
  EXPECT_EQ(Highscores[50], kept);
}

TEST_F(ResultsChart, AResultPrunedWhileShownIsStillDrawnThatPass) {
  // With the scroll at 1000, column 60 sits under ColumnX(60) + 1000.
  fscroll = 1000;
  AddMany(60, 10);
  const ScoresRef last = Highscores.back();
  Point(ColumnX(60) + 1000, B - 75);
  Pass();
  EXPECT_EQ(BoxName(), last->Name);
  // This pass prunes ten results, the shown one among them, yet the box still named it.
  EXPECT_EQ(Highscores.size(), 50u);
}

// ---------------------------------------------------------------- three design widths, sliding

struct Design {
  int w, h;
};
class ChartPlaces : public ResultsChart, public ::testing::WithParamInterface<Design> {};

TEST_P(ChartPlaces, PanelFollowsTheSlideAtTheRightEdge) {
  VorScrw = GetParam().w;
  VorScrh = GetParam().h;
  AddMany(11, 10);
  for (int x : {10, 160, 320}) {
    Pass(x);
    const DrawCall* panel = Calls(CallKind::Rect)[0];
    // The panel's x is the width less the slide x less 8, and its top is 422 + 10 above the
    // bottom.
    EXPECT_EQ(panel->x, VorScrw - x - 8);
    EXPECT_EQ(panel->y, VorScrh - 10 - 422);
    EXPECT_EQ(Calls(CallKind::Line)[0]->w, VorScrw - 8);
    const DrawCall* thanks = TextCall("You've been enjoying");
    EXPECT_EQ(thanks->x + int(thanks->w) / 2, VorScrw - 10 - (x + 2) / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, ChartPlaces, ::testing::Values(Design{1280, 960}, Design{1600, 900}, Design{1440, 900}),
                         [](const auto& info) { return std::to_string(info.param.w); });

// ---------------------------------------------------------------- on the title screen

TEST_F(ResultsChart, TheTitleShowsTheChosenDifficultyAndANewResult) {
  // The key codes the title's difficulty choice reads for up and down.
  constexpr int kUp = 38, kDown = 40;
  optin = -300;
  OptionScreen = 0;
  GameMode = 1;
  Add(10, "easy");
  Add(20, "medium", 2);
  Add(30, "hard", 3);
  TitleState title;
  for (int i = 0; i < 32; ++i) TitlePass(title);  // slid in: the panel stands at its place
  const struct {
    int key;
    const char* shown;
  } steps[] = {{0, "easy"}, {kDown, "medium"}, {kDown, "hard"}, {kDown, "easy"}, {kUp, "hard"}};
  for (const auto& step : steps) {
    if (step.key) hl::TapKey(step.key);
    TitlePass(title);  // the keys act after this pass's panel is drawn
    hl::ClearRecorded();
    TitlePass(title);
    EXPECT_EQ(RowNames(), std::vector<std::string>{step.shown}) << step.shown;
  }
  // A game's record joins the history newest first; the next pass shows it above the older one.
  auto game = std::make_shared<Scores>();
  game->Score = 5;
  game->Name = "new";
  game->GameMode = 3;
  game->Timestamp = Today + 60;
  Highscores.push_back(game);
  // Being the newest, the game's record is sorted to the front of the history.
  SortHighscores();
  hl::ClearRecorded();
  TitlePass(title);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"hard", "new"}));
  EXPECT_EQ(Columns(), 2);
}

}  // namespace
