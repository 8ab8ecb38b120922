#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/utilities.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/scene.h"
#include "platform/system.h"

namespace {
constexpr int Tiles = 50;
constexpr int SupportLevels = 8;
constexpr int CoinSlots = BridgeCells - 1;
constexpr int FrameDeck = 0, FrameCoin = 1, FrameSupport = 16;
}  // namespace

// A sine flattened at its peaks, one sway every 6 seconds; the lower a support, the less it sways.
void BridgeStep() {
  sway += 1;
  ResetDraw();
  SetSize(4, 4);
  const float offset = LimitF(float(16 * SinDeg(sway)), -10, 10);
  for (int t = 1; t <= Tiles; ++t) {
    const float tileX = float(64 * t - 200) + scrx;
    drawimg(gfx, int(tileX + offset), 540, FrameDeck, LayerMain);
    if (obj[t] == 1) drawimg(gfx, int(tileX + 1.1f * offset), 476, FrameCoin, LayerMain);
    for (int v = 1; v <= SupportLevels; ++v)
      drawimg(gfx, int(tileX + (1 - float(v) / 10) * offset), 540 + 64 * v, FrameSupport, LayerMain);
  }
}

// The tiles jump back a tile width at 63 and the coins move on one slot; now and then a new coin
// waits off screen in slot 0.
void ScrollStep() {
  scrx += speed;
  if (scrx < 63) return;
  scrx -= 64;
  for (int c = CoinSlots; c >= 1; --c) obj[c] = obj[c - 1];
  obj[0] = 0;
  if (plat::Rand(0, 10) == 1) obj[0] = 1;
}
