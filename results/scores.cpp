#include "results/scores.h"

#include <algorithm>

// By the sign of the whole difference: stamps far apart (a damaged file's 0 beside today's)
// must still sort newest first.
int Scores::Compare(const Scores* other) const {
  if (!other) return 1;
  if (other->Timestamp > Timestamp) return 1;
  if (other->Timestamp < Timestamp) return -1;
  return 0;
}

void CreateResultTables() {
  BadgeT.assign(BadgeSlots, "");
  HighTable.assign(HighTableSize, nullptr);
  Highscores.clear();
  High = nullptr;
  MyName = "Player";
}

void SortHighscores() {
  std::stable_sort(Highscores.begin(), Highscores.end(),
                   [](const ScoresRef& a, const ScoresRef& b) {
                     if (!a || !b) return a && !b;  // an empty entry goes last
                     return a->Compare(b.get()) < 0;
                   });
}

void RemoveHighscores(const std::vector<const Scores*>& records) {
  if (records.empty()) return;
  std::size_t next = 0, kept = 0;
  for (std::size_t i = 0; i < Highscores.size(); ++i) {
    if (next < records.size() && Highscores[i].get() == records[next]) {
      ++next;
      continue;
    }
    if (kept != i) Highscores[kept] = std::move(Highscores[i]);
    ++kept;
  }
  Highscores.resize(kept);
}
