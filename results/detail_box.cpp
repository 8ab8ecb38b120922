// The detail box above the best table: the shown result in full.
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/shared_assets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/game_tables.h"
#include "platform/draw.h"
#include "results/chart_parts.h"
#include "results/time_stamps.h"

namespace {

// Earned badges in their own places; the others leave a gap.
void DrawBadgeRow(const ChartPlace& at, int badges) {
  // Icons are drawn at 0.28 scale, and the size goes back to 1 afterwards so later drawing is
  // unaffected.
  SetSize(0.28f);
  SetCol(255, 255, 255, 1);
  for (int i = 1; i <= GameBadges; ++i) {
    plat::SetAlpha(1);
    // Badge i goes at P+4+20(i-1) and uses frame i-1; badge 3 goes at P+44 with frame 2.
    if (GetFlag(badges, i) == 1) drawimg(BadgeIcons, at.P + 4 + 20 * (i - 1), at.B - 476, i - 1, LayerMain);
  }
  SetSize(1);
}

}  // namespace

void DrawDetailBox(const ChartPlace& at, const Scores& shown) {
  SetCol(255, 255, 255, 0.6f);
  // The box runs from B-566 down to B-426, which is where the best table's first row starts.
  plat::DrawRect(float(at.P - 4), float(at.B - 566), 330, 140);
  SetFontSlot(1);
  SetCol(80, 80, 0, 1);
  Text(at.P + 2, at.B - 562, shown.Name, AlignStart, AlignStart);
  SetCol(0, 0, 80, 1);
  Text(at.P + 322, at.B - 541, Str(shown.Score), AlignEnd, AlignStart);
  SetFontSlot(4);
  SetCol(0, 80, 0, 1);
  if (shown.Best[BestComplete] == 1) Text(at.P + 2, at.B - 516, "Complete!", AlignStart, AlignCentre);
  SetCol(0, 0, 0, 1);
  SetFontSlot(3);
  // Drawn with its bottom at B-430, just above the table.
  Text(at.P + 2, at.B - 430, StampDate(shown.Timestamp) + ", " + StampTime(shown.Timestamp), AlignStart, AlignEnd);
  DrawBadgeRow(at, shown.Badges);
}
