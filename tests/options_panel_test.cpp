/*
 * Runs the options panel through whole engine passes from PanelTest, checking its sliding offset
 * optin, its drawing and the settings its controls change. Open puts the panel fully out at offset
 * 20. ListSizes and UseSize fill the resolution tables from index 1 and pick one, and SizeText
 * finds the resolution text by its row, offset plus 108. Inputs set before a pass are read during
 * it, so a click made by ClickWith is seen by the next Pass. The last test follows the apply step
 * through saving Setup.ini, the nested passes of the display set-up and the kept high scores.
 */
#include "menus/options_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "game/game_tables.h"
#include "game/title_screen.h"
#include "menus/control_slots.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/input.h"
#include "results/results_file.h"
#include "results/scores.h"
#include "tests/support/panel_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;

class OptionsPanel : public PanelTest {
 protected:
  void Open() {
    OptionScreen = 1;
    optin = 20;
  }
  // Index 0 stays unused; MostResses counts the entries from 1.
  static void ListSizes(const std::vector<std::pair<int, int>>& sizes) {
    MostResses = int(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      ResolutionW[i + 1] = sizes[i].first;
      ResolutionH[i + 1] = sizes[i].second;
    }
  }
  static void UseSize(int index) {
    Options[OptResIndex] = index;
    Options[OptWidth] = ResolutionW[std::size_t(index)];
    Options[OptHeight] = ResolutionH[std::size_t(index)];
  }
  // Returns an empty string when no text is drawn on that row.
  static std::string SizeText() {
    for (const DrawCall& call : Calls(CallKind::Text))
      if (call.y == optin + 108) return call.text;
    return "";
  }
  // A click of the left (1) or right (2) button, seen by the next pass.
  static void ClickWith(int button) {
    hl::SetMouseButton(button, true);
    hl::SetMouseButton(button, false);
  }
};

TEST_F(OptionsPanel, SlidesInAndOutInTenPassesOfThirtyTwo) {
  std::vector<int> down, up;
  hl::TapKey(plat::KeyTab);
  for (int i = 0; i < 11; ++i) {
    Pass();
    down.push_back(optin);
  }
  hl::TapKey(plat::KeyTab);
  for (int i = 0; i < 11; ++i) {
    Pass();
    up.push_back(optin);
  }
  // From -300 the offset moves 32 a pass and reaches 20 after ten passes, then stays there;
  // closing runs the same steps back to -300.
  EXPECT_EQ(down, (std::vector<int>{-268, -236, -204, -172, -140, -108, -76, -44, -12, 20, 20}));
  EXPECT_EQ(up, (std::vector<int>{-12, -44, -76, -108, -140, -172, -204, -236, -268, -300, -300}));
  hl::ClearRecorded();
  Pass();
  EXPECT_TRUE(Calls(CallKind::Rect).empty()) << "hidden: nothing is drawn";
}

TEST_F(OptionsPanel, TabWhileSlidingTurnsItBack) {
  hl::TapKey(plat::KeyTab);
  for (int i = 0; i < 5; ++i) Pass();
  // Five steps out from -300.
  ASSERT_EQ(optin, -140);
  hl::TapKey(plat::KeyTab);
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    Pass();
    seen.push_back(optin);
  }
  // Tab reverses the slide from wherever it stands, without first reaching the end.
  EXPECT_EQ(seen, (std::vector<int>{-172, -204, -236, -268, -300, -300}));
}

