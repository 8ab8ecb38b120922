#include "game/game_tables.h"

#include "engine/debug_log.h"
#include "game/game_globals.h"
#include "game/rhyme_text.h"

void InitGameTables() {
  MouseInput = 0;
  AvailablePlayers = 4;
  GameBadges = 0;

  MyBest.assign(BestSlots, 0);
  line.assign(LineSlots, "");
  bump.assign(TrainStrips, 0);
  obj.assign(BridgeCells, 0);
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
