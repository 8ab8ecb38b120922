/*
 * Gives a test a fresh temporary folder to work in and goes back to the previous folder
 * afterwards; the read and write helpers use binary mode so bytes pass through unchanged.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zibbo-test-XXXXXX").string();
  // mkdtemp fills in the trailing XXXXXX in place, so pattern holds the created folder's real name
  // afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  // Errors are ignored so the destructor cannot throw, and the old folder is entered again before
  // removal so the working folder is not the one being deleted.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::filesystem::path& file, const std::string& contents) {
  std::ofstream out(file, std::ios::binary);
  out << contents;
}
