/*
 * Tests the pause menu by driving it through the headless platform. Run holds Escape, calls CLS3d
 * and fps, and records each pass the menu presents while InGame is 2, through a present hook.
 * Scripted key changes run at the end of chosen passes, and an Escape tap two passes after the
 * last one ends the run. The tests then check the sequence of highlights, the answer fps returns,
 * the panel and item layout, the turning title scatter and frozen frame, and that each frozen
 * image is released.
 */
#include "menus/pause_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/game_identity.h"
#include "menus/control_slots.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/panel_fixture.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;

// What one pass of the menu showed.
struct MenuPass {
  int highlight = -1;  // 0 "Continue", 1 "Quit" in yellow; -1 neither
  std::vector<DrawCall> calls;
};

// answer is fps's return value; passes holds one entry per menu pass in the order presented.
struct MenuRun {
  int answer = 0;
  std::vector<MenuPass> passes;
  int releasedAt = 0;  // clock when the Escape that opened the menu was let go
  // Stays -1 unless the hook fires at least once while InGame is 2.
  int firstPresentAt = -1;
};

class PauseMenu : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    InGame = 1;
  }

  // The highlighted item is the one drawn with blue 0 (yellow); the other uses blue 255. Only the
  // first such call counts, and -1 marks a pass where neither item is yellow.
  static int Highlight(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls)
      if (c.kind == CallKind::Text && (c.text == "Continue" || c.text == "Quit") && c.b == 0)
        return c.text == "Continue" ? 0 : 1;
    return -1;
  }

  // A game pass with Escape held for holdMs; then script[n] runs at the end of the menu's pass n
  // (from 1), before the menu reads Escape. The second pass after the last scripted one taps Escape,
  // so a run always ends.
  static MenuRun Run(std::map<int, std::function<void()>> script, int holdMs = 5) {
    MenuRun run;
    const int start = plat::Millisecs();
    run.releasedAt = start + holdMs;
    // Escape is already down when the menu opens, as if the player pressed it to pause. It is
    // scheduled to come up holdMs later.
    hl::SetKeyDown(plat::KeyEscape, true);
    hl::At(run.releasedAt, [] { hl::SetKeyDown(plat::KeyEscape, false); });
    // With an empty script last is 0, so the Escape tap comes at the end of pass 2.
    const int last = script.empty() ? 0 : script.rbegin()->first;
    // Presents made before this run are subtracted, so n is 1 on the menu's first pass.
    const int base = hl::PresentCount();
    hl::OnPresent([&run, script, last, base](int presents) {
      if (InGame != 2) return;  // the game's own pass, after the menu
      const int n = presents - base;
      if (run.firstPresentAt < 0) run.firstPresentAt = plat::Millisecs();
      run.passes.push_back({Highlight(hl::Recorded()), hl::Recorded()});
      hl::ClearRecorded();
      if (auto it = script.find(n); it != script.end()) it->second();
      // The cap at pass 500 keeps a menu that ignores input from running forever.
      if (n == last + 2 || n > 500) EscapeTap();
    });
    // Clears calls from earlier passes, so the first recorded pass holds only what follows.
    hl::ClearRecorded();
    CLS3d(1);
    run.answer = fps(60, 1, 0);
    hl::OnPresent(nullptr);
    // Checks that the menu waited for the closing Escape to come up before returning.
    EXPECT_FALSE(plat::KeyDown(plat::KeyEscape)) << "the menu returns only once Escape is up";
    return run;
  }
  // Escape held at the end of this pass, let go a little later.
  static void EscapeTap() {
    hl::SetKeyDown(plat::KeyEscape, true);
    // Released 30 ms later, so a following pass sees the key up.
    hl::At(plat::Millisecs() + 30, [] { hl::SetKeyDown(plat::KeyEscape, false); });
  }
  static std::function<void()> Hold(int key, bool down) {
    return [key, down] { hl::SetKeyDown(key, down); };
  }
  static std::vector<int> Highlights(const MenuRun& run) {
    std::vector<int> h;
    for (const MenuPass& p : run.passes) h.push_back(p.highlight);
    return h;
  }
};

TEST_F(PauseMenu, WaitsForEscapeToBeReleasedThenHighlightsContinue) {
  const MenuRun run = Run({}, 1000);
  EXPECT_EQ(run.answer, PauseContinue);
  EXPECT_EQ(InGame, 1);
  ASSERT_GE(run.passes.size(), 2u);
  // Escape is held for 1000 ms here, so the first present must come no sooner than its release.
  EXPECT_GE(run.firstPresentAt, run.releasedAt) << "nothing is presented while Escape is held";
  int continueX = 0, quitX = 0;
  for (const DrawCall& c : run.passes[0].calls) {
    if (c.kind != CallKind::Text) continue;
    if (c.text == "Continue") {
      continueX = int(c.x);
      EXPECT_EQ(c.y, 360 + 60);
      // Red and green must both be 255 for their sum to be 510; with blue 0 that is yellow.
      EXPECT_EQ(c.r + c.g, 510);
      EXPECT_EQ(c.b, 0);
      EXPECT_EQ(c.font, Font[7]);
    }
    if (c.text == "Quit") {
      quitX = int(c.x);
      EXPECT_EQ(c.y, 360 + 120);
      EXPECT_EQ(c.b, 255);
    }
  }
  EXPECT_EQ(continueX, 158);
  EXPECT_EQ(quitX, 138);
}

