#include "game/hud.h"

#include <string>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/play_game.h"
#include "platform/draw.h"
#include "platform/system.h"

namespace {

constexpr int CurrentLineY = 40;
constexpr int TypedRowY = 80;
constexpr int NextLineY = 120;
constexpr int LineAfterY = 160;
constexpr int TimeY = 220;
constexpr int ScoreY = 260;
constexpr int ShadowOffset = 2;

bool VerseEnd(int index) { return index % 4 == 0; }

void LineColour(int index, float alpha) {
  if (VerseEnd(index)) SetCol(120, 255, 120, alpha);
  else SetCol(180, 255, 255, alpha);
}

// The line's characters one by one, the cursor in random colours, the typed row under them.
void CurrentLine(const GameState& game) {
  const int w = VorScrw;
  const std::string& current = line[std::size_t(game.curline)];
  int x = w / 2 - plat::TextWidth(current) / 2;
  if (plat::TextWidth(current) > w) {
    SetFontSlot(1);
    x = w / 2 - plat::TextWidth(current) / 2;
  }
  const int length = int(current.size());
  const int cursor = int(inline_.size()) + 1;
  for (int n = 1; n <= length; ++n) {
    std::string shown = Mid(current, n, 1);
    std::string typed = Mid(inline_, n, 1);
    const int advance = plat::TextWidth(shown);
    SetCol(0, 0, 0, 0.8f);
    Text(x + ShadowOffset, CurrentLineY + ShadowOffset, shown, AlignStart, AlignCentre);
    LineColour(game.curline, 1);
    if (n == cursor) {
      const int r = plat::Rand(1, 255), g = plat::Rand(1, 255), b = plat::Rand(1, 255);
      SetCol(float(r), float(g), float(b), 1);
      if (shown == " " && MMillisecs() % 500 < 250) shown = "_";
    }
    Text(x, CurrentLineY, shown, AlignStart, AlignCentre);
    if (typed == " ") typed = "_";
    SetCol(0, 0, 0, 0.8f);
    Text(x + ShadowOffset, TypedRowY + ShadowOffset, typed, AlignStart, AlignCentre);
    SetCol(255, 255, 140, 1);
    Text(x, TypedRowY, typed, AlignStart, AlignCentre);
    x += advance;
  }
}

// A preview line, smaller and fainter the further ahead it is.
void ComingLine(int index, int slot, int y, float shadowAlpha, float alpha) {
  const int w = VorScrw;
  SetFontSlot(slot);
  SetCol(0, 0, 0, shadowAlpha);
  Text(w / 2 + ShadowOffset, y + ShadowOffset, line[std::size_t(index)], AlignCentre, AlignCentre);
  LineColour(index, alpha);
  Text(w / 2, y, line[std::size_t(index)], AlignCentre, AlignCentre);
}

std::string Padded(long long value, int digits) {
  return RightPart(std::string(std::size_t(digits), '0') + Str(value), digits);
}

}  // namespace

void DrawHud(GameState& game) {
  // Nothing of it is seen on a pass that is not shown, but the clock runs all the same.
  const bool shown = DrawnFrame();
  const int w = VorScrw;
  SetFontSlot(8);
  ResetDraw();
  if (shown) {
    CurrentLine(game);
    ComingLine(game.curline + 1, 1, NextLineY, 0.6f, 0.7f);
    ComingLine(game.curline + 2, 2, LineAfterY, 0.3f, 0.4f);
  }

  SetFontSlot(8);
  const int seconds = game.timeleft / 60 < 0 ? 0 : game.timeleft / 60;
  // Yellow-orange at the start, red as time runs out; the colour clamps the green part.
  const float green = float(game.timeleft / 30);
  SetCol(255, green, 0, 1);
  if (shown) Text(w / 2, TimeY, "Time : " + Padded(seconds, 3), AlignCentre, AlignCentre);
  game.timeleft -= 1;
  if (shown) Text(w / 2, ScoreY, "Score : " + Padded(score, 12), AlignCentre, AlignCentre);
}
