// The end of the program under a real X server (Xvfb, started here): a window that goes while
// input arrives during the waits must not turn into an X error that ends the process with 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

// An Xvfb of our own on a display it picks itself.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    std::vector<const char*> argv = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp",
                                     "-screen", "0", "640x480x24", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv.data()), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (!spawned) pid_ = 0;
    // Xvfb writes the display number once it takes connections.
    char c;
    while (spawned && read(fds[0], &c, 1) == 1 && c != '\n') number_ += c;
    close(fds[0]);
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool Spawned() const { return pid_ > 0; }
  bool Running() const { return pid_ > 0 && !number_.empty(); }
  std::string Name() const { return ":" + number_; }

 private:
  pid_t pid_ = 0;
  std::string number_;
};

struct Outcome {
  int status = -1;
  std::string errors;
};

// Runs a program on that display with SDL's X11 driver, its standard error kept.
Outcome RunOn(const Xvfb& x, const std::string& program) {
  Outcome outcome;
  std::string errorsFile = testing::TempDir() + "x11_close_" + std::to_string(getpid()) + ".txt";
  std::vector<std::string> env = {"DISPLAY=" + x.Name(), "SDL_VIDEODRIVER=x11"};
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0) env.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0 &&
      waitpid(pid, &status, 0) == pid)
    outcome.status = status;
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errorsFile);
  outcome.errors.assign(std::istreambuf_iterator<char>(in), {});
  std::remove(errorsFile.c_str());
  return outcome;
}

TEST(X11Close, WindowGoneBeforeSdlWakesItEndsWithZero) {
  Xvfb x;
  if (!x.Spawned()) GTEST_SKIP() << "no Xvfb to run";
  ASSERT_TRUE(x.Running()) << "Xvfb named no display";
  Outcome outcome = RunOn(x, ZIBBO_CLOSE_AFTER_WAKE_UP);
  ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.errors;
  EXPECT_EQ(WEXITSTATUS(outcome.status), 0) << outcome.errors;
  EXPECT_EQ(outcome.errors.find("X Error"), std::string::npos) << outcome.errors;
}

}  // namespace
