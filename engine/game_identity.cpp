/*
 * Builds the game folder name from GameZindle and moves the current directory between Files, the
 * game folder and the folders beside it. Each move is checked against the path that results.
 */
#include "engine/game_identity.h"

#include "engine/text.h"
#include "platform/system.h"

namespace {

const std::string kFiles = "Files";
std::string leftFrom;  // where the last move out of the game folder started

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Drops GameFolder's trailing slash, so "234/" becomes "234".
std::string GameFolderName() { return LeftPart(GameFolder(), int(GameFolder().size()) - 1); }

std::string ParentOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

}  // namespace

// The number is zero-padded, then cut to its last three characters: 234 gives "000234" and then
// "234", and 7 would give "007".
std::string GameFolder() { return RightPart("000" + Str(GameZindle), 3) + "/"; }

bool InFilesFolder() { return EndsWith(plat::CurrentDir(), "/" + kFiles); }

bool InGameFolder() { return EndsWith(plat::CurrentDir(), "/" + kFiles + "/" + GameFolderName()); }

bool EnterDataFolder() {
  plat::MakeDir(kFiles);
  if (plat::FileType(kFiles) != 2 || !plat::ChangeDir(kFiles + "/")) return false;
  plat::MakeDir(GameFolderName());
  return InFilesFolder();
}

bool EnterFilesFolder() {
  // Recorded before any move, so that EnterFolderBeside and BackToGameFolder can return here.
  leftFrom = plat::CurrentDir();
  if (InFilesFolder()) return true;
  // Moves up only from the game folder, or from a folder whose parent path ends in "/Files".
  if (!InGameFolder() && !EndsWith(ParentOf(leftFrom), "/" + kFiles)) return false;
  return plat::ChangeDir("..") && InFilesFolder();
}

bool EnterFolderBeside(const std::string& folder) {
  if (!EnterFilesFolder()) return false;
  if (plat::ChangeDir(folder)) return true;
  plat::ChangeDir(leftFrom);
  return false;
}

bool EnterCommonFolder() { return EnterFolderBeside("Common/"); }

bool BackToGameFolder() {
  if (InGameFolder()) return true;
  // Without a usable game folder the program goes on where it was before it left for the other.
  const std::string back = leftFrom;
  if (EnterFilesFolder() && plat::ChangeDir(GameFolder()) && InGameFolder()) return true;
  if (!back.empty()) plat::ChangeDir(back);
  return false;
}
