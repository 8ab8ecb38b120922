/*
 * Drives the train scene's per-pass steps on the headless platform. It checks the game globals
 * they change, along with the draw calls and channel states that the headless backend records. The
 * fixture writes blank PNG and silent WAV files and loads them into the global image and sound
 * handles. It then resets score, speed and the main draw budget and calls SceneSetUp. Each test
 * runs one step function directly or whole passes through RunScenePass. Positions are checked on
 * top-left corners worked back from centre handles.
 */
#include "game/scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/utilities.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_pass.h"

namespace {

namespace hl = plat::headless;
constexpr int kSpace = 32;

// A game's scene on opaque stand-in pictures, so the test zones of train and coin are their boxes.
class Scene : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InitGameTables();
    // 128 by 128 pixels is exactly 8 by 4 frames of 16 by 32, matching the 32 frames loaded below.
    // bush.png likewise holds 4 frames of 64 by 64, and bg.png holds 256 frames of 16 by 16.
    WriteBlankPng("train.png", 16 * 8, 32 * 4);
    WriteBlankPng("bg.png", 256, 256);
    WriteBlankPng("bush.png", 128, 128);
    WriteSilentWav("sound.wav", 200);
    WriteSilentWav("music.wav", 2000);
    // With centre handles, each recorded x and y below is the picture's centre, not its corner.
    plat::AutoMidHandle(true);
    TrainF = plat::LoadAnimImage("train.png", 16, 32, 0, 32, 3);
    gfx = plat::LoadAnimImage("bg.png", 16, 16, 0, 256, 1);
    bush = plat::LoadAnimImage("bush.png", 64, 64, 0, 4, 3);
    Muzak = plat::LoadSound("music.wav", 0);
    ASSERT_NE(TrainF, 0);
    ASSERT_NE(gfx, 0);
    // All nine effects share one file, so LastEffect can tell them apart only by their handles.
    for (int n = 1; n <= 9; ++n) sfx[n] = plat::LoadSound("sound.wav", 0);
    score = 0;
    speed = 0;
    // A budget of 1000 makes SceneSetUp plant 250 bushes.
    DrawMax[LayerMain] = 1000;
    SceneSetUp();
  }

  // The effect that the last PlaySFX call cued, 0 when none.
  static int LastEffect() {
    // Channel[LChan] holds the channel the last effect played on; a channel with no state yields
    // 0.
    const hl::ChannelState* state = hl::ChannelInfo(Channel[LChan]);
    for (int n = 1; n <= 9 && state; ++n)
      if (state->sound == sfx[n]) return n;
    return 0;
  }

  static void Pass() { RunScenePass(); }

  // Returns every recorded draw of one frame of one image, in drawing order.
  static std::vector<hl::DrawCall> Images(int image, int frame) {
    std::vector<hl::DrawCall> found;
    for (const hl::DrawCall& c : hl::Recorded())
      if (c.kind == hl::CallKind::Image && c.image == image && c.frame == frame) found.push_back(c);
    return found;
  }
};

TEST(BushCount, AQuarterOfTheMainBudgetWithin250And1000) {
  const struct {
    int budget, bushes;
  } cases[] = {{0, 250}, {1000, 250}, {1003, 250}, {2000, 500}, {3999, 999}, {4000, 1000}, {50000, 1000}};
  for (const auto& c : cases) EXPECT_EQ(BushCount(c.budget), c.bushes) << c.budget;
}

