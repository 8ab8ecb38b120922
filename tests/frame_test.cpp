/*
 * Drives the engine's per-pass frame service, fps, on the headless platform. That platform scripts
 * the clock, sleeps, keys and mouse, and records every draw and present call. FrameService::Pass
 * stands for one pass of a screen loop. Each test sets shared engine globals such as Options,
 * LastFrame, FramesPerSec or OptionScreen, runs passes, then reads back those globals or the
 * recorded calls. The globals carry over from pass to pass, so table-driven tests call Fresh
 * before each case. The Closing tests run their pass in a child process because it is expected to
 * end the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/comments.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/frame_fixture.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;

// A system font file; the debug overlay test asserts that it loads, so it must be present where
// the tests run.
constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FrameService : public FrameTest {
 protected:
  // One pass of a screen loop.
  int Pass(int showPointer = 0) {
    // Clearing the scene and the draw state first means each pass starts with nothing queued, so
    // the recorded calls come from fps alone.
    CLS3d(1);
    ResetDraw();
    // The result is the pause code that tests compare with PauseNone or PauseContinue.
    return fps(60, 1, showPointer);
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> found;
    for (const hl::DrawCall& call : Calls(CallKind::Text)) found.push_back(call.text);
    return found;
  }
};

TEST_F(FrameService, FrameRateAverageClimbsToItsSteadyValue) {
  struct Case {
    int frameMs;
    std::vector<int> rates;
  } cases[] = {
      {16, {20, 34, 43, 49, 53, 56, 58, 59, 60, 60, 60}},
      {15, {22, 36, 46, 52, 56, 59, 61, 62, 63, 64, 64, 64}},
  };
  for (const Case& c : cases) {
    // Starts the average again from zero, as the first check in each case confirms.
    Fresh();
    // The pacing wait ends 15 ms after the last frame; the sleep that ends it may overrun.
    hl::OnSleep([&] {
      // Only the sleep that reaches 15 ms since the last frame adds the overrun, so every frame
      // lasts frameMs: 16 adds 1 ms, 15 adds nothing.
      if (plat::Millisecs() - LastFrame == 15) hl::AdvanceClock(c.frameMs - 15);
    });
    EXPECT_EQ(FramesPerSec, 0);
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
      Pass();
      EXPECT_EQ(Frametook, c.frameMs);
      // The average rises fast from zero and then settles, at 60 for 16 ms frames and at 64 for 15
      // ms ones.
      EXPECT_EQ(FramesPerSec, c.rates[i]) << c.frameMs << " ms, frame " << i + 1;
    }
  }
}

TEST_F(FrameService, PacingWaitEndsFifteenMillisecondsAfterTheLastFrameAndSleepsAtLeastOnce) {
  struct Case {
    int drawingMs, sleeps, frameTook;
  } cases[] = {{0, 15, 15}, {10, 5, 15}, {14, 1, 15}, {40, 1, 41}};
  // The counts fit a clock that moves one millisecond per sleep: 10 ms of drawing leaves 5 sleeps
  // to reach 15. At 40 ms the wait is already over, yet one sleep still runs, making the frame 41
  // ms.
  for (const Case& c : cases) {
    Fresh();
    int sleeps = 0;
    hl::OnSleep([&] { ++sleeps; });
    hl::AdvanceClock(c.drawingMs);
    Pass();
    EXPECT_EQ(sleeps, c.sleeps) << c.drawingMs << " ms of drawing";
    EXPECT_EQ(Frametook, c.frameTook) << c.drawingMs << " ms of drawing";
    // The pass stamps LastFrame with the clock as it ends, and the next pass measures from that
    // stamp.
    EXPECT_EQ(LastFrame, plat::Millisecs());
  }
}

TEST_F(FrameService, PresentsAtOnceOnDrawnFramesOnly) {
  struct Case {
    int frameskip;
    std::vector<int> presentedPasses;
  } cases[] = {{0, {1, 2, 3, 4}}, {1, {1, 3}}};
  for (const Case& c : cases) {
    Fresh();
    Options[OptFrameskip] = c.frameskip;
    std::vector<int> presented;
    for (int pass = 1; pass <= 4; ++pass) {
      hl::ClearRecorded();
      // SkipDraw alternates on every pass whatever the frameskip setting; only with frameskip on
      // does a pass with SkipDraw set go without a present.
      EXPECT_EQ(SkipDraw, (pass - 1) % 2);
      EXPECT_EQ(Pass(), PauseNone);
      const auto presents = Calls(CallKind::Present);
      if (!presents.empty()) {
        presented.push_back(pass);
        EXPECT_EQ(presents[0].mode, 0);
      }
    }
    EXPECT_EQ(presented, c.presentedPasses) << "frameskip " << c.frameskip;
  }
}

TEST_F(FrameService, ScreenshotKeyIsReadOnlyOnDrawnFrames) {
  Options[OptFrameskip] = 1;
  Pass();  // drawn; the next one is not
  hl::TapKey(plat::KeyF11);
  hl::TapKey(plat::KeyF11);
  Pass();
  EXPECT_EQ(plat::KeyHit(plat::KeyF11), 2) << "a skipped pass must leave F11 for the next drawn one";
  hl::TapKey(plat::KeyF11);
  hl::TapKey(plat::KeyF11);
  Pass();
  EXPECT_EQ(plat::KeyHit(plat::KeyF11), 0) << "both presses are taken on the drawn frame, as one screenshot";
}

TEST_F(FrameService, EscapeOpensThePauseMenuOnDrawnFramesDuringAGameOnly) {
  Options[OptFrameskip] = 1;
  // A player holds Escape, lets go once the menu is up, and presses it again to go on.
  auto holdEscapeForTheMenu = [] {
    hl::SetKeyDown(plat::KeyEscape, true);
    const int now = plat::Millisecs();
    hl::At(now + 5, [] { hl::SetKeyDown(plat::KeyEscape, false); });
    hl::At(now + 100, [] { hl::SetKeyDown(plat::KeyEscape, true); });
    hl::At(now + 150, [] { hl::SetKeyDown(plat::KeyEscape, false); });
  };
  InGame = 0;
  hl::SetKeyDown(plat::KeyEscape, true);
  EXPECT_EQ(Pass(), PauseNone) << "on the title screen";
  EXPECT_EQ(InGame, 0);
  InGame = 1;
  EXPECT_EQ(Pass(), PauseNone) << "on a skipped pass";
  EXPECT_EQ(InGame, 1);
  holdEscapeForTheMenu();
  // The pause menu runs inside this pass until the second press scheduled above; the pass then
  // returns PauseContinue with the game still on.
  EXPECT_EQ(Pass(), PauseContinue);
  EXPECT_EQ(InGame, 1);
  // Releases the key so it does not stay held for the passes that follow.
  hl::SetKeyDown(plat::KeyEscape, false);
}

TEST_F(FrameService, TabTogglesTheOptionsPanelOnEveryPass) {
  Options[OptFrameskip] = 1;
  for (int expected : {1, 0, 1}) {
    hl::TapKey(plat::KeyTab);
    Pass();
    // Passes alternate between drawn and skipped here, yet each one toggles the panel.
    EXPECT_EQ(OptionScreen, expected);
  }
}

TEST_F(FrameService, CollectsMemoryOnEverySecondPass) {
  for (int pass = 1; pass <= 4; ++pass) {
    // -1 marks that no collection ran, since a pass that collects leaves zero or more.
    CollectedMemory = -1;
    Pass();
    EXPECT_EQ(CollectedMemory >= 0, pass % 2 == 0) << pass;
  }
}

TEST_F(FrameService, DebugOverlayLinesAndF12) {
  Font[1] = plat::LoadImageFont(kFace, 24, plat::kFontSmooth);
  Font[2] = plat::LoadImageFont(kFace, 16, plat::kFontSmooth);
  ASSERT_NE(Font[1], 0);
  ASSERT_NE(Font[2], 0);
  // A zero average shows as the first overlay line, "0".
  FramesPerSec = 0;
  DrawMax[LayerParticles] = 250;
  const int image = Square();
  CLS3d(1);
  // Two images and one glow; the overlay counts 3 images and 1 glow, so the glow call counts under
  // both.
  drawimg(image, 0, 0, 0, LayerMain);
  drawimg(image, 0, 0, 0, LayerMain);
  GlowImg(image, 0, 0, 0, 0, 1.1f, 1);
  hl::TapKey(plat::KeyF12);
  hl::ClearRecorded();
  // fps is called directly, not through Pass, so the images queued above are not cleared before
  // the overlay counts them.
  fps(60, 1, 0);
  EXPECT_EQ(DebugMode, 1);

  const auto texts = Calls(CallKind::Text);
  ASSERT_EQ(texts.size(), 7u);
  struct Line {
    float y;
    int font;
    std::string text;
  } lines[] = {
      {2, Font[1], "0"},
      {40, Font[2], "Collection : " + std::to_string(CollectedMemory)},
      {60, Font[2], "Used Memory : "},
      {80, Font[2], "Drawn Images : 3/50000"},
      {100, Font[2], "Drawn Glow : 1/50000"},
      {120, Font[2], "Drawn Particles : 0/250"},
      {150, Font[2], "Hit F12 to remove this"},
  };
  // Every line is white, drawn at x 2 at scale 1.5 with full alpha. The label lines step 20 apart
  // from y 40, with a wider gap before the last one.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(texts[i].x, 2);
    EXPECT_EQ(texts[i].y, lines[i].y);
    EXPECT_EQ(texts[i].font, lines[i].font) << i;
    EXPECT_EQ(texts[i].sx, 1.5f);
    EXPECT_EQ(texts[i].r + texts[i].g + texts[i].b, 3 * 255);
    EXPECT_EQ(texts[i].alpha, 1);
    // The memory figure varies from run to run, so only the prefix of that line is compared.
    if (i == 2) EXPECT_EQ(texts[i].text.rfind(lines[i].text, 0), 0u) << texts[i].text;
    else EXPECT_EQ(texts[i].text, lines[i].text);
  }

  // A second F12 turns the overlay off, and no text at all is drawn.
  hl::TapKey(plat::KeyF12);
  hl::ClearRecorded();
  Pass();
  EXPECT_EQ(DebugMode, 0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(FrameService, PointerIconFollowsTheMouseWhenAskedForOrWhileThePanelIsOpen) {
  CommonIconsF = Square(64);
  // With the main layer's budget at zero the pointer still draws, so it does not depend on that
  // budget.
  DrawMax[LayerMain] = 0;
  Options[OptFrameskip] = 1;
  hl::SetMouse(300.5f, 400);
  struct Case {
    int showPointer, optionScreen;
    bool drawn;
  } cases[] = {{1, 0, true}, {0, 0, false}, {0, 1, true}, {1, 0, true}};
  // The icon draws when the caller asks for the pointer or the options panel is open, and not
  // otherwise.
  for (const Case& c : cases) {
    OptionScreen = c.optionScreen;
    hl::ClearRecorded();
    Pass(c.showPointer);
    const auto images = Calls(CallKind::Image);
    ASSERT_EQ(images.size(), c.drawn ? 1u : 0u) << c.showPointer << "," << c.optionScreen;
    if (!c.drawn) continue;
    EXPECT_EQ(images[0].image, CommonIconsF);
    EXPECT_EQ(images[0].frame, 63);
    // The icon sits 12 px right of and below the pointer: 300.5 + 12 = 312.5 and 400 + 12 = 412.
    EXPECT_EQ(images[0].x, 312.5f);
    EXPECT_EQ(images[0].y, 412);
    EXPECT_EQ(images[0].sx, 1.5f);
    EXPECT_EQ(images[0].r + images[0].g + images[0].b, 3 * 255);
  }
  // Clears the shared icon image so that later tests do not draw it.
  CommonIconsF = 0;
}

TEST_F(FrameService, SamplesTheMouseOncePerPass) {
  hl::SetMouse(100.7f, -3.9f);
  hl::SetMouseButton(1, true);
  Pass();
  // Pointer coordinates are truncated toward zero: 100.7 gives 100 and -3.9 gives -3.
  EXPECT_EQ(mx, 100);
  EXPECT_EQ(my, -3);
  EXPECT_EQ(mh1, 0) << "the options panel's own sample, earlier in the pass, took the click";
  EXPECT_EQ(mh2, 0);
  hl::SetMouse(5, 6);
  Pass();
  // wx and wy keep the previous pass's sample, while mx and my take the new one.
  EXPECT_EQ(wx, 100);
  EXPECT_EQ(wy, -3);
  EXPECT_EQ(mx, 5);
  EXPECT_EQ(mh1, 0);
}

TEST_F(FrameService, DrawsPopupsFirstAndCommentLinesLastBeforeThePresent) {
  CommonIconsF = Square(64);
  DebugMode = 1;
  Gimme(5, 100, 100, 255, 255, 255);
  AddComment("comment", 1);
  Pass(1);
  const auto& calls = hl::Recorded();
  std::vector<std::string> order;
  for (const hl::DrawCall& call : calls) {
    if (call.kind == CallKind::Text && call.text == "5") order.push_back("popup");
    if (call.kind == CallKind::Text && call.text == "Hit F12 to remove this") order.push_back("overlay");
    if (call.kind == CallKind::Image && call.image == CommonIconsF) order.push_back("pointer");
    if (call.kind == CallKind::Text && call.text == "comment") order.push_back("comment");
    if (call.kind == CallKind::Present) order.push_back("present");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"popup", "overlay", "pointer", "comment", "present"}));
  // After its first pass the comment's tick is 1.
  EXPECT_EQ(comments.front().tick, 1);
  CommonIconsF = 0;
}

TEST_F(FrameService, FrameTimeOfZeroOrLessLeavesTheAverage) {
  for (int ahead : {0, 5}) {
    Fresh();
    frameavg = 40;
    // Something run during the pass moved the last frame up to (or past) the clock.
    hl::OnPresent([ahead](int) { LastFrame = plat::Millisecs() + ahead; });
    Pass();
    // Frametook is the clock minus LastFrame, here 0 or -5. Neither value feeds the average, which
    // stays at the 40 set above.
    EXPECT_EQ(Frametook, -ahead);
    EXPECT_EQ(FramesPerSec, 40);
  }
}

class Closing : public FrameService {};

TEST_F(Closing, AltF4OrAQuitRequestEndsTheProgram) {
  struct Case {
    std::vector<int> held;
    bool quitRequest;
    const char* name;
  } cases[] = {{{plat::KeyF4, plat::KeyLeftAlt}, false, "F4 with left Alt"},
               {{plat::KeyF4, plat::KeyRightAlt}, false, "F4 with right Alt"},
               {{}, true, "quit request"}};
  for (const Case& c : cases) {
    // The block runs in a child process. Ending the program exits with code 0, while a pass that
    // returns reaches _Exit(5) and fails the check.
    EXPECT_EXIT(
        {
          for (int key : c.held) hl::SetKeyDown(key, true);
          if (c.quitRequest) hl::RequestQuit();
          // The thank-you screen waits for one more request.
          hl::At(plat::Millisecs() + 1000, [] { hl::RequestQuit(); });
          Pass();
          std::_Exit(5);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

TEST_F(Closing, F4OrAltAloneDoNothing) {
  for (int key : {plat::KeyF4, plat::KeyLeftAlt, plat::KeyRightAlt}) {
    hl::SetKeyDown(key, true);
    EXPECT_EQ(Pass(), PauseNone);
    hl::SetKeyDown(key, false);
  }
}

}  // namespace
