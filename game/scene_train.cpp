#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/sound.h"
#include "engine/utilities.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/scene.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {

constexpr int CoinSlotsTested = BridgeCells - 1;
constexpr int SoundHorn = 8;
constexpr int SoundCoin = 9;

// Each strip takes the lift of the strip ahead, two units lower, and sinks back when it has it.
void HandOverLift(int j) {
  if (bump[j] < bump[j - 1] - 2) bump[j] += 4;
  if (bump[j] > 0) bump[j] -= 2;
}

void EmitPuff(double sine) {
  oke& puff = smoke.emplace_back();
  puff.x = float(tx + 24);
  puff.y = float(500 - 4 * sine - bump[0]);
  puff.r = float(plat::Rnd(0, 360));
  puff.n = plat::Rand(32, 44);
  puff.s = 0.5f;
  puff.gy = float(plat::Rand(2, 6));
  puff.alp = 1;
}

// The front strip against every coin, both placed by their centres: the test zones sit up and
// left of the pictures, and the coin's leaves out the sway.
void PickUpCoins(int stripY, float scaleY) {
  for (int c = 1; c <= CoinSlotsTested; ++c) {
    if (obj[c] != 1) continue;
    const float coinX = float(int(float(64 * c - 200) + scrx));
    if (!plat::ImagesCollide(TrainF, float(tx), float(stripY), 0, 0, 2, scaleY, gfx, coinX, 476, 1, 0, 4, 4))
      continue;
    obj[c] = 0;
    score += 50;
    MyBest[BestCoins] += 1;
    PlaySFX(SoundCoin, 1, 1, 0);
  }
}

}  // namespace

void TrainStep() {
  wavephase += 12;
  for (int k = 0; k < TrainStrips; ++k) {
    // Neighbouring strips are out of step, so the train ripples rather than rolls.
    const double sine = SinDeg(wavephase + (8 * k) % 45);
    const float scaleY = float(2 + 0.2 * sine);
    SetSize(2, scaleY);
    const int y = int(500 - 4 * sine - bump[k]);
    drawimg(TrainF, tx + 32 * k, y, k, LayerMain);
    if (k < TrainStrips - 1) HandOverLift(TrainStrips - 1 - k);
    if (k == 0) {
      if (0.2 * sine > 0.1) EmitPuff(sine);
      PickUpCoins(y, scaleY);
    }
  }
}

// A Space during a hop is used up and ignored.
void HopStep() {
  bump[0] = int(48 * SinDeg(hop));
  if (plat::KeyHit(plat::KeySpace) != 0 && hop == 0) {
    hop = 4;
    PlaySFX(SoundHorn, 1, 1, 0);
  }
  if (hop > 0) {
    hop += 4;
    if (hop >= 180) hop = 0;
  }
}