TEST_F(Scene, SetUpPlantsTheBudgetsBushesAndKeepsTheCoins) {
  obj[7] = 1;
  obj[60] = 1;
  for (const int budget : {1000, 4000, 9000}) {
    DrawMax[LayerMain] = budget;
    // Forty passes run first, so the re-setup is shown to clear the smoke, reset tx and scrx and
    // replant the bushes, while the coin slots set above survive.
    for (int i = 0; i < 40; ++i) Pass();
    SceneSetUp();
    EXPECT_EQ(int(green.size()), BushCount(budget));
    EXPECT_TRUE(smoke.empty());
    EXPECT_EQ(tx, 640);
    EXPECT_EQ(scrx, 0);
  }
  EXPECT_EQ(obj[7], 1);
  EXPECT_EQ(obj[60], 1);
  // The bounds scale with depth, so a bush with fore 8 lies between y 492 and 1120 and has d of at
  // most 210.
  for (const een& b : green) {
    ASSERT_GE(b.fore, 1);
    ASSERT_LE(b.fore, 8);
    ASSERT_GE(b.x, -256);
    ASSERT_LE(b.x, 1280 + 128);
    ASSERT_GE(b.y, 460 + 4 * b.fore);
    ASSERT_LE(b.y, 960 + 128 + 4 * b.fore);
    ASSERT_LE(b.d, 50 + 20 * b.fore);
  }
}

TEST_F(Scene, HopLastsFortyThreePassesAndIgnoresASpaceMeanwhile) {
  // The front strip's lift after each pass following the press: 43 nonzero values rising to 47 and
  // falling back, then 0.
  const std::vector<int> lifts = {6,  9,  13, 16, 19, 22, 25, 28, 30, 33, 35, 37, 39, 41, 43,
                                  44, 45, 46, 47, 47, 47, 47, 47, 47, 46, 45, 44, 43, 41, 39,
                                  37, 35, 33, 30, 28, 25, 22, 19, 16, 13, 9,  6,  3,  0};
  hl::TapKey(kSpace);
  // The press pass cues effect 8 and leaves the lift at 0.
  HopStep();
  EXPECT_EQ(LastEffect(), 8);
  EXPECT_EQ(bump[0], 0);
  for (std::size_t pass = 0; pass < lifts.size(); ++pass) {
    // Clearing the slot's channel on every pass makes LastEffect report only an effect cued in
    // that pass.
    LChan = FirstEffectSlot;
    Channel[LChan] = 0;
    if (pass >= 1 && pass <= 42) hl::TapKey(kSpace);  // every Space during the hop is lost
    HopStep();
    ASSERT_EQ(bump[0], lifts[pass]) << "pass " << pass + 1 << " after the press";
    ASSERT_EQ(LastEffect(), 0) << "pass " << pass + 1;
  }
  hl::TapKey(kSpace);  // the 44th pass after the press: lift 0, a new hop
  HopStep();
  EXPECT_EQ(LastEffect(), 8);
  HopStep();
  // The next pass lifts the strip to 6 again, the first value in the table.
  EXPECT_EQ(bump[0], 6);
}

TEST_F(Scene, LiftTravelsBackAlongTheTrainAndSettles) {
  hl::TapKey(kSpace);
  std::vector<int> firstLifted(32, 0), highest(32, 0);
  // 200 passes leave time for the wave to reach the last strip and die out, so every strip must
  // then read 0.
  for (int pass = 1; pass <= 200; ++pass) {
    Pass();
    for (int k = 0; k < 32; ++k) {
      if (bump[k] > 0 && firstLifted[k] == 0) firstLifted[k] = pass;
      highest[k] = std::max(highest[k], bump[k]);
    }
  }
  for (int k = 2; k <= 8; ++k) {
    EXPECT_GT(firstLifted[k], firstLifted[k - 1]) << k;  // strip by strip, not all at once
    EXPECT_LT(highest[k], highest[k - 1]) << k;          // and fading towards the back
  }
  for (int k = 0; k < 32; ++k) EXPECT_EQ(bump[k], 0) << k;
}

