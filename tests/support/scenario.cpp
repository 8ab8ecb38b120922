#include "tests/support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/startup.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"

std::filesystem::path BuiltRuntimeFolder() { return ZIBBO_RUNTIME_DIR; }

void CopyRuntimeFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::copy(BuiltRuntimeFolder() / "Files", folder / "Files",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // A game played from the build folder leaves its settings, log, results and screenshots there;
  // a scenario starts from the files the build made, not from someone's last session.
  const fs::path files = folder / "Files";
  for (const char* written : {"Setup.ini", "Debug.txt", "234/scores.dat", "234/crash.dat"})
    fs::remove(files / written);
  for (const auto& entry : fs::directory_iterator(files))
    if (entry.is_regular_file() && entry.path().extension() == ".png") fs::remove(entry.path());
}

int RunProgram(const std::filesystem::path& folder, const std::function<void()>& script) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(120);
    plat::headless::Reset();
    // Drawing costs a little, so the engine test ends after its first counts; scripts may change it.
    plat::headless::SetCostPerImage(0.01);
    const std::string drawing = (folder / "drawing.txt").string();
    plat::headless::OnEndProgram([drawing](int) { WriteWholeFile(drawing, plat::headless::DescribeRecorded()); });
    script();
    StartUp();
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}
