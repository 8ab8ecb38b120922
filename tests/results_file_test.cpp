/*
 * Checks how the results list is saved to and loaded from scores.dat. Each test either fills
 * Highscores, calls SaveScores and inspects the file bytes, or writes raw bytes with Load and
 * inspects the Highscores list and MyName that LoadScores fills. The fixture creates the game
 * folder and makes it the working directory, so both calls find the file there. Each record takes
 * two CRLF-ended lines: line A holds score, name, badges, timestamp, level, mode, flags and quit,
 * and line B holds the counters of Best slots 1 to 30. The list comes back newest first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <random>

#include "results/results_file.h"
#include "results/scores.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game folder "Files/234/" inside the scratch folder, entered as the program enters it.
class ResultsFile : public EngineFixture {
 protected:
  // The folder is created before it is entered because current_path throws when the path does not
  // exist.
  void SetUp() override {
    EngineFixture::SetUp();
    fs::create_directories(Game());
    fs::current_path(Game());
  }
  fs::path Game() { return folder_->path() / "Files" / "234"; }
  fs::path File() { return Game() / "scores.dat"; }
  // Writes the exact bytes given, NULs and bare LFs included, then runs the real loader on them.
  void Load(const std::string& contents) {
    WriteWholeFile(File(), contents);
    LoadScores();
  }
  static ScoresRef Make(long long score, const std::string& name, long long stamp, int mode) {
    auto s = std::make_shared<Scores>();
    s->Score = score;
    s->Name = name;
    s->Timestamp = stamp;
    s->GameMode = mode;
    return s;
  }
  // Appends n fields of "|0", which pads line B out to all 30 counter slots: four given counters
  // plus Zeros(26).
  static std::string Zeros(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "|0";
    return t;
  }
};

TEST_F(ResultsFile, WritesTwoLinesPerRecordNewestFirst) {
  auto game = Make(1234, "Player", 64611518400LL, 2);
  game->Best[1] = 3, game->Best[2] = 412, game->Best[3] = 17, game->Best[4] = 8;
  auto older = Make(-6, "Ann Lee", 5, 1);
  // Negative score and badges are written as they stand, and Best[30] shows that the last slot is
  // written: slot 1, 28 more zeros, then the final 1.
  older->Badges = -7, older->Level = 1, older->GameFlags = 2, older->Quit = 1, older->Best[30] = 1;
  // Given oldest first, so SaveScores must write the larger stamp first and reorder Highscores in
  // place.
  Highscores = {older, game};
  SaveScores();
  EXPECT_EQ(ReadWholeFile(File()), "1234|Player|0|64611518400|0|2|0|0\r\n3|412|17|8" + Zeros(26) + "\r\n" +
                                       "-6|Ann Lee|-7|5|1|1|2|1\r\n0" + Zeros(28) + "|1\r\n");
  EXPECT_EQ(Highscores.front(), game);  // the list itself is sorted too
}

TEST_F(ResultsFile, WrittenAndReadBack) {
  for (int i = 0; i < 3; ++i) {
    // Scores at the bottom of the long long range and names with bytes above 127 must come through
    // the round trip unchanged.
    auto s = Make(LLONG_MIN + i, std::string("N\xE9 \xFF") + char('a' + i), 64611518400LL + i, i + 1);
    for (int k = 1; k <= 30; ++k) s->Best[k] = k * 1000 + i;
    s->Badges = INT_MAX - i;
    Highscores.push_back(s);
  }
  SaveScores();
  // Taken after the save, when the list is already newest first, so index i of both lists names
  // the same record.
  const auto saved = Highscores;
  Highscores.clear();
  // Set beforehand so the check below proves the load overwrote it.
  MyName = "Player";
  LoadScores();
  ASSERT_EQ(Highscores.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Scores &a = *saved[i], &b = *Highscores[i];
    EXPECT_EQ(b.Score, a.Score);
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(b.Timestamp, a.Timestamp);
    EXPECT_EQ(b.Badges, a.Badges);
    EXPECT_EQ(b.GameMode, a.GameMode);
    EXPECT_EQ(b.Best, a.Best);
  }
  EXPECT_EQ(MyName, "N\xE9 \xFF" "c");  // the newest record's name
}

TEST_F(ResultsFile, FieldRules) {
  const struct {
    const char* name;
    std::string file;
    long long score, stamp;
    std::string playerName;
    int badges, mode, flags, quit;
    std::vector<int> best;  // slots 1.. as far as given, the rest 0
  } cases[] = {
      {"full", "5|Bob|1|99|0|3|0|1\r\n1|2|3\r\n", 5, 99, "Bob", 1, 3, 0, 1, {1, 2, 3}},
      {"five fields", "5|Bob|1|99|4\r\n\r\n", 5, 99, "Bob", 1, 0, 0, 0, {}},
      {"negatives", "-6|x|-6|-99|0|-2|-3|-1\r\n-4|-5\r\n", -6, -99, "x", 6, 2, 3, 1, {4, 5}},
      {"lone number", "1|a|0|1\r\n7\r\n", 1, 1, "a", 0, 0, 0, 0, {7, 7}},
      {"blanks", "  12 |  Ann Lee \t| 3 |7\r\n 1 | 2 \r\n", 12, 7, "Ann Lee", 3, 0, 0, 0, {1, 2}},
      {"empty name", "1||0|1\r\n", 1, 1, "", 0, 0, 0, 0, {}},
      {"no line B at the end", "1|a|0|1", 1, 1, "a", 0, 0, 0, 0, {}},
      {"LF only", "1|a|0|1\n9\n", 1, 1, "a", 0, 0, 0, 0, {9, 9}},
      {"NUL ends a line", std::string("1|a|0|1\0" "8|9\n", 12), 1, 1, "a", 0, 0, 0, 0, {8, 9}},
      {"beyond 64 bits", "99999999999999999999999|a|99999999999|-99999999999999999999|-99999999999\r\n-99999999999\r\n",
       LLONG_MAX, LLONG_MIN, "a", 1215752191, 0, 0, 0, {1215752191, 1215752191}},  // 32-bit fields wrap
      {"text in numbers", "abc|a|x1|12ab|0|2x\r\nq|3q\r\n", 0, 12, "a", 0, 2, 0, 0, {0, 3}},
      {"passed over first", "no bar here\r\n\r\n1|a|0|1\r\n", 1, 1, "a", 0, 0, 0, 0, {}},
  };
  // The cases, in turn: a short line A leaves the missing fields 0. Negative badges, mode, flags
  // and quit read back as their magnitude. A lone counter on line B fills slots 1 and 2. Blanks
  // and tabs around fields are dropped, and a NUL or bare LF ends a line. Overlong numbers clamp
  // in 64-bit fields and keep the low 32 bits otherwise: 99999999999 less 23 × 4294967296 leaves
  // 1215752191. Digits are read up to the first other character, with none giving 0. Lines without
  // a bar before the first record are passed over.
  for (const auto& c : cases) {
    // Reset every time so the MyName check shows the loader set it from the record, an empty name
    // included.
    MyName = "Player";
    Load(c.file);
    ASSERT_EQ(Highscores.size(), 1u) << c.name;
    const Scores& s = *Highscores.front();
    EXPECT_EQ(s.Score, c.score) << c.name;
    EXPECT_EQ(s.Timestamp, c.stamp) << c.name;
    EXPECT_EQ(s.Name, c.playerName) << c.name;
    EXPECT_EQ(MyName, c.playerName) << c.name;
    EXPECT_EQ(s.Badges, c.badges) << c.name;
    EXPECT_EQ(s.GameMode, c.mode) << c.name;
    EXPECT_EQ(s.GameFlags, c.flags) << c.name;
    EXPECT_EQ(s.Quit, c.quit) << c.name;
    // Best has 31 entries with slot 0 unused, so the expected counters are shifted up by one.
    std::vector<int> best(31, 0);
    for (std::size_t k = 0; k < c.best.size(); ++k) best[k + 1] = c.best[k];
    EXPECT_EQ(s.Best, best) << c.name;
  }
}

TEST_F(ResultsFile, OrderAndPairing) {
  // Oldest first in the file, two with the same stamp.
  Load("1|old|0|10\r\n0\r\n2|same1|0|20\r\n0\r\n3|same2|0|20\r\n0\r\n4|new|0|30\r\n0\r\n");
  std::string names;
  for (const auto& s : Highscores) names += s->Name + " ";
  // Newest first, and the two equal stamps keep their file order.
  EXPECT_EQ(names, "new same1 same2 old ");
  EXPECT_EQ(MyName, "old");  // the first record of the file

  // A record without its line B takes the next line A as its counters.
  Load("1|a|0|10\r\n2|b|0|20\r\n3|c|0|30\r\n4\r\n");
  // Line B is simply the line after line A, so "2|b|0|20" becomes a's counters 2, 0, 0, 20. Record
  // b is lost and only a and c remain.
  ASSERT_EQ(Highscores.size(), 2u);
  EXPECT_EQ(Highscores[0]->Name, "c");
  EXPECT_EQ(Highscores[1]->Name, "a");
  EXPECT_EQ(Highscores[1]->Best[1], 2);
  EXPECT_EQ(Highscores[1]->Best[3], 0);
  EXPECT_EQ(Highscores[1]->Best[4], 20);
}

TEST_F(ResultsFile, NoFileOrAnEmptyOne) {
  // A missing file must leave the list as it was.
  Highscores = {Make(1, "kept", 1, 1)};
  MyName = "Me";
  LoadScores();
  EXPECT_EQ(Highscores.size(), 1u);
  fs::create_directory(File());  // a folder is no results file
  LoadScores();
  EXPECT_EQ(Highscores.size(), 1u);
  fs::remove(File());
  // The folder is removed first so Load can write a real file there.
  Load("");
  // An empty file, unlike a missing one, empties the list, and it leaves MyName alone.
  EXPECT_TRUE(Highscores.empty());
  EXPECT_EQ(MyName, "Me");
}

TEST_F(ResultsFile, BadInputNeverStopsTheReading) {
  // The fixed seed keeps the noise the same on every run. Only the size of Best is checked,
  // because the records found in noise are arbitrary.
  std::mt19937 random(7);
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary.push_back(char(random() % 256));
  Load(binary);
  for (const auto& s : Highscores) EXPECT_EQ(s->Best.size(), 31u);

  const std::string huge(4 << 20, 'x');
  // A 4 MiB line without a bar is skipped, a 4 MiB name is kept whole and a 3 MiB run of digits is
  // cut to 32 bits.
  Load(huge + "\r\n1|" + huge + "|0|5\r\n" + std::string(3 << 20, '7') + "|1\r\n");
  ASSERT_EQ(Highscores.size(), 1u);
  EXPECT_EQ(Highscores[0]->Name.size(), huge.size());
  EXPECT_EQ(Highscores[0]->Best[1], 1908874353);  // the low 32 bits of the long number
  EXPECT_EQ(Highscores[0]->Best[2], 1);
}

TEST_F(ResultsFile, ThousandsOfRecords) {
  std::mt19937 random(3);
  // Stamps below 5000 repeat often among 20000 records, and each score equals its insertion index.
  // Among equal stamps, rising scores therefore show that the sort kept insertion order.
  for (int i = 0; i < 20000; ++i) Highscores.push_back(Make(i, "p" + std::to_string(i), random() % 5000, 1 + i % 3));
  SaveScores();
  Highscores.clear();
  LoadScores();
  ASSERT_EQ(Highscores.size(), 20000u);
  for (std::size_t i = 1; i < Highscores.size(); ++i) {
    ASSERT_GE(Highscores[i - 1]->Timestamp, Highscores[i]->Timestamp);
    if (Highscores[i - 1]->Timestamp == Highscores[i]->Timestamp) {
      ASSERT_LT(Highscores[i - 1]->Score, Highscores[i]->Score);  // equal stamps in their old order
    }
  }
}

TEST_F(ResultsFile, UnwritableFileChangesNothing) {
  // scores.dat is a folder holding one entry, so no file of that name can be created.
  fs::create_directories(File() / "kept");
  Highscores = {Make(1, "a", 1, 1)};
  SaveScores();
  EXPECT_TRUE(fs::is_directory(File() / "kept"));
  // The game folder still holds only scores.dat, so the failed save leaves no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Game()), fs::directory_iterator()), 1);
}

TEST_F(ResultsFile, ReadOnlyFolderKeepsTheOldFile) {
  // Root ignores folder permissions, so the save would succeed and the check would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteWholeFile(File(), "1|old|0|1\r\n0\r\n");
  Highscores = {Make(2, "new", 2, 1)};
  fs::permissions(Game(), fs::perms::owner_write, fs::perm_options::remove);
  SaveScores();
  // Write permission is restored before the check so the scratch folder can still be removed.
  fs::permissions(Game(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadWholeFile(File()), "1|old|0|1\r\n0\r\n");
}

}  // namespace