TEST_F(Scene, StripsRippleOutOfStepAndTouch) {
  hl::ClearRecorded();
  Pass();
  // Phase offsets in degrees, added to 12 for strips 0 to 7, so neighbouring strips do not move in
  // step.
  const int offsets[] = {0, 8, 16, 24, 32, 40, 3, 11};
  for (int k = 0; k < 8; ++k) {
    const std::vector<hl::DrawCall> strip = Images(TrainF, k);
    // A 16-pixel frame at scale 2 spans 32, the same as the step between strips, so neighbours
    // touch; strip 1 starts at 672.
    ASSERT_EQ(strip.size(), 1u);
    const double sine = SinDeg(12 + offsets[k]);
    // Top-left corner at (tx + 32 k, y): the handle is the centre, 8 by 16 scaled.
    EXPECT_FLOAT_EQ(strip[0].x - 16, float(640 + 32 * k)) << k;
    // The vertical scale is 2 plus a 0.2 sine ripple. The top edge is the centre minus 16 source
    // rows times that scale, and it lies at int(500 - 4 sine).
    EXPECT_FLOAT_EQ(strip[0].sy, float(2 + 0.2 * sine)) << k;
    EXPECT_FLOAT_EQ(strip[0].y - 16 * strip[0].sy, float(int(500 - 4 * sine))) << k;
  }
}

TEST_F(Scene, SmokeComesInBurstsOfTenAndFades) {
  std::vector<int> emitted;
  for (int pass = 1; pass <= 45; ++pass) {
    const std::size_t before = smoke.size();
    Pass();
    // A pass counts as emitting only when the puff list ends up longer than before.
    if (smoke.size() > before) emitted.push_back(pass);
  }
  // Two bursts of ten passes each, 3 to 12 and 33 to 42, thirty passes apart.
  const std::vector<int> bursts = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  EXPECT_EQ(emitted, bursts);
  for (const oke& puff : smoke) {
    EXPECT_LT(puff.alp, 1);
    EXPECT_GT(puff.s, 0.5f);
    EXPECT_GE(puff.n, 32);
    EXPECT_LE(puff.n, 44);
  }
}

TEST_F(Scene, PuffLeavesWhenFadedFarRightOrHigh) {
  struct Case {
    float x, y, alp;
    bool stays;
  } cases[] = {{600, 300, 0.06f, true}, {600, 300, 0.05f, false}, {1280 + 63, 300, 1, true},
               {1280 + 65, 300, 1, false}, {600, -250, 1, true}, {600, -254, 1, false}};
  for (const Case& c : cases) {
    smoke.clear();
    oke& puff = smoke.emplace_back();
    puff.x = c.x, puff.y = c.y, puff.alp = c.alp, puff.gy = 6, puff.s = 0.5f, puff.n = 32;
    SmokeStep();
    EXPECT_EQ(smoke.size(), c.stays ? 1u : 0u) << c.x << "," << c.y << "," << c.alp;
  }
  // SmokeStep must leave the blend mode at alpha for whatever draws next.
  EXPECT_EQ(plat::GetBlend(), plat::BlendMode::Alpha);
}

TEST_F(Scene, CoinIsPickedUpInThePassOfFirstOverlapAndNotDrawn) {
  obj[12] = 1;  // its zone starts 24 units short of the front strip's
  speed = 1;
  // For 25 passes the coin stays, including the pass where the zones only touch. The 26th pass
  // brings the first true overlap.
  for (int pass = 1; pass <= 25; ++pass) {
    Pass();
    ASSERT_EQ(obj[12], 1) << "picked while zones only touch, pass " << pass;
  }
  hl::ClearRecorded();
  Pass();
  EXPECT_EQ(obj[12], 0);
  // One pick-up scores 50, adds one to the coin best, cues effect 9 and leaves frame 1 of gfx
  // undrawn in that pass.
  EXPECT_EQ(score, 50);
  EXPECT_EQ(MyBest[BestCoins], 1);
  EXPECT_EQ(LastEffect(), 9);
  EXPECT_TRUE(Images(gfx, 1).empty());
}

TEST_F(Scene, NoPickUpWithoutTrainPicture) {
  // Without a train picture there is no train zone, so nothing is picked up.
  TrainF = 0;
  obj[13] = 1;
  Pass();
  EXPECT_EQ(obj[13], 1);
  EXPECT_EQ(score, 0);
}

