// The thank-you panel at the top right, for a player with more than ten results of a difficulty.
#include <string>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/game_identity.h"
#include "engine/utilities.h"
#include "game/title_screen.h"
#include "platform/draw.h"
#include "results/chart_parts.h"

namespace {

// The maker's own address: the last of the title's web line.
std::string MakerAddress() {
  const std::string line = TitleWebLine;
  const std::size_t bar = line.rfind(" | ");
  return bar == std::string::npos ? line : line.substr(bar + 3);
}

}  // namespace

void DrawThanksPanel(const ChartPlace& at) {
  // Brighter for five seconds in every ten.
  if (MMillisecs() % 10000 > 5000) SetCol(0, 0, 110, 0.7f);
  else SetCol(0, 0, 80, 0.6f);
  plat::DrawRect(float(at.P - 4), 0, 330, 200);

  SetFontSlot(1);
  // Half the panel's speed.
  const int tx = VorScrw - 10 - (at.slide + 2) / 2;
  const struct {
    int y;
    std::string text;
    int r, g, b;
  } lines[] = {
      {20, "You've been enjoying", 255, 255, 0},
      {38, GameName1, 255, 255, 0},
      {56, GameName2, 255, 255, 0},
      {90, "Why not thank Wendlemar", 255, 128, 0},
      {108, "for making yet another", 255, 128, 0},
      {126, "free downloadable game!", 255, 128, 0},
      {165, MakerAddress(), 0, 128, 255},
  };
  for (const auto& l : lines) {
    SetCol(float(l.r), float(l.g), float(l.b), 1);
    Text(tx, l.y, l.text, AlignCentre, AlignCentre);
  }
}
