// Start and end of the process, the application title and the clock.
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/common/datetime.h"
#include "platform/real/audio_shutdown.h"
#include "platform/real/renderer.h"
#include "platform/real/window.h"
#include "platform/system.h"

namespace plat {

namespace {

std::string title;
std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

void EnterExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return;
  if (chdir(exe.parent_path().c_str()) != 0) std::perror("chdir");
}

}  // namespace

void Init() {
  // Without these, glibc hands the software rasteriser fresh memory maps every frame.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Ctrl+C is a quit request, as the window's close button is. SDL turns SIGINT into one only where
  // it is not ignored, and a script's background job starts with it ignored.
  std::signal(SIGINT, SIG_DFL);
  // Without a display, events and joysticks still work and opening a display fails.
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK) != 0) std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
  real::StartVideo();
  EnterExecutableFolder();
  start = std::chrono::steady_clock::now();
}

void SetAppTitle(const std::string& text) {
  title = text;
  if (real::Window()) SDL_SetWindowTitle(real::Window(), title.c_str());
}

const std::string& AppTitle() { return title; }

void EndProgram(int exitCode) {
  real::ShutdownAudio();
  real::DestroyWindow();
  SDL_Quit();
  std::exit(exitCode);
}

int Millisecs() {
  auto elapsed = std::chrono::steady_clock::now() - start;
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Delay(int ms) {
  // The software rasteriser draws in its own threads: started before the sleep, the frame is drawn
  // during the frame's wait instead of after it.
  real::CompletePresent();
  real::Submit();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string CurrentDate() { return common::FormatDate(std::time(nullptr)); }
std::string CurrentTime() { return common::FormatTime(std::time(nullptr)); }

}  // namespace plat
