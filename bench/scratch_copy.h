// A scratch copy of the built run-time folder, for benches that run the engine's own code.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path ScratchCopy(const std::string& bench) {
  namespace fs = std::filesystem;
  const fs::path scratch = fs::temp_directory_path() / (bench + "-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(ZIBBO_RUNTIME_DIR "/Files", scratch / "Files", fs::copy_options::recursive);
  return scratch;
}
