#include "results/results_chart.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/frame.h"
#include "platform/draw.h"
#include "results/chart_parts.h"

namespace {

constexpr int ThanksFromRows = 11;

void DrawBackground(const ChartPlace& at) {
  SetSize(1);
  ResetDraw();
  SetCol(0, 0, 0, 0.6f);
  plat::DrawRect(float(at.P), float(at.B - 422), 322, 422);
  // The right end stays put while the panel slides.
  SetCol(0, 0, 80, 1);
  plat::DrawLine(float(at.P), float(at.B - 150), float(VorScrw - 8), float(at.B - 150));
}

}  // namespace

int Graph(int x, int mode, int level, int flags) {
  const ChartPlace at{x, VorScrw - x - 8, VorScrh - 10};
  wx = 0;
  wy = 0;
  const int best = FillBestTable(mode, level, flags);
  DrawBackground(at);
  drawscore = nullptr;

  const ChartWalk walk = DrawScoreChart(at, best, mode, level, flags);
  // The very results the walk chose, not others that happen to share their stamps.
  RemoveHighscores(walk.prune);
  ScrollChart(at);

  const int rows = DrawBestRows(at);
  if (rows >= ThanksFromRows) DrawThanksPanel(at);
  if (drawscore) DrawDetailBox(at, *drawscore);
  return walk.complete;
}