TEST_F(Scene, BridgeSwaysFlattenedAndLessLowDown) {
  obj[1] = 1;
  sway = 89;  // 16 sin 90 = 16, flattened to 10
  hl::ClearRecorded();
  BridgeStep();
  const auto decks = Images(gfx, 0), coins = Images(gfx, 1), supports = Images(gfx, 16);
  // One bridge step with obj[1] set draws 50 deck pieces, one coin and 400 supports, eight per
  // deck.
  ASSERT_EQ(decks.size(), 50u);
  ASSERT_EQ(coins.size(), 1u);
  ASSERT_EQ(supports.size(), 400u);
  // Handles are centres: 32 units in from the top-left corner at scale 4.
  EXPECT_FLOAT_EQ(decks[0].x - 32, -136 + 10);
  EXPECT_FLOAT_EQ(decks[0].y - 32, 540);
  EXPECT_FLOAT_EQ(coins[0].x - 32, -136 + 11);
  EXPECT_FLOAT_EQ(coins[0].y - 32, 476);
  // The sway offset shrinks lower down: 10 at the deck, 11 for the coin above it, 9 for the first
  // support piece and 2 for the eighth, 512 units below the deck.
  EXPECT_FLOAT_EQ(supports[0].x - 32, -136 + 9);
  EXPECT_FLOAT_EQ(supports[7].x - 32, -136 + 2);
  EXPECT_FLOAT_EQ(supports[7].y - 32, 540 + 64 * 8);
  // Deck frames 16 pixels wide at scale 4 sit 64 apart.
  EXPECT_FLOAT_EQ(decks[1].x - decks[0].x, 64);
}

TEST_F(Scene, ScrollWrapsAt63AndShiftsTheCoins) {
  // 101 slots, so obj[100] is the last slot a shift can reach.
  obj.assign(101, 0);
  obj[0] = 1;
  obj[50] = 1;
  obj[100] = 1;
  scrx = 62.5f;
  speed = 0.25f;
  ScrollStep();
  // 62.5 + 0.25 stays under the wrap, so nothing shifts.
  EXPECT_FLOAT_EQ(scrx, 62.75f);
  EXPECT_EQ(obj[1], 0);
  speed = 0.5f;
  ScrollStep();
  // 62.75 + 0.5 = 63.25 passes 63 and loses 64, giving -0.75, and every coin moves up one slot.
  EXPECT_FLOAT_EQ(scrx, -0.75f);
  EXPECT_EQ(obj[1], 1);
  EXPECT_EQ(obj[51], 1);
  EXPECT_EQ(obj[50], 0);
  EXPECT_EQ(obj[100], 0);  // gone past the last tested slot
}

TEST_F(Scene, NewCoinsComeAboutOnceInElevenShifts) {
  // A speed of 64 makes every step one whole shift. obj[0] then shows whether that shift brought a
  // new coin, and 1100 shifts should give about 100.
  speed = 64;
  int coins = 0;
  for (int i = 0; i < 1100; ++i) {
    scrx = 0;
    ScrollStep();
    coins += obj[0];
  }
  EXPECT_GT(coins, 60);
  EXPECT_LT(coins, 150);
}

TEST_F(Scene, BushesMoveByDepthAndDrawBackToFront) {
  speed = 10;
  green.clear();
  // Given out of depth order, with two bushes of depth 3 to show ties.
  for (const int fore : {8, 3, 5, 1, 3}) {
    een& b = green.emplace_back();
    b.fore = fore, b.x = 100, b.y = float(500 + fore), b.s = 1, b.d = 100;
  }
  hl::ClearRecorded();
  BackBushesStep();
  std::vector<int> order;
  for (const een& b : green) order.push_back(b.fore);
  // After the step, the list is sorted by rising depth.
  EXPECT_EQ(order, (std::vector<int>{1, 3, 3, 5, 8}));
  // Each bush moves by speed times a depth factor: 1/16 + 0.7 for depth 1 gives 7.625, and 1.2 for
  // depth 8 gives 12.
  EXPECT_FLOAT_EQ(green.front().x, 100 + 10 * (1.f / 16 + 0.7f));
  EXPECT_FLOAT_EQ(green.back().x, 100 + 10 * 1.2f);
  std::vector<float> drawnY;
  for (const hl::DrawCall& c : hl::Recorded())
    if (c.image == bush) drawnY.push_back(c.y - 32 * c.sy);
  // The back step draws the bushes of depth 1 and 3, the front step those of depth 5 and 8, each
  // in list order.
  EXPECT_EQ(drawnY, (std::vector<float>{501, 503, 503}));
  const hl::DrawCall first = Images(bush, 0).front();
  EXPECT_EQ(first.r, 25);
  EXPECT_EQ(first.g, 100);
  hl::ClearRecorded();
  FrontBushesStep();
  drawnY.clear();
  for (const hl::DrawCall& c : hl::Recorded())
    if (c.image == bush) drawnY.push_back(c.y - 32 * c.sy);
  EXPECT_EQ(drawnY, (std::vector<float>{505, 508}));
}