TEST_F(OptionsPanel, BackgroundAndLowerEdgeFollowTheOffset) {
  OptionScreen = 1;
  optin = -140;
  Pass();
  const auto rects = Calls(CallKind::Rect);
  ASSERT_GE(rects.size(), 3u);
  // The pass moves the offset one step, -140 to -108, before drawing, so the shaded background is
  // that offset plus 300 tall.
  EXPECT_EQ(rects[0].h, -108 + 300);
  EXPECT_EQ(rects[0].w, 1280);
  EXPECT_EQ(rects[0].blend, plat::BlendMode::Shade);
  EXPECT_FLOAT_EQ(rects[0].alpha, 0.8f);
  EXPECT_EQ(rects[1].h, -108 + 298);
  EXPECT_EQ(rects[1].blend, plat::BlendMode::Alpha);
  // A 2 px green edge lies at the offset plus 298, below the inner panel.
  EXPECT_EQ(rects[2].y, -108 + 298);
  EXPECT_EQ(rects[2].h, 2);
  EXPECT_EQ(rects[2].g, 255);
  EXPECT_FALSE(TextCalls("Graphics").empty());
  EXPECT_FALSE(TextCalls("Changes require a Restart").empty());
}

TEST_F(OptionsPanel, TitleStartsNoGameWhileThePanelIsOut) {
  InitGameTables();
  endhere = 1;  // a rhyme without lines: the game it starts ends in its first pass
  TitleState title;
  hl::TapKey(plat::KeyTab);
  TitlePass(title);
  TitlePass(title);
  // Two passes out: -300, -268, -236.
  ASSERT_EQ(optin, -236);
  hl::SetKeyDown(plat::KeySpace, true);
  for (int i = 0; i < 10; ++i) TitlePass(title);
  EXPECT_EQ(title.TitleSlide, 12) << "no game started while it opened and stood open";
  hl::TapKey(plat::KeyTab);
  int passes = 0;
  // Counts passes until TitleSlide reaches 0, capped at 20 so a game that never starts still ends
  // the test.
  while (title.TitleSlide != 0 && passes < 20) {
    TitlePass(title);
    ++passes;
  }
  EXPECT_EQ(passes, 10) << "the first pass that finds it at -268 starts the game";
  hl::SetKeyDown(plat::KeySpace, false);
}

TEST_F(OptionsPanel, ResolutionStepsByClicksOnTheButtonAndWraps) {
  ListSizes({{800, 600}, {1280, 960}, {1600, 900}});
  UseSize(2);
  Options[OptWidescreen] = 1;
  Open();
  PointAt(25, 95);  // on the resolution button
  struct Step {
    int button, index;
    std::string size;
  } steps[] = {{1, 3, "1600x900"}, {1, 1, "800x600"}, {2, 3, "1600x900"}, {2, 2, "1280x960"}, {2, 1, "800x600"}};
  // A left click steps the index up and a right click steps it down, wrapping between 1 and 3.
  // From 2, left gives 3 then 1; right then gives 3, 2, 1.
  for (const Step& s : steps) {
    ClickWith(s.button);
    Pass();
    EXPECT_EQ(Options[OptResIndex], s.index);
    // Width and height are packed as width * 10000 + height so one check compares both.
    EXPECT_EQ(Options[OptWidth] * 10000 + Options[OptHeight],
              ResolutionW[std::size_t(s.index)] * 10000 + ResolutionH[std::size_t(s.index)]);
    EXPECT_EQ(SizeText(), s.size);
  }
  EXPECT_EQ(Options[OptWidescreen], 0) << "the button's one choice";
  EXPECT_EQ(IconFrames().front(), 13) << "the display mode button";
  Pass();
  EXPECT_EQ(IconFrames()[1], 11);
}

