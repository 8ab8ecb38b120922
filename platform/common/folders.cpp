/*
 * Thin wrappers over POSIX calls for the working directory, creating directories, path types and
 * removing files, each reporting failure as false, an empty string or 0 instead of an error code.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/system.h"

namespace plat {

bool ChangeDir(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

bool MakeDir(const std::string& path) {
  if (path.empty()) return false;
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  // An existing directory counts as success, so creating one twice is not an error; a plain file
  // of that name still fails.
  return FileType(path) == 2;
}

std::string CurrentDir() {
  char buffer[4096];
  // A path longer than the buffer makes getcwd fail, giving an empty string.
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

int FileType(const std::string& path) {
  struct stat info;
  // 0 for an empty or unreadable path, 2 for a directory, 1 for anything else.
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return 0;
  if (S_ISDIR(info.st_mode)) return 2;
  return 1;
}

bool DeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace plat
