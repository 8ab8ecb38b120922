/*
 * InitGameTables fills the 1024-entry line table with the rhyme starting at entry 1 and leaves
 * entry 0 and every later entry empty. It sets endhere to one past the last rhyme line and logs a
 * single line. It also replaces settings, arrays and lists left by an earlier run with zeroed
 * values.
 */
#include "game/game_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_globals.h"
#include "game/rhyme_text.h"
#include "tests/support/engine_fixture.h"

namespace {

using GameTables = EngineFixture;

TEST_F(GameTables, RhymeFromEntryOneAndEmptyEntriesAfterIt) {
  StartLog();
  InitGameTables();
  ASSERT_EQ(line.size(), 1024u);
  EXPECT_EQ(line[0], "");
  for (int n = 1; n <= 78; ++n) EXPECT_EQ(line[n], RhymeLines[n - 1]) << n;
  for (int n = 79; n < 1024; ++n) EXPECT_EQ(line[n], "") << n;
  // The 78 rhyme lines end at entry 78, so endhere is 79.
  EXPECT_EQ(endhere, 79);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"Finished Loading"});
}

TEST_F(GameTables, SettingsArraysAndListsStartAfresh) {
  // Whatever an earlier run left behind is replaced by zero-filled tables.
  MouseInput = 1;
  scrx = 12.5f;
  obj.assign(7, 1);
  smoke.emplace_back();
  green.emplace_back();
  InitGameTables();
  EXPECT_EQ(MouseInput, 0);
  EXPECT_EQ(AvailablePlayers, 4);
  EXPECT_EQ(GameBadges, 0);
  EXPECT_EQ(MyBest, std::vector<int>(31, 0));
  EXPECT_EQ(bump, std::vector<int>(32, 0));
  EXPECT_EQ(obj, std::vector<int>(101, 0));
  EXPECT_EQ(scrx, 0.f);
  EXPECT_TRUE(smoke.empty());
  EXPECT_TRUE(green.empty());
}

}  // namespace
