#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/utilities.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/scene.h"
#include "platform/system.h"

namespace {

// Everything but x: nearer layers lie lower on the screen and are brighter.
void DrawBushLooks(een& b) {
  b.y = float(plat::Rand(460, VorScrh + 128));
  b.fore = plat::Rand(1, 8);
  b.y += float(4 * b.fore);
  b.n = plat::Rand(0, 3);
  b.r = float(plat::Rnd(0, 360));
  b.s = float(plat::Rnd(1, 4));
  b.d = plat::Rand(10, 50 + 20 * b.fore);
}

void DrawBush(const een& b) {
  SetSize(b.s, b.s);
  SetCol(float(b.d / 4), float(b.d), float(b.d / 4), 1);
  SetRot(b.r);
  drawimg(bush, int(b.x), int(b.y), b.n, LayerMain);
}

}  // namespace

int BushCount(int mainBudget) { return Limit(mainBudget / 4, 250, 1000); }

void PlantBushes(int count) {
  green.clear();
  for (int i = 0; i < count; ++i) {
    een& b = green.emplace_back();
    b.x = float(plat::Rand(-256, VorScrw + 128));
    DrawBushLooks(b);
  }
}

void BackBushesStep() {
  green.sort([](const een& a, const een& b) { return a.Compare(&b) < 0; });
  ResetDraw();
  for (een& b : green) {
    b.x += speed * (float(b.fore) / 16 + 0.7f);
    if (b.x > float(VorScrw + 128)) {
      // Gone past the right edge: a new bush comes in from the left, in whatever layer it draws.
      b.x = float(plat::Rand(-512, -256));
      DrawBushLooks(b);
    }
    if (b.fore < 5) DrawBush(b);
  }
}

void FrontBushesStep() {
  for (const een& b : green)
    if (b.fore > 4) DrawBush(b);
}
