// One pass of the typing game on the real renderer: the whole scene and the HUD, at 250, 500 and
// 1000 bushes, in a 800x600 and a 1280x960 window (design 1280x960). For each it prints
//  - the milliseconds per pass drawn as fast as the machine goes (mean of the timed passes; the
//    per-frame service then waits only its least),
//  - the passes per second of real game passes, paced by the per-frame service,
//  - the heap allocations per pass once the game runs,
// and for each window the largest of the bush counts that holds 58 passes a second: judged, like the
// engine test, by the rate the per-frame service reaches with that pass time (at least 15 ms a
// pass, and a millisecond's sleep after the drawing), and by the paced passes measured.
// Runs in a scratch copy of the built run-time folder.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/startup.h"
#include "engine/utilities.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/play_game.h"
#include "game/scene.h"
#include "platform/system.h"
#include "bench/scratch_copy.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWarmPasses = 30, kTimedPasses = 120;
constexpr float kCruisingSpeed = 8;

// A real game pass that finds its frame time already used up, so the per-frame service waits only
// its least (one millisecond, while the renderer draws).
void UnpacedPass(GameState& game) {
  LastFrame = MMillisecs() - 1000;
  GamePass(game);
}

void StartGame(GameState& game, int bushes) {
  DrawMax[LayerMain] = 4 * bushes;  // the budget that gives this many bushes
  SetUpGame(game);
  for (int c = 1; c < BridgeCells; ++c) obj[c] = c % 7 == 0;
}

struct Figures {
  double msPerPass = 0, pacedRate = 0, allocationsPerPass = 0;
};

Figures Measure(int bushes) {
  Figures f;
  GameState game;
  StartGame(game, bushes);
  for (int i = 0; i < kWarmPasses; ++i) {
    speed = kCruisingSpeed;
    UnpacedPass(game);
  }
  // The renderer finishes a frame during later calls, so only the whole run's time is honest.
  const long allocatedBefore = allocations.load();
  auto start = Clock::now();
  for (int i = 0; i < kTimedPasses; ++i) {
    speed = kCruisingSpeed;
    UnpacedPass(game);
  }
  f.msPerPass = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kTimedPasses;
  f.allocationsPerPass = double(allocations.load() - allocatedBefore) / kTimedPasses;

  StartGame(game, bushes);
  for (int i = 0; i < kWarmPasses; ++i) GamePass(game);
  start = Clock::now();
  for (int i = 0; i < kTimedPasses; ++i) {
    speed = kCruisingSpeed;
    GamePass(game);
  }
  f.pacedRate = kTimedPasses / std::chrono::duration<double>(Clock::now() - start).count();
  return f;
}

}  // namespace

int main() {
  plat::Init();
  const fs::path scratch = ScratchCopy("game-pass-bench");
  CreateEngineTables();
  plat::SetManualCollection();
  plat::ChangeDir((scratch / "Files" / "234").string());
  InitGameTables();
  GameMode = 1;
  InGame = 1;
  DebugMode = 0;

  std::printf("window     bushes  ms/pass  paced passes/s  allocations/pass\n");
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 960}}) {
    MyScrw = w;
    MyScrh = h;
    ChangeRes();
    const int engineBudget = DrawMax[LayerMain];
    int best = 0;
    for (const int bushes : {250, 500, 1000}) {
      const Figures f = Measure(bushes);
      const double reachable = 1000 / std::max(15.0, f.msPerPass + 1);
      if (reachable >= 58 && f.pacedRate >= 58) best = bushes;
      std::printf("%4dx%-4d  %6d  %7.2f  %14.1f  %16.2f\n", w, h, bushes, f.msPerPass, f.pacedRate,
                  f.allocationsPerPass);
      std::fflush(stdout);
    }
    std::printf("%dx%d: largest bush count holding 58 passes a second: %d (the engine test's main budget %d "
                "gives %d)\n",
                w, h, best, engineBudget, BushCount(engineBudget));
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  plat::EndProgram(0);
}
