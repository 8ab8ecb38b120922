/*
 * Checks LoadGame against blank images and a silent sound that the fixture writes into the working
 * folder. An engine test runs and logs first; then the train strip, the bridge sheet, the bush
 * sheet and the music load. Loading again releases the previous images, while music already
 * playing carries on. It also checks how een objects compare with each other, with an oke and with
 * null, and how they sort by fore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/draw_layers.h"
#include "engine/shared_assets.h"
#include "game/game_assets.h"
#include "game/scene_objects.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

class GameAssets : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    StartLog();
    CommonIcons = plat::CreateImage(16, 16, 1, 0);
    hl::SetCostPerImage(0.02);  // the engine test ends after its first judged count
    // The expected 32 frames of height 32 match cells 16 wide and 32 tall, 8 across and 4 down.
    WriteBlankPng("train.png", 16 * 8, 32 * 4);
    // The bridge sheet's 256 frames and the bush sheet's 4 frames of width 64 follow from these
    // sizes.
    WriteBlankPng("bg.png", 256, 256);
    WriteBlankPng("bush.png", 128, 128);
    WriteSilentWav("Train.ogg", 2000);  // sounds load by content, not by name
  }
};

TEST_F(GameAssets, EngineTestFirstThenTheFourFiles) {
  LoadGame();
  EXPECT_EQ(LogLines().front(), "Starting Engine Test");
  EXPECT_EQ(DrawMax[LayerMain], 1000);
  EXPECT_EQ(plat::ImageFrames(TrainF), 32);
  EXPECT_EQ(plat::ImageHeight(TrainF), 32);
  EXPECT_EQ(plat::ImageFrames(gfx), 256);
  EXPECT_EQ(plat::ImageFrames(bush), 4);
  EXPECT_EQ(plat::ImageWidth(bush), 64);
  EXPECT_GT(plat::SoundLength(Muzak), 1000);

  const int oldTrain = TrainF, oldMusic = Muzak;
  const int music = plat::PlaySound(Muzak);
  LoadGame();
  EXPECT_TRUE(plat::ChannelPlaying(music));  // the previous music plays on to its end
  EXPECT_EQ(plat::ImageFrames(oldTrain), 0);  // released
  EXPECT_EQ(plat::ImageFrames(TrainF), 32);
  EXPECT_NE(Muzak, oldMusic);
  EXPECT_GT(plat::SoundLength(Muzak), 1000);
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Starting Engine Test"), 2);
}

TEST_F(GameAssets, BridgeSheetWithFewerThan256CellsFailsAsAWhole) {
  WriteBlankPng("bg.png", 256, 240);  // 240 cells
  fs::remove("bush.png");
  LoadGame();
  // The short sheet loads nothing rather than 240 frames, and the missing bush file leaves its
  // handle at 0 too, while the train still loads.
  EXPECT_EQ(gfx, 0);
  EXPECT_EQ(bush, 0);
  EXPECT_NE(TrainF, 0);
}

TEST(SceneObjects, BushesCompareByDepth) {
  een near, far, alsoFar;
  near.fore = 7;
  far.fore = 2;
  alsoFar.fore = 2;
  const oke puff;
  // Compare returns this object's fore minus the other's: 2 - 7 = -5.
  EXPECT_EQ(far.Compare(&near), -5);
  EXPECT_EQ(near.Compare(&far), 5);
  EXPECT_EQ(far.Compare(&alsoFar), 0);
  // Against an oke or a null pointer, an een compares as 1.
  EXPECT_EQ(near.Compare(&puff), 1);
  EXPECT_EQ(near.Compare(nullptr), 1);
  // A puff equals only itself.
  const oke other;
  EXPECT_EQ(puff.Compare(&puff), 0);
  EXPECT_NE(puff.Compare(&other), 0);
  EXPECT_EQ(puff.Compare(&other), -other.Compare(&puff));
}

TEST(SceneObjects, SortingBushesOrdersThemBackToFrontAndKeepsEqualDepthsInOrder) {
  std::vector<een> bushes;
  const int depths[] = {5, 1, 8, 5, 2, 1, 5, 8};
  for (int i = 0; i < 8; ++i) {
    een e;
    e.fore = depths[i];
    e.n = i;  // the order they were made in
    bushes.push_back(e);
  }
  // Sorting on Compare < 0 orders by rising fore, and stable_sort keeps creation order among equal
  // depths, as the fives 0, 3, 6 show.
  std::stable_sort(bushes.begin(), bushes.end(), [](const een& a, const een& b) { return a.Compare(&b) < 0; });
  std::vector<std::pair<int, int>> got;
  for (const een& e : bushes) got.emplace_back(e.fore, e.n);
  const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 5}, {2, 4}, {5, 0}, {5, 3}, {5, 6}, {8, 2}, {8, 7}};
  EXPECT_EQ(got, expected);
}

}  // namespace
