// The score chart: one column per result of the difficulty shown, newest at the right, linked
// dot to dot, and the scrolling at its two ends.
#include <algorithm>
#include <cstdint>

#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/shared_assets.h"
#include "engine/utilities.h"
#include "game/game_tables.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "results/chart_parts.h"
#include "results/results_chart.h"

namespace {

constexpr int ColumnStep = 18;
constexpr int DotFrame = 7;
constexpr int ScrollStep = 8;
constexpr int ScrollMost = 1000;

// The dot's height above the base line, the best score on the top line. The product wraps rather
// than overflows, and the height is held to what can be drawn: a damaged results file may hold any
// score, and -1 as the best's low bits must not trap the division.
int Height(long long score, int best) {
  const auto product = static_cast<long long>(static_cast<std::uint64_t>(score) * 150u);
  const long long v = best == -1 ? static_cast<long long>(0u - static_cast<std::uint64_t>(product)) : product / best;
  return int(std::clamp<long long>(v, -1'000'000, 1'000'000));
}

void DrawColumn(const ChartPlace& at, const ScoresRef& s, int n, int cx, int best) {
  const int v = Height(s->Score, best);
  const int y = at.B - v;
  SetCol(float(255 - v), 255, 80, 1);
  drawimg(CommonIconsF, cx - 8, y - 8, DotFrame, LayerMain);
  SetCol(255, float(80 + v), 80, 1);
  if (wy != 0) plat::DrawLine(float(cx), float(y), float(wx), float(wy));
  SetCol(0, 0, 0, 0.3f);
  plat::DrawLine(float(cx - 9), float(at.B - 150), float(cx - 9), float(at.B - 1));
  wx = cx;
  wy = y;
  if (Mousein(cx - 9, at.B - 150, 19, 150)) {
    drawscore = s;
    if (plat::MouseDown(1)) HoldMe = n;
  }
  if (drawscore == s) {
    SetCol(255, 255, 255, 0.3f);
    plat::DrawRect(float(cx - 9), float(at.B - 150), 19, 150);
  }
}

}  // namespace

ChartWalk DrawScoreChart(const ChartPlace& at, int best, int mode, int level, int flags) {
  ChartWalk walk;
  int n = 0;
  int cx = at.P + 314 + fscroll;
  for (const ScoresRef& s : Highscores) {
    if (!s || !Matches(*s, mode, level, flags)) continue;
    if (s->Best[BestComplete] == 1) walk.complete = 1;
    ++n;
    if (n == HoldMe && !drawscore) drawscore = s;
    // Nothing clips on the right: scrolled, the newest columns lie beyond the screen's edge.
    if (cx > at.P - 6) {
      DrawColumn(at, s, n, cx, best);
      cx -= ColumnStep;
    }
    if (n > NewestKept && !InBestTable(s.get())) walk.prune.push_back(s.get());
  }
  return walk;
}

void ScrollChart(const ChartPlace& at) {
  if (Mousein(at.P - 4, at.B - 150, 32, 150) && fscroll < ScrollMost) fscroll += ScrollStep;
  if (Mousein(at.P + 278, at.B - 150, 62, 150) && fscroll > 0) fscroll -= ScrollStep;
}
