// The results panel of one difficulty at the right of the title screen: the best table, the score
// chart with one column per game, the detail box of the result under the pointer or pinned, and
// the thank-you panel. Drawing it also prunes old results of that difficulty from the history.
#pragma once

#include "results/scores.h"

// Chart scroll in design units, 0..1000 in steps of 8; 0 shows the newest columns.
inline int fscroll = 0;
// The pinned selection: 0 none, n the result at position n, 1000 + r the best table's row r.
inline int HoldMe = 0;
// The result the detail box shows; none at the start of every drawing.
inline ScoresRef drawscore;

// x: how far the panel has slid in from the right edge (10..320). Returns 1 when any shown result
// has BestComplete set.
int Graph(int x, int mode, int level, int flags);
