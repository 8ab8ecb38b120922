// The stages of the results panel, each in the file of its topic.
#pragma once
#include <cstddef>
#include <vector>

#include "results/scores.h"

// Where the panel stands this call.
struct ChartPlace {
  int slide;  // the slide offset x
  int P;      // the panel's left edge
  int B;      // the chart's base line
};

constexpr int TableSlots = 25;
constexpr int TableRowsShown = 16;
constexpr int NewestKept = 50;  // older results survive only in the best table

// A result of the difficulty shown.
bool Matches(const Scores& s, int mode, int level, int flags);
// Refills HighTable slots 1..25 with the best matching results, best first, newer above older on
// equal scores; returns the highest score's low 32 bits, 1 when none is above 0.
int FillBestTable(int mode, int level, int flags);
bool InBestTable(const Scores* s);

struct ChartWalk {
  int complete = 0;                  // a matching result has BestComplete set
  std::vector<const Scores*> prune;  // in history order
};
// One column per matching result, newest at the right; pins, hovers and decides the pruning.
ChartWalk DrawScoreChart(const ChartPlace& at, int best, int mode, int level, int flags);
// Holding the pointer at either end of the chart scrolls it.
void ScrollChart(const ChartPlace& at);
// The shown rows of the best table; returns how many are filled.
int DrawBestRows(const ChartPlace& at);
void DrawThanksPanel(const ChartPlace& at);
void DrawDetailBox(const ChartPlace& at, const Scores& shown);
