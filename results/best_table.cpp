// The best table: the best 25 results of the difficulty shown, 16 of them drawn as rows.
#include <algorithm>

#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "results/chart_parts.h"
#include "results/results_chart.h"

namespace {

// Only a strictly lower score gives way, so of equal scores the newer (met first) stays above.
void Enter(const ScoresRef& s) {
  // Only HighTable slots 1..25 are used; slot 0 is never read or written here.
  const auto first = HighTable.begin() + 1, last = HighTable.begin() + 1 + TableSlots;
  auto slot = std::find_if(first, last, [&](const ScoresRef& t) { return !t || t->Score < s->Score; });
  if (slot == last) return;
  // Shifts the slot and everything below it down by one, dropping slot 25. With 900, 500, 500 and
  // then empty slots, a new 500 lands in slot 4.
  std::move_backward(slot, last - 1, last);
  *slot = s;
}

}  // namespace

bool Matches(const Scores& s, int mode, int level, int flags) {
  return s.Level == level && s.GameMode == mode && s.GameFlags == flags;
}

int FillBestTable(int mode, int level, int flags) {
  // Cleared first, so results of a difficulty shown earlier never linger in the table.
  std::fill(HighTable.begin() + 1, HighTable.begin() + 1 + TableSlots, nullptr);
  int best = 0;
  for (const ScoresRef& s : Highscores) {
    if (!s || !Matches(*s, mode, level, flags)) continue;
    // Only the low 32 bits of the best score are kept.
    if (s->Score > best) best = int(static_cast<unsigned int>(s->Score));
    Enter(s);
  }
  // Never 0, because the chart divides dot heights by it.
  return best == 0 ? 1 : best;
}

bool InBestTable(const Scores* s) {
  const auto first = HighTable.begin() + 1, last = HighTable.begin() + 1 + TableSlots;
  // Compares by pointer, so another result with the same score or stamp does not count.
  return std::any_of(first, last, [&](const ScoresRef& t) { return t.get() == s; });
}

int DrawBestRows(const ChartPlace& at) {
  SetFontSlot(3);
  int rows = 0;
  for (int r = 1; r <= TableRowsShown; ++r) {
    const ScoresRef& s = HighTable[std::size_t(r)];
    if (!s) continue;
    ++rows;
    // Rows are 17 units apart: row 1 sits at B-426 and row 16 at B-171.
    const int top = at.B - 426 + 17 * (r - 1);
    // The chart is drawn first, so a pin or hover there wins; a hover over a row still overrides
    // this.
    if (r == HoldMe - 1000 && !drawscore) drawscore = s;
    SetCol(255, 255, 255, 1);
    if (Mousein(at.P + 2, top, 320, 18)) {
      drawscore = s;
      if (plat::MouseDown(1)) HoldMe = 1000 + r;
    }
    Text(at.P + 2, top, LeftPart(s->Name, 24), AlignStart, AlignStart);
    // Pads with zeros and keeps the last 12 characters, so 4711 shows as 000000004711.
    Text(at.P + 322, top, RightPart("000000000000" + Str(s->Score), 12), AlignEnd, AlignStart);
    if (drawscore == s) {
      SetCol(255, 255, 255, 0.3f);
      plat::DrawRect(float(at.P + 2), float(top), 320, 17);
    }
  }
  return rows;
}
