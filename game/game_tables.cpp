#include "game/game_tables.h"

#include "engine/debug_log.h"
#include "game/game_globals.h"
#include "game/rhyme_text.h"

int MouseInput = 0;
int AvailablePlayers = 0;
int GameBadges = 0;
std::vector<int> MyBest;
std::vector<std::string> line;
int endhere = 0;
std::vector<int> bump;
std::vector<int> obj;
std::list<oke> smoke;
std::list<een> green;

namespace {
constexpr int RhymeLength = int(sizeof RhymeLines / sizeof RhymeLines[0]);
}

void InitGameTables() {
  MouseInput = 0;
  AvailablePlayers = 4;
  GameBadges = 0;

  MyBest.assign(31, 0);
  line.assign(1024, "");
  bump.assign(32, 0);
  obj.assign(101, 0);
  scrx = 0.0f;
  smoke.clear();
  green.clear();

  Debug("Finished Loading");

  for (int n = 1; n <= RhymeLength; ++n) line[n] = RhymeLines[n - 1];
  // The game previews two lines ahead, so the entries after the last line stay empty.
  line[RhymeLength + 1] = "";
  endhere = RhymeLength + 1;
  line[RhymeLength + 2] = "";
  line[RhymeLength + 3] = "";
}
