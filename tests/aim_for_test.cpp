/*
 * Runs the engine's AimFor frame-rate calibration on the headless platform and checks the sprite
 * budgets, the chosen rate, the frameskip option and the log lines it leaves. The fixture resets
 * the headless machine and the engine tables before each run. FrameTimes hooks every presented
 * frame and moves the fake clock on, so each test frame lasts a chosen time and each case can
 * place the count at which the measured rate falls. Further tests cover starting with frameskip
 * on, a real cost for drawing, the debug overlay and the exact calls of a test frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/startup.h"
#include "engine/draw_layers.h"
#include "engine/aim_for.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loading_stripes_check.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;


// Fixture for AimFor runs; the images it creates are the ones the test frames draw and are checked
// by handle.
class AimForRun : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Fresh();
  }
  // A fresh machine and log, for each case of a table.
  void Fresh() {
    // Closes the previous run's log before the reset, so that StartLog opens a new one and
    // LogLines reads only this run.
    if (DebugFile) plat::CloseFile(DebugFile);
    hl::Reset();
    CreateEngineTables();
    StartLog();
    // The icon sheet and the two logos that a test frame draws; the frame test identifies each
    // call by these handles.
    CommonIcons = plat::CreateImage(16, 16, 1, 0);
    logo = plat::CreateImage(64, 32, 1, 0);
    BrimLogo = plat::CreateImage(48, 48, 1, 0);
    // Starts frame timing now, so the first measured frame does not include the setup time.
    LastFrame = plat::Millisecs();
    frameavg = FramesPerSec = 0;
    SkipDraw = 0;
  }
  // Each presented test frame lasts frameMs(count, frame 1..8) milliseconds, the pacing's 15 at
  // least: the clock is moved on when the frame is flipped, before the service measures it.
  void FrameTimes(std::function<int(int count, int frame)> frameMs) {
    hl::OnPresent([frameMs](int present) {
      // Counts rise by 500 every 8 presents: presents 1..8 belong to count 500 and 9..16 to count
      // 1000. For example, present 10 is count 1000, frame 2.
      const int count = 500 * ((present - 1) / 8 + 1), frame = (present - 1) % 8 + 1;
      // late is how many milliseconds remain before frameMs has passed since the last frame was
      // measured.
      const int now = plat::Millisecs(), late = LastFrame + frameMs(count, frame) - now;
      // A frame that already took longer than asked is left as it is.
      if (late <= 0) return;
      // From the start of a millisecond, so the service's next readings cannot tip into another.
      while (plat::Millisecs() == now) plat::PollEvents();
      // One less than late, because the busy wait above has already moved the clock on by one
      // millisecond.
      hl::AdvanceClock(late - 1);
    });
  }
  // The full log that AimFor writes for a target; lowered adds the note that is logged when the
  // rate was set to 30.
  std::vector<std::string> ResultLines(int target, int main, int glow, int particles, bool lowered) {
    std::vector<std::string> lines = {"Starting Engine Test",
                                      "Aiming for " + std::to_string(target) + ",2",
                                      "Test Complete",
                                      "",
                                      "Engine Test Results",
                                      "",
                                      "\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second",
                                      "\tMain sprites : " + std::to_string(main),
                                      "\tGlowy Sprites : " + std::to_string(glow),
                                      "\tParticles : " + std::to_string(particles),
                                      ""};
    if (lowered) lines.push_back("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    lines.push_back("");
    return lines;
  }
};

// Frame times of 16 ms give a rate of 62, 17 ms 58, 18 ms 55.
TEST_F(AimForRun, BudgetsAndLinesByWhereTheRateDrops) {
  // counts is the number of counts run, so 40 means every count up to 20000. lastRate is
  // FramesPerSec after the final measured frame.
  struct Case {
    const char* what;
    std::function<int(int, int)> frameMs;
    int counts;  // counts run, 8 frames each
    int budgets[3], logged[3];
    int useFps, frameskip, lastRate;
  };
  // Each case sets where the frame times rise from 16 ms (62 fps) to 17 or 18 ms, and so where the
  // rate falls below 58. The last case reaches 40 fps at count 1000 and expects nothing logged.
  const Case cases[] = {
      {"fast all the way", [](int, int) { return 15; }, 40, {8000, 8000, 4000}, {8000, 8000, 4000}, 60, 0, 64},
      {"exactly 58 at 3000 records it and ends", [](int c, int) { return c < 3000 ? 16 : 17; }, 6,
       {1200, 1200, 600}, {1200, 1200, 600}, 60, 0, 58},
      {"57 at 3000 ends on 2500", [](int c, int f) { return c < 3000 || f < 7 ? 16 : 18; }, 6,
       {1000, 1000, 500}, {1000, 1000, 500}, 60, 0, 57},
      {"below 58 at 2500 after 2000", [](int c, int) { return c < 2500 ? 16 : 18; }, 5,
       {1000, 800, 400}, {800, 800, 400}, 30, 1, 55},
      {"a slow 500 is never judged", [](int c, int) { return c == 500 ? 40 : c < 3000 ? 15 : 18; }, 6,
       {1000, 1000, 500}, {1000, 1000, 500}, 60, 0, 55},
      {"too slow at 1000", [](int c, int) { return c < 1000 ? 16 : 25; }, 2, {1000, 500, 250}, {0, 0, 0}, 30, 1, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    FrameTimes(c.frameMs);
    // AimFor returns 0 in every case.
    EXPECT_EQ(AimFor(60, 2), 0);
    // Each count presents 8 frames, so the number of presents shows how far the counts went.
    EXPECT_EQ(hl::PresentCount(), c.counts * 8);
    EXPECT_EQ(FramesPerSec, c.lastRate);
    EXPECT_EQ(DrawMax[LayerMain], c.budgets[0]);
    EXPECT_EQ(DrawMax[LayerGlow], c.budgets[1]);
    EXPECT_EQ(DrawMax[LayerParticles], c.budgets[2]);
    EXPECT_EQ(UseFPS, c.useFps);
    EXPECT_EQ(Options[OptFrameskip], c.frameskip);
    // The note about lowered settings is expected exactly when the rate was set to 30.
    EXPECT_EQ(LogLines(), ResultLines(60, c.logged[0], c.logged[1], c.logged[2], c.useFps == 30));
  }
}

TEST_F(AimForRun, FrameSkippingAlreadyOnAimsForThirty) {
  // Turning frameskip on before the run makes AimFor aim for 30 and flip only half of the frames:
  // 160 presents over 40 counts.
  Options[OptFrameskip] = 1;
  AimFor(60, 2);
  EXPECT_EQ(UseFPS, 30);
  EXPECT_EQ(DrawMax[LayerMain], 8000);
  EXPECT_EQ(hl::PresentCount(), 40 * 8 / 2);  // only every second pass is flipped
  EXPECT_EQ(LogLines(), ResultLines(30, 8000, 8000, 4000, true));
}

// Drawing the sprites is what makes a slow machine slow.
TEST_F(AimForRun, CostlySpritesGiveTheFloors) {
  // The cost is per drawn image, so count 500's 501 sprites take about 10 ms. The run stops after
  // the second count, which makes 16 presents.
  hl::SetCostPerImage(0.02);  // 1001 sprites take 20 ms
  AimFor(60, 2);
  EXPECT_EQ(hl::PresentCount(), 16);
  EXPECT_EQ(DrawMax[LayerMain], 1000);
  EXPECT_EQ(UseFPS, 30);
  EXPECT_EQ(LogLines()[7], "\tMain sprites : 0");
}

TEST_F(AimForRun, DebugOverlayIsOffAfterwardsEvenAfterF12) {
  FrameTimes([](int c, int) { return c < 1500 ? 16 : 25; });
  // F12 is tapped 100 ms into the run, while DebugMode is already on.
  hl::At(plat::Millisecs() + 100, [] { hl::TapKey(plat::KeyF12); });
  DebugMode = 1;
  AimFor(60, 2);
  EXPECT_EQ(DebugMode, 0);
}

TEST_F(AimForRun, ATestFrameIsTheLoadingPictureWithCountPlusOneInvisibleSprites) {
  VorScrw = 1600;
  VorScrh = 900;
  FrameTimes([](int c, int) { return c < 1000 ? 16 : 25; });
  AimFor(60, 2);
  const auto& rec = hl::Recorded();
  int frame = 0, sprites = 0;
  std::vector<int> spritesPerFrame;
  std::vector<hl::DrawCall> stripes;
  for (const hl::DrawCall& c : rec) {
    if (c.kind == CallKind::Present) {
      spritesPerFrame.push_back(sprites);
      sprites = 0;
      stripes.clear();
      ++frame;
    }
    // frame counts the presents seen so far, so frame 0 is the first frame of count 500 and frame
    // 8 is the first frame of count 1000.
    if (frame > 0 && frame != 8) continue;  // the first frame and one frame of the count 1000
    if (c.kind == CallKind::Rect) stripes.push_back(c);
    if (c.kind == CallKind::Image && c.image == logo) {
      // At 30% of the 1600 by 900 screen, that is 480 and 270.
      EXPECT_FLOAT_EQ(c.x, 480);
      EXPECT_FLOAT_EQ(c.y, 270);
      EXPECT_EQ(c.sx, 1.5f);
      EXPECT_EQ(c.rotation, 0);
    }
    if (c.kind == CallKind::Image && c.image == BrimLogo) {
      // At 70% of the screen, that is 1120 and 630.
      EXPECT_FLOAT_EQ(c.x, 1120);
      EXPECT_FLOAT_EQ(c.y, 630);
      ExpectLoadingStripes(stripes, 1600);  // all of them before the logos
    }
    if (c.kind == CallKind::Image && c.image == CommonIcons) {
      // Test sprites are invisible: alpha 0 and black, drawn from the icon sheet's first frame.
      ++sprites;
      EXPECT_EQ(c.frame, 0);
      EXPECT_EQ(c.alpha, 0);
      EXPECT_EQ(c.r + c.g + c.b, 0);
      EXPECT_EQ(c.sx, 2);
      EXPECT_EQ(c.sy, 2);
      EXPECT_EQ(c.blend, plat::BlendMode::Alpha);
      EXPECT_TRUE(c.rotation >= 1 && c.rotation <= 360 && c.rotation == int(c.rotation)) << c.rotation;
      EXPECT_TRUE(c.x >= 1 && c.x <= 1600 && c.y >= 1 && c.y <= 900) << c.x << "," << c.y;
    }
  }
  // Two counts ran, because the 25 ms frames of count 1000 end the calibration.
  ASSERT_EQ(spritesPerFrame.size(), 16u);
  // One sprite more than the count, for both 500 and 1000.
  EXPECT_EQ(spritesPerFrame[0], 501);
  EXPECT_EQ(spritesPerFrame[8], 1001);
}

}  // namespace
