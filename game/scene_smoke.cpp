/*
 * Moves, draws and removes the train's smoke puffs each pass, each with light blending, then puts
 * alpha blending back for the steps after it.
 */
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/scene.h"
#include "platform/system.h"

namespace {
bool Gone(const oke& puff) {
  // Faded out, past the right edge, or risen well off the top.
  return puff.alp < 0.05f || puff.x > float(VorScrw + 64) || puff.y < -256;
}
}  // namespace

// Puffs drift with a third of the train's speed, rise, grow and fade out.
void SmokeStep() {
  for (auto it = smoke.begin(); it != smoke.end();) {
    oke& puff = *it;
    puff.x += 0.3f * speed;
    puff.y -= puff.gy;
    puff.s += float(plat::Rnd(0.05, 0.1));
    puff.alp -= float(plat::Rnd(0.002, 0.005));
    puff.r += 0.5f;
    Blend(BlendLight);
    SetCol(80, 80, 80, puff.alp);
    SetRot(puff.r);
    SetSize(puff.s, puff.s);
    drawimg(gfx, int(puff.x), int(puff.y), puff.n, LayerMain);
    // A puff found gone is still drawn once; erase hands back the next puff, so the loop stays
    // valid.
    it = Gone(puff) ? smoke.erase(it) : std::next(it);
  }
  Blend(BlendAlpha);
}
