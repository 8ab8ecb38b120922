// One pass of the game's scene on the real renderer, with the game's own pictures: the sky, the
// train, a coin and the bridge deck each show where the scene puts them.
#include <string>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/startup.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/scene.h"
#include "screen_fixture.h"
#include "tests/support/scene_pass.h"

namespace {

using realtest::Rgb;

class ScenePicture : public realtest::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    CreateEngineTables();
    InitGameTables();
    VorScrw = 1280;
    VorScrh = 960;
    plat::SetVirtualResolution(1280, 960);
    plat::AutoMidHandle(true);
    const std::string folder = ZIBBO_RUNTIME_DIR "/Files/234/";
    TrainF = plat::LoadAnimImage(folder + "train.png", 16, 32, 0, 32, 3);
    gfx = plat::LoadAnimImage(folder + "bg.png", 16, 16, 0, 256, 1);
    ASSERT_NE(TrainF, 0);
    ASSERT_NE(gfx, 0);
    SceneSetUp();
    green.clear();  // nothing in front of what is looked at
  }

  void TearDown() override {
    plat::FreeImage(TrainF);
    plat::FreeImage(gfx);
    TrainF = gfx = 0;
    Screen::TearDown();
  }

  // A design point in the grabbed display's pixels.
  static Rgb Design(const plat::common::Picture& p, int x, int y) {
    return At(p, x * p.width / 1280, y * p.height / 960);
  }

  // The picture test runs without sound.
  static void Pass() { RunScenePass(false); }
};

bool Blue(const Rgb& c) { return c[2] > c[0] + 20 && c[2] > c[1]; }

TEST_F(ScenePicture, SkyTrainCoinAndDeckWhereTheSceneDrawsThem) {
  obj[5] = 1;  // drawn 64 units wide from x 120, y 476
  Pass();
  const auto picture = Grab();
  EXPECT_TRUE(Blue(Design(picture, 40, 20))) << "sky at the top";
  EXPECT_TRUE(Blue(Design(picture, 1100, 380))) << "sky beside the train's smoke";
  const Rgb coin = Design(picture, 152, 508);
  EXPECT_GT(coin[0], 150) << "gold coin";
  EXPECT_GT(coin[0], coin[2] + 60) << "gold coin";
  const Rgb deck = Design(picture, 600, 575);
  EXPECT_GT(deck[0], deck[2]) << "timber of the deck";
  // The locomotive's front strips stand on the rail between y 500 and the deck.
  int trainPixels = 0;
  for (int x = 650; x < 1270; x += 8)
    for (int y = 505; y < 535; y += 6) trainPixels += !Blue(Design(picture, x, y));
  EXPECT_GT(trainPixels, 200);
  int besideTrain = 0;
  for (int x = 10; x < 600; x += 8)
    for (int y = 505; y < 535; y += 6) besideTrain += !Blue(Design(picture, x, y));
  EXPECT_LT(besideTrain, 40) << "left of the train only sky (and the coin)";
}

}  // namespace
