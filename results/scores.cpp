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

bool RemoveHighscore(const Scores* record) {
  if (!record) return false;
  const auto found = std::find_if(Highscores.begin(), Highscores.end(),
                                  [&](const ScoresRef& s) { return s && s->Compare(record) == 0; });
  if (found == Highscores.end()) return false;
  Highscores.erase(found);
  return true;
}
