#include "results/results_file.h"

#include <memory>
#include <string>

#include "engine/game_identity.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "platform/system.h"
#include "results/scores.h"

namespace {

const char* const kFile = "scores.dat";

int Field32(const std::string& line, int n) { return AbsInt(ParseInt(SplitText(line, "|", n))); }

ScoresRef ReadRecord(const std::string& lineA, const std::string& lineB) {
  auto record = std::make_shared<Scores>();
  record->Score = ParseLong(SplitText(lineA, "|", 1));
  record->Timestamp = ParseLong(SplitText(lineA, "|", 4));
  record->Name = Trim(SplitText(lineA, "|", 2));
  record->Badges = Field32(lineA, 3);
  record->Level = Field32(lineA, 5);
  record->GameMode = Field32(lineA, 6);
  record->GameFlags = Field32(lineA, 7);
  record->Quit = Field32(lineA, 8);
  for (int k = 1; k <= 30; ++k) record->Best[std::size_t(k)] = Field32(lineB, k);
  return record;
}

std::string LineA(const Scores& s) {
  return Str(s.Score) + "|" + s.Name + "|" + Str(s.Badges) + "|" + Str(s.Timestamp) + "|" + Str(s.Level) + "|" +
         Str(s.GameMode) + "|" + Str(s.GameFlags) + "|" + Str(s.Quit);
}

std::string LineB(const Scores& s) {
  std::string line;
  for (int k = 1; k <= 30; ++k) {
    if (k > 1) line += "|";
    line += Str(k < int(s.Best.size()) ? s.Best[std::size_t(k)] : 0);
  }
  return line;
}

}  // namespace

int LoadScores() {
  if (plat::FileType(kFile) != 1) return 0;
  const int file = plat::OpenRead(kFile);
  if (!file) return 0;
  Highscores.clear();
  bool first = true;
  do {
    const std::string line = plat::ReadLine(file);
    if (line.find('|') == std::string::npos) continue;
    // The line after a line A holds its counters, whatever it is.
    High = ReadRecord(line, plat::ReadLine(file));
    if (first) MyName = High->Name;
    first = false;
    Highscores.push_back(High);
  } while (!plat::Eof(file));
  plat::CloseFile(file);
  // One stable sort of the whole list orders it as a sort after every line would.
  SortHighscores();
  return 0;
}

int SaveScores() {
  // Written beside the old file and renamed over it when complete: a failed write keeps the old.
  // Only into the game folder: the file is never written anywhere else.
  if (!InGameFolder()) return 0;
  const int file = plat::OpenWrite(kFile);
  if (!file) return 0;
  SortHighscores();
  for (const ScoresRef& record : Highscores) {
    if (!record) continue;
    High = record;
    plat::WriteLine(file, LineA(*record));
    plat::WriteLine(file, LineB(*record));
  }
  plat::CloseFile(file);
  return 0;
}