TEST_F(PauseMenu, HeldMovesActOnceAndWrap) {
  // Down is held from pass 1 through 6 and gives one move, so passes 2 to 7 show Quit. The second
  // press at pass 7 wraps: pass 8 has no yellow item, and passes 9 and 10 show Continue. The tap
  // at pass 10 (8 + 2) answers Continue.
  const MenuRun run = Run({{1, Hold(plat::KeyArrowDown, true)}, {6, Hold(plat::KeyArrowDown, false)}, {7, Hold(plat::KeyArrowDown, true)}, {8, Hold(plat::KeyArrowDown, false)}});
  EXPECT_EQ(Highlights(run), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, -1, 0, 0}))
      << "Down from Quit wraps after both items are drawn";
  EXPECT_EQ(run.answer, PauseContinue);
}

TEST_F(PauseMenu, UpFromContinueHighlightsQuitAndSpaceAnswersQuit) {
  // Up from Continue wraps to Quit on pass 2. Space is pressed at the end of pass 3, so pass 4
  // answers and no fifth pass is recorded.
  const MenuRun run = Run({{1, Hold(plat::KeyArrowUp, true)}, {2, Hold(plat::KeyArrowUp, false)}, {3, Hold(plat::KeySpace, true)}});
  EXPECT_EQ(run.answer, PauseQuit);
  EXPECT_EQ(run.passes.size(), 4u) << "the pass that saw Space answered";
  EXPECT_EQ(Highlights(run).back(), 1);
  // The script left Space down, so it is let go here.
  hl::SetKeyDown(plat::KeySpace, false);
}

TEST_F(PauseMenu, ConfirmHeldFromBeforeTheMenuIsIgnoredUntilReleased) {
  // Space is down before the menu opens, so it counts only after its release at pass 4. The new
  // press at pass 5 answers on pass 6.
  hl::SetKeyDown(plat::KeySpace, true);
  const MenuRun run = Run({{4, Hold(plat::KeySpace, false)}, {5, Hold(plat::KeySpace, true)}, {6, Hold(plat::KeySpace, false)}});
  EXPECT_EQ(run.answer, PauseContinue);
  EXPECT_EQ(run.passes.size(), 6u) << "answered on the pass after the new press";
  hl::SetKeyDown(plat::KeySpace, false);
}

TEST_F(PauseMenu, EveryPlayersBindingsCountLikeTheKeyboard) {
  hl::SetJoysticks({hl::Joystick{}});
  StickCount = 1;
  StickOn[1] = 1;
  StickBut[1] = 0xF;
  // Each player has 20 slots in KeyV, so 2 * 20 is player 3 and 3 * 20 is player 4.
  KeyV[2 * 20 + SlotButton2] = 250 + 50 * 1 + 30 + 2;  // player 3: the pad's button 2
  KeyV[3 * 20 + SlotUp] = 'W';                          // player 4: W
  // W, bound to player 4's Up, moves to Quit on pass 2. Pad button 2, pressed at pass 3, answers
  // on pass 4.
  const MenuRun run = Run({{1, Hold('W', true)},
                           {2, Hold('W', false)},
                           {3, [] { hl::JoystickAt(0).buttonsDown = 1 << 2; }},
                           {4, [] { hl::JoystickAt(0).buttonsDown = 0; }}});
  EXPECT_EQ(run.answer, PauseQuit);
  EXPECT_EQ(Highlights(run), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(PauseMenu, EscapeAnswersTheHighlightedItem) {
  // A tap at pass 2 with nothing moved answers Continue.
  EXPECT_EQ(Run({{2, EscapeTap}}).answer, PauseContinue);
  // Down at pass 1 shows Quit on pass 2, where Escape is tapped, so only two passes are recorded.
  const MenuRun quit = Run({{1, Hold(plat::KeyArrowDown, true)}, {2, [] {
                              hl::SetKeyDown(plat::KeyArrowDown, false);
                              EscapeTap();
                            }}});
  EXPECT_EQ(quit.answer, PauseQuit);
  EXPECT_EQ(quit.passes.size(), 2u);
}

TEST_F(PauseMenu, PanelAndItemsAtTheWideDesignResolution) {
  VorScrw = 1600;
  VorScrh = 900;
  const MenuRun run = Run({});
  std::vector<DrawCall> rects;
  std::map<std::string, float> rows;
  // Only the first pass is inspected; it must hold exactly one rectangle, the panel.
  for (const DrawCall& c : run.passes[0].calls) {
    if (c.kind == CallKind::Rect) rects.push_back(c);
    if (c.kind == CallKind::Text && (c.text == "Continue" || c.text == "Quit")) rows[c.text] = c.y;
  }
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].x, 160);
  EXPECT_FLOAT_EQ(rects[0].y, 337.5f);
  EXPECT_FLOAT_EQ(rects[0].w, 266);
  EXPECT_FLOAT_EQ(rects[0].h, 225);
  EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);
  EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
  EXPECT_EQ(rows["Continue"], 397);
  EXPECT_EQ(rows["Quit"], 457);
}

