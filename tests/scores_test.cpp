/*
 * Tests score records and the highscore history. Compare is expected to order two records by the
 * sign of their whole timestamp difference, even when that difference does not fit in 32 or 64
 * bits. A default record is all zero. On the engine fixture, the history starts empty, sorts
 * newest first while keeping equal stamps in insertion order, and removes records by identity
 * rather than by stamp. Names joins the names in history order, so one string shows the whole
 * order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/headless.h"
#include "results/scores.h"
#include "results/time_stamps.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace hl = plat::headless;

// Only the stamp and name are set, so records built here differ in nothing else that Compare or
// the sort could read.
ScoresRef Record(long long stamp, const std::string& name = "") {
  auto s = std::make_shared<Scores>();
  s->Timestamp = stamp;
  s->Name = name;
  return s;
}

// Compare's magnitude is not pinned down, only its sign, so results are folded to -1, 0 or 1.
int Sign(int n) { return (n > 0) - (n < 0); }

// A positive result means the other record is newer, so {100, 200} gives 1 and {200, 100} gives
// -1.
TEST(ScoresCompare, BySignOfTheWholeDifference) {
  const struct {
    long long mine, other;
    int sign;
  } cases[] = {
      {100, 200, 1},
      {200, 100, -1},
      {5, 5, 0},
      {0, 2147483649LL, 1},   // the low 32 bits of the difference read negative
      {0, 4294967296LL, 1},   // the low 32 bits of the difference are 0
      {4294967296LL * 3, 0, -1},
      {LLONG_MIN, LLONG_MAX, 1},  // the difference itself does not fit
      {LLONG_MAX, LLONG_MIN, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Sign(Record(c.mine)->Compare(Record(c.other).get())), c.sign) << c.mine << " vs " << c.other;
  // A null other record compares as 1.
  EXPECT_EQ(Record(5)->Compare(nullptr), 1);
}

TEST(Scores, NewRecordIsEmpty) {
  const Scores s;
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.Timestamp, 0);
  EXPECT_EQ(s.Name, "");
  // Best starts as 31 zeroed entries.
  EXPECT_EQ(s.Best, std::vector<int>(31, 0));
  EXPECT_EQ(s.Badges + s.Level + s.GameMode + s.GameFlags + s.Quit, 0);
}

class History : public EngineFixture {
 protected:
  std::string Names() {
    std::string names;
    for (const auto& s : Highscores) names += s->Name;
    return names;
  }
};

TEST_F(History, CreatedEmptyForAPlayer) {
  EXPECT_TRUE(Highscores.empty());
  EXPECT_EQ(HighTable.size(), 50u);
  EXPECT_EQ(MyName, "Player");
  EXPECT_EQ(High, nullptr);
}

// Stamp 0 sorts last and today + 1 first, while b, c and d share today - 60 and must keep their
// push order.
TEST_F(History, NewestFirstAndEqualStampsKeepTheirOrder) {
  hl::SetDateTime("05 Mar 2010", "12:00:00");
  const long long today = Timestamp();
  for (auto [stamp, name] : std::vector<std::pair<long long, const char*>>{
           {today - 60, "b"}, {0, "z"}, {today, "a"}, {today - 60, "c"}, {today + 1, "n"}, {today - 60, "d"}})
    Highscores.push_back(Record(stamp, name));
  // Sorting three times checks that a sorted history stays in the same order when sorted again.
  for (int i = 0; i < 3; ++i) {
    SortHighscores();
    EXPECT_EQ(Names(), "nabcdz");
  }
}

TEST_F(History, RemovingTakesTheVeryRecordsNotTheirStampTwins) {
  std::vector<ScoresRef> records;
  for (auto [stamp, name] : std::vector<std::pair<long long, const char*>>{{30, "a"}, {20, "b"}, {20, "c"}, {10, "d"}})
    records.push_back(Record(stamp, name));
  Highscores = records;
  // Only the record at that address goes: "c" leaves while "b", with the same stamp 20, stays.
  RemoveHighscores({records[2].get()});
  EXPECT_EQ(Names(), "abd");
  RemoveHighscores({Record(20, "x").get()});  // a record of that stamp not in the history
  EXPECT_EQ(Names(), "abd");
  // Several records can be removed in one call, here both ends of the history.
  RemoveHighscores({records[0].get(), records[3].get()});
  EXPECT_EQ(Names(), "b");
}

}  // namespace