TEST_F(OptionsPanel, ArrowKeysStepOnlyWhileTheSizeAreaIsHovered) {
  ListSizes({{800, 600}, {1280, 960}, {1600, 900}});
  UseSize(2);
  Open();
  PointAt(500, 700);
  hl::TapKey(plat::KeyArrowRight);
  Pass();
  EXPECT_EQ(Options[OptResIndex], 2) << "pointer elsewhere";
  EXPECT_EQ(plat::KeyHit(plat::KeyArrowRight), 1) << "the key is not even asked";

  PointAt(30, 20 + 110);  // on the size text
  struct Step {
    std::vector<int> keys;
    int index;
  } steps[] = {{{plat::KeyArrowRight}, 3}, {{plat::KeyArrowUp}, 1}, {{plat::KeyArrowLeft}, 3}, {{plat::KeyArrowDown}, 2}, {{plat::KeyArrowRight, plat::KeyArrowRight}, 3}, {{plat::KeyArrowRight, plat::KeyArrowUp}, 1}};
  // Right and Up step up, and Left and Down step down, one step a pass. Two Rights in one pass
  // move only once, and with Right and Up together, Up is left unread.
  for (const Step& s : steps) {
    for (int k : s.keys) hl::TapKey(k);
    Pass();
    EXPECT_EQ(Options[OptResIndex], s.index);
  }
  EXPECT_EQ(plat::KeyHit(plat::KeyArrowUp), 1) << "Up is asked only when Right gave nothing";
}

TEST_F(OptionsPanel, EmptyResolutionListStepsNothing) {
  MostResses = 0;
  Options[OptResIndex] = 0;
  Options[OptWidth] = 1024;
  Options[OptHeight] = 768;
  Open();
  PointAt(25, 95);
  for (int button : {1, 2}) {
    ClickWith(button);
    Pass();
  }
  EXPECT_EQ(Options[OptResIndex], 0);
  // With no list, the text shows the stored width and height.
  EXPECT_EQ(SizeText(), "1024x768");
}

TEST_F(OptionsPanel, SizeLabelByHeight) {
  struct Case {
    int height;
    std::string label;
    int r, g, b;
  } cases[] = {{899, "Small (Bit blurry)", 255, 180, 80},
               {900, "Native (Crisp, Clear)", 255, 255, 80},
               {960, "Native (Crisp, Clear)", 255, 255, 80},
               {961, "Bigger! (High-Definition!)", 180, 255, 80}};
  Open();
  // Heights below 900 read Small, 900 to 960 Native and above 960 Bigger, each drawn at (80,
  // offset + 128) in its own colour.
  for (const Case& c : cases) {
    Options[OptHeight] = c.height;
    Pass();
    const auto label = TextCalls(c.label);
    ASSERT_EQ(label.size(), 1u) << c.height;
    EXPECT_EQ(label[0].x, 80);
    EXPECT_EQ(label[0].y, 20 + 128);
    // The colour is packed into one number so one check compares all three channels.
    EXPECT_EQ(label[0].r * 1000000 + label[0].g * 1000 + label[0].b, c.r * 1000000 + c.g * 1000 + c.b) << c.height;
  }
}

TEST_F(OptionsPanel, VolumesSnapAtBothEnds) {
  struct Case {
    int dragged, stored;
  } cases[] = {{5, 0}, {6, 6}, {94, 94}, {95, 100}, {1, 0}, {99, 100}};
  Open();
  hl::SetMouseButton(1, true);
  for (const Case& c : cases) {
    // The value dragged to is the pointer's x minus 998, as for the slider widget.
    PointAt(998 + c.dragged, 20 + 70 + 5);  // on the master volume's track
    Pass();
    // A value of 5 or less stores 0 and 95 or more stores 100; values in between are kept.
    EXPECT_EQ(Options[OptMaster], c.stored) << c.dragged;
    EXPECT_EQ(TextCalls("Master Volume : " + std::to_string(c.dragged)).size(), 1u)
        << "this pass shows the value before snapping";
  }
  hl::SetMouseButton(1, false);
  PointAt(500, 700);
  Pass();
  // The next pass, with the button up, shows the snapped 100.
  EXPECT_EQ(TextCalls("Master Volume : 100").size(), 1u);
  EXPECT_EQ(Options[OptSound], 50) << "only the slider under the pointer moves";
}

