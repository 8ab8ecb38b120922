#include "game/game_over.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "platform/display.h"

namespace {

constexpr int BannerFont = 5;

// Copies of the banner text around its centre, out to reach units each way.
void Rim(int reach, float r, float g, float b) {
  for (int dx = -reach; dx <= reach; ++dx)
    for (int dy = -reach; dy <= reach; ++dy) {
      ResetDraw();
      SetCol(r, g, b, 1);
      SetFontSlot(BannerFont);
      Text(VorScrw / 2 + dx, VorScrh / 2 + dy, "Game Over", AlignCentre, AlignCentre);
    }
}

}  // namespace

void ShowGameOverBanner() {
  // The frame just finished stays in the back buffer for the banner to be drawn over.
  plat::KeepFrame();
  plat::Present(-1);
  Rim(3, 255, 255, 255);
  Rim(2, 8, 8, 8);
  ResetDraw();
  SetCol(255, 255, 0, 1);
  SetFontSlot(BannerFont);
  Text(VorScrw / 2, VorScrh / 2, "Game Over", AlignCentre, AlignCentre);
  plat::Present(-1);
}