TEST_F(PauseMenu, TheScatterStandsStillWhileItTurnsAndPulses) {
  // The empty script entry at pass 2 moves the Escape tap to pass 4, so at least two passes are
  // recorded.
  const MenuRun run = Run({{2, [] {}}});
  ASSERT_GE(run.passes.size(), 2u);
  auto titles = [](const MenuPass& p) {
    std::vector<DrawCall> t;
    for (const DrawCall& c : p.calls)
      if (c.kind == CallKind::Text && c.text == GameName) t.push_back(c);
    return t;
  };
  const auto first = titles(run.passes[0]), second = titles(run.passes[1]);
  // Each pass draws the game name 180 times.
  ASSERT_EQ(first.size(), 180u);
  ASSERT_EQ(second.size(), 180u);
  bool spread = false;
  for (std::size_t i = 0; i < 180; ++i) {
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].r * 65536 + first[i].g * 256 + first[i].b, second[i].r * 65536 + second[i].g * 256 + second[i].b);
    EXPECT_FLOAT_EQ(first[i].alpha, 0.4f);
    // In the first pass, title i turns by 0.1 plus 2 per position; each later pass adds 0.1, while
    // position and colour stay fixed.
    EXPECT_NEAR(first[i].rotation, 0.1f + 2.f * float(i + 1), 1e-3);
    EXPECT_NEAR(second[i].rotation - first[i].rotation, 0.1f, 1e-3);
    // Every colour channel is a multiple of 50.
    EXPECT_EQ(first[i].r % 50 + first[i].g % 50 + first[i].b % 50, 0);
    if (first[i].x != first[0].x) spread = true;
  }
  EXPECT_TRUE(spread);
  EXPECT_NE(first[0].sx, second[0].sx) << "the pulse moves on";
  // The titles from 141 on lie over the panel and the items.
  std::size_t panelAt = 0, lastItemAt = 0, title141At = 0, seen = 0;
  // Draw order: the panel, then the items, then titles 141 onward, so those titles cover both.
  for (std::size_t i = 0; i < run.passes[0].calls.size(); ++i) {
    const DrawCall& c = run.passes[0].calls[i];
    if (c.kind == CallKind::Rect) panelAt = i;
    if (c.kind == CallKind::Text && c.text == "Quit") lastItemAt = i;
    if (c.kind == CallKind::Text && c.text == GameName && ++seen == 141) title141At = i;
  }
  EXPECT_LT(panelAt, lastItemAt);
  EXPECT_LT(lastItemAt, title141At);
}

TEST_F(PauseMenu, TheFrozenFrameTurnsAndPulsesAboutTheCentreAndIsReleasedEveryTime) {
  std::vector<int> frozen;
  // Five runs, so one image left unreleased in any run would show in the final check.
  for (int i = 0; i < 5; ++i) {
    const MenuRun run = Run({{2, [] {}}});
    const DrawCall* image = nullptr;
    for (const DrawCall& c : run.passes[1].calls)
      if (c.kind == CallKind::Image && plat::ImageWidth(c.image) != 16 && !image) image = &c;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->x, 640);
    EXPECT_EQ(image->y, 480);
    EXPECT_EQ(image->w, 1280);
    // After two passes the frame has turned 0.2, 0.1 per pass.
    EXPECT_NEAR(image->rotation, 0.2f, 1e-4);
    EXPECT_NEAR(image->sx, 1.5f + 0.5f * std::sin(0.8 * 3.14159265358979 / 180), 1e-5);
    EXPECT_NEAR(image->sy, 1.5f + 0.5f * std::sin(1.04 * 3.14159265358979 / 180), 1e-5);
    frozen.push_back(image->image);
  }
  // A width of 0 means the handle no longer refers to a loaded image.
  for (int handle : frozen) EXPECT_EQ(plat::ImageWidth(handle), 0) << "image " << handle << " was left behind";
}

TEST_F(PauseMenu, TheGamesRandomNumbersDoNotRepeatTheScatter) {
  Run({});
  // The next random value after the menu must differ from the first value drawn after reseeding
  // with the fixed seed.
  const int afterMenu = plat::Rand(0, 1 << 30);
  plat::SeedRnd(37171650);
  EXPECT_NE(afterMenu, plat::Rand(0, 1 << 30));
}

}  // namespace