// A settings file may hold any number: drawing and hovering the widgets must not overflow on it
// (the sanitizer run of the tests stops on a signed overflow).
TEST_F(OptionsPanel, ExtremeSettingsDrawWithTheKnobsFarOut) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Options[OptMaster] = kMost;
  Options[OptSound] = kMost;
  Options[OptMusic] = 0;
  Options[OptWidth] = kMost;
  Options[OptHeight] = kMost;
  // Every binding code is set to the largest int too.
  for (int& code : KeyV) code = kMost;
  Open();
  // Hovering runs with these values: the pointer is far off, then on the master track, then at two
  // other points on the panel.
  for (const std::pair<int, int>& at : {std::pair{5000, 5000}, {1000 + 50, 20 + 70 + 5}, {250 + 60, 20 + 10 + 10},
                                        {20 + 10, 20 + 70 + 10}}) {
    PointAt(at.first, at.second);
    Pass();
  }
  // The first pass drew the stored values as they are; the knob stands far right of the track,
  // not wrapped round to its left.
  Options[OptMaster] = kMost;
  PointAt(5000, 5000);
  Pass();
  std::vector<DrawCall> knobs;
  for (const DrawCall& c : Calls(CallKind::Image))
    if (c.frame == 23) knobs.push_back(c);
  ASSERT_EQ(knobs.size(), 3u);
  // The knob stands far right of the screen width, not wrapped round.
  EXPECT_GT(knobs[0].x, float(VorScrw)) << "master volume's knob";
  EXPECT_LT(knobs[2].x, float(VorScrw)) << "music's knob stays on its track";
  EXPECT_EQ(TextCalls("Master Volume : " + std::to_string(kMost)).size(), 1u);
  EXPECT_EQ(Options[OptMaster], 100) << "the panel snaps what it shows";
}

TEST_F(OptionsPanel, BindsPlayerTwosButtonOnlyOnceFullyOpen) {
  const int button = 20 + SlotButton1;
  hl::SetKeyDown('Z', true);
  OptionScreen = 1;
  optin = -300;
  // The button's place once open: player 2's block at (250, optin + 160), its bottom button 190, 60 in.
  PointAt(250 + 190 + 30, 20 + 160 + 60 + 30);
  // Nine passes from -300 end at -12, still sliding, so nothing binds.
  for (int i = 0; i < 9; ++i) {
    Pass();
    EXPECT_EQ(KeyV[button], 0) << "sliding, at " << optin;
  }
  // The tenth pass reaches 20 and binds the held Z.
  Pass();
  EXPECT_EQ(KeyV[button], 'Z');
  EXPECT_EQ(TextCalls("Z").size(), 2u) << "player 1's default and player 2's new binding";
  hl::SetKeyDown('Z', false);
  PointAt(500, 700);
  Pass();
  EXPECT_EQ(TextCalls("?!").size(), 23u) << "players 2 to 4 unbound but for the new one";
  const auto up = TextCalls("Up");
  ASSERT_EQ(up.size(), 1u) << "player 1's Up arrow";
  EXPECT_EQ(up[0].font, Font[2]);
}

TEST_F(OptionsPanel, NothingIsBoundWhilePlayingWithTheMouse) {
  // With mouse input chosen, no binding names are drawn.
  MouseInput = 1;
  Open();
  Pass();
  EXPECT_TRUE(TextCalls("?!").empty());
  EXPECT_TRUE(TextCalls("Z").empty());
}

TEST_F(OptionsPanel, JoystickSwitchTogglesWithAClick) {
  hl::SetJoysticks({hl::Joystick{}});
  StickCount = 1;
  Stick[1] = "Virtual Pad";
  StickOn[1] = 1;
  Open();
  PointAt(1005, 20 + 230 + 5);
  std::vector<float> alphas;
  // Three clicks turn the stick off, on and off. Each pass draws the name with the state from
  // before its click, at full or 0.2 alpha.
  for (int i = 0; i < 3; ++i) {
    ClickWith(1);
    Pass();
    const auto name = TextCalls("Virtual Pad");
    ASSERT_EQ(name.size(), 1u);
    alphas.push_back(name[0].alpha);
  }
  EXPECT_EQ(StickOn[1], 0);
  // The name is drawn after the click, in the state it had before.
  EXPECT_FLOAT_EQ(alphas[0], 1.f);
  EXPECT_FLOAT_EQ(alphas[1], 0.2f);
  EXPECT_FLOAT_EQ(alphas[2], 1.f);

  // Holding button 0 draws the name yellow.
  hl::JoystickAt(0).buttonsDown = 1;
  Pass();
  const auto name = TextCalls("Virtual Pad");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].b, 80) << "yellow while button 0 is held";
  EXPECT_EQ(name[0].r, 255);
}

