// The engine test's workload timed the way the machine's raw OpenGL limit is timed, so the two can
// be compared run for run (bench/draw_limit.sh runs them interleaved):
//   draw_limit_bench renderer   clear, N sprites, present: the platform's renderer alone, on the
//                               workload of the raw program (16x16 picture at scale 2, turned at
//                               random, black at alpha 0, alpha blending, 1280x960 design space on
//                               an 800x600 window);
//   draw_limit_bench engine     the engine test's own frame with the engine's assets: loading
//                               stripes, logos, N + 1 sprites and the per-frame service with its
//                               pacing.
// For each N of PEERS_NS (comma list; one N per process is the fair way) it runs PEERS_WARM (20)
// frames, then times PEERS_FRAMES (60), a frame running from the end of one present to the end of
// the next, and prints
//   RES N=<n> med=<ms> mean=<ms> min=<ms> max=<ms> flt=<minor faults per frame>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/aim_for.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/startup.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "bench/scratch_copy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDesignW = 1280, kDesignH = 960;
constexpr int kWindowW = 800, kWindowH = 600;

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

std::vector<int> Counts() {
  const char* list = std::getenv("PEERS_NS");
  std::stringstream in(list && *list ? list : "1000,2000,5000,10000");
  std::vector<int> counts;
  for (std::string item; std::getline(in, item, ',');)
    if (int n = std::atoi(item.c_str()); n > 0) counts.push_back(n);
  return counts;
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Measure(const std::function<void(int)>& frame, int count) {
  const int warm = EnvInt("PEERS_WARM", 20);
  const int frames = std::max(1, EnvInt("PEERS_FRAMES", 60));
  for (int i = 0; i < warm; ++i) frame(count);
  std::vector<double> took;
  const long faultsBefore = MinorFaults();
  double previous = NowMs(), sum = 0;
  for (int i = 0; i < frames; ++i) {
    frame(count);
    const double now = NowMs();
    took.push_back(now - previous);
    sum += took.back();
    previous = now;
  }
  const long faults = MinorFaults() - faultsBefore;
  std::sort(took.begin(), took.end());
  const std::size_t half = took.size() / 2;
  const double median = took.size() % 2 ? took[half] : 0.5 * (took[half - 1] + took[half]);
  std::printf("RES N=%d med=%.3f mean=%.3f min=%.3f max=%.3f flt=%.1f\n", count, median, sum / frames,
              took.front(), took.back(), double(faults) / frames);
  std::fflush(stdout);
}

// The raw program's frame: events, clear, sprites, present. Polling completes the present.
void RendererFrame(int icon, int count) {
  plat::Cls();
  for (int i = 0; i < count; ++i) {
    plat::SetRotation(float(plat::Rand(1, 360)));
    const int x = plat::Rand(0, kDesignW - 1), y = plat::Rand(0, kDesignH - 1);
    plat::DrawImage(icon, float(x), float(y), 0);
  }
  plat::Present(0);
  plat::PollEvents();
}

int RunRenderer() {
  if (!plat::OpenDisplay(kWindowW, kWindowH, 0, 60, 0)) return 1;
  plat::SetVirtualResolution(kDesignW, kDesignH);
  plat::AutoMidHandle(true);
  const int icon = plat::CreateImage(16, 16, 1, 0);
  plat::SetClsColor(38, 51, 77);
  plat::SetBlend(plat::BlendMode::Alpha);
  plat::SetColor(0, 0, 0);
  plat::SetAlpha(0);
  plat::SetScale(2, 2);
  for (int count : Counts()) Measure([icon](int n) { RendererFrame(icon, n); }, count);
  return 0;
}


// The engine's own set-up of an 800x600 window, without the engine test that would set budgets.
int RunEngine() {
  const fs::path scratch = ScratchCopy("draw-limit-bench");
  CreateEngineTables();
  plat::SetManualCollection();
  plat::ChangeDir((scratch / "Files" / "234").string());
  MyScrw = kWindowW;
  MyScrh = kWindowH;
  if (!plat::OpenDisplay(MyScrw, MyScrh, 0, 60, 0)) return 1;
  ChooseDesignResolution();
  plat::SetVirtualResolution(float(VorScrw), float(VorScrh));
  LoadCommon();
  Options[OptFrameskip] = 0;
  DebugMode = 0;
  for (int count : Counts()) Measure([](int n) { EngineTestFrame(n, 2); }, count);
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "renderer") != 0 && std::strcmp(mode, "engine") != 0) {
    std::fprintf(stderr, "usage: draw_limit_bench renderer|engine   (counts in PEERS_NS)\n");
    return 2;
  }
  plat::Init();
  plat::SetAppTitle("draw limit bench");
  plat::SeedRnd(1234);
  const int failed = std::strcmp(mode, "renderer") == 0 ? RunRenderer() : RunEngine();
  if (failed) std::fprintf(stderr, "no display\n");
  plat::EndProgram(failed);
}