TEST_F(Scene, BushPastTheRightEdgeComesBackFromTheLeft) {
  speed = 30;
  green.clear();
  een& b = green.emplace_back();
  // Far past the right edge at speed 30, the bush is placed again somewhere 256 to 512 units left
  // of the screen.
  b.fore = 8, b.x = 1280 + 100, b.s = 1;
  BackBushesStep();
  EXPECT_GE(green.front().x, -512);
  EXPECT_LE(green.front().x, -256);
  EXPECT_GE(green.front().fore, 1);
}

TEST_F(Scene, MusicStartsWithEveryGameAndAgainWhenItEnds) {
  // The first music step of a game starts Muzak on the music slot.
  MusicStep();
  const int first = Channel[ChannelMusic];
  ASSERT_NE(first, 0);
  MusicStep();
  EXPECT_EQ(Channel[ChannelMusic], first);  // playing: left alone
  hl::AdvanceClock(2100);                   // the tune ends
  MusicStep();
  const int second = Channel[ChannelMusic];
  EXPECT_NE(second, first);
  EXPECT_TRUE(plat::ChannelPlaying(second));
  EXPECT_FLOAT_EQ(hl::ChannelInfo(second)->volume, 1);  // the volume settings do not apply

  hl::AdvanceClock(500);
  // Stopping the channel ends the game, and SceneSetUp then starts the next one.
  plat::StopChannel(second);  // the game's end
  const int gameEnded = plat::Millisecs();
  SceneSetUp();
  MusicStep();
  const int third = Channel[ChannelMusic];
  EXPECT_NE(third, second);
  EXPECT_TRUE(plat::ChannelPlaying(third));
  EXPECT_GE(hl::ChannelInfo(third)->startedAt, gameEnded);  // from the beginning
}

TEST_F(Scene, NoMusicLeavesTheSlotEmpty) {
  Muzak = 0;
  MusicStep();
  // With no tune loaded, the slot stays 0 instead of holding a channel.
  EXPECT_EQ(Channel[ChannelMusic], 0);
}

TEST_F(Scene, SkyBandsDarkAtTheTopTiltedUp) {
  hl::ClearRecorded();
  SkyStep();
  std::vector<hl::DrawCall> bands;
  for (const hl::DrawCall& c : hl::Recorded())
    if (c.kind == hl::CallKind::Rect) bands.push_back(c);
  // 97 rectangles: the first is darkest, with blue 53, green 26 and red 20, and the last has full
  // blue. The second starts at y 30, and all are turned -10 degrees.
  ASSERT_EQ(bands.size(), 97u);
  EXPECT_EQ(bands[0].b, 53);
  EXPECT_EQ(bands[0].g, 26);
  EXPECT_EQ(bands[0].r, 20);
  EXPECT_EQ(bands[96].b, 255);
  EXPECT_FLOAT_EQ(bands[1].y, 30);
  EXPECT_FLOAT_EQ(bands[0].rotation, -10);
}

TEST_F(Scene, APassNotShownDrawsNoSkyOverTheLastShownFrame) {
  Options[OptFrameskip] = 1;
  // With frame skipping on and this pass marked as skipped, SkyStep records no draw at all.
  SkipDraw = 1;
  hl::ClearRecorded();
  SkyStep();
  EXPECT_TRUE(hl::Recorded().empty());
  // SkipDraw is a global, so it is cleared for the tests that follow.
  SkipDraw = 0;
}

}  // namespace