TEST_F(OptionsPanel, IconsAreDrawnAfterTheScreenUsedUpItsBudget) {
  // With budgets of 3 and five sprites drawn, the panel's icons still draw.
  DrawMax[LayerMain] = 3;
  DrawMax[LayerGlow] = 3;
  Open();
  hl::ClearRecorded();
  CLS3d(1);
  const int sprite = Square();
  for (int i = 0; i < 5; ++i) drawimg(sprite, 0, 0, 0, LayerMain);
  // fps is called directly so the sprites drawn above stay queued.
  fps(60, 1, 0);
  EXPECT_EQ(IconFrames(), (std::vector<int>{13, 11, 18}));
}

TEST_F(OptionsPanel, ApplySavesFirstThenSetsTheDisplayUpAgainAndKeepsTheResults) {
  // With three display modes, ChangeRes lists three sizes.
  hl::SetDisplayModes({{800, 600, 32, 60}, {1280, 960, 32, 60}, {1600, 900, 32, 60}});
  Options[OptWidth] = 800;
  Options[OptHeight] = 600;
  ChangeRes();
  ASSERT_EQ(plat::DisplayWidth(), 800);
  ASSERT_EQ(MostResses, 3);
  // A game played since start-up, and an older file that does not hold it.
  WriteWholeFile("scores.dat", "");
  auto game = std::make_shared<Scores>();
  game->Score = 4321;
  game->Timestamp = 64611518400LL;
  // Highscores holds a game that the empty file lacks, so it must survive the apply step in
  // memory.
  Highscores = {game};

  Open();
  PointAt(25, 95);
  // Steps the resolution to 1280 by 960 before applying.
  ClickWith(1);
  Pass();
  ASSERT_EQ(Options[OptWidth], 1280);

  std::string setupAtFirstPresent;
  std::vector<int> offsets;
  int nestedPresents = 0;
  // Reads the settings file at the first present and records the panel offset at every present
  // during the apply pass.
  hl::OnPresent([&](int) {
    if (++nestedPresents == 1) setupAtFirstPresent = ReadWholeFile(fs::path("..") / "Setup.ini");
    offsets.push_back(optin);
  });
  // A click here applies the chosen size.
  PointAt(22, 20 + 262);
  ClickWith(1);
  Pass();
  hl::OnPresent(nullptr);

  EXPECT_NE(setupAtFirstPresent.find("Width=1280\r\n"), std::string::npos) << "saved before the set-up's passes";
  EXPECT_EQ(plat::DisplayWidth(), 1280);
  EXPECT_EQ(OptionScreen, 0);
  EXPECT_EQ(optin, -300);
  // Ten nested passes close the panel from 20 to -300 before the outer pass's own present.
  ASSERT_GE(offsets.size(), 11u) << "the engine test's passes, then the outer pass";
  EXPECT_EQ(std::vector<int>(offsets.begin(), offsets.begin() + 10),
            (std::vector<int>{-12, -44, -76, -108, -140, -172, -204, -236, -268, -300}))
      << "the nested passes slide the panel shut";
  ASSERT_EQ(Highscores.size(), 1u);
  // The game played since start-up is still in Highscores afterwards.
  EXPECT_EQ(Highscores[0]->Score, 4321);
}

}  // namespace
