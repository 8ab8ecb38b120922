// The engine test's drawing work on the real renderer: the loading stripes, then count + 1 frames
// of a 16x16 icon, each turned at random, scaled 2, black at alpha 0 with alpha blending, in a
// 1280x960 design space on an 800x600 window. Prints the milliseconds per frame, the frame rate
// the per-frame service would then reach (a pass lasts at least 15 ms and sleeps at least 1 ms
// after drawing), and the largest count (in steps of 500) that keeps 58 frames a second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

constexpr int kDesignW = 1280, kDesignH = 960;
constexpr int kWarmFrames = 5, kTimedFrames = 30;

void Frame(int icon, int count) {
  plat::SetClsColor(0, 0, 0);
  plat::Cls();
  plat::SetScale(1, 1);
  plat::SetAlpha(1);
  plat::SetBlend(plat::BlendMode::Alpha);
  plat::SetRotation(-45);
  for (int fx = 0, k = 0; fx <= kDesignH; fx += 10, ++k) {
    plat::SetColor(0, 0, int(50 + 0.5 * (k + 1)));
    plat::DrawRect(-100, float(3 * fx), kDesignW + 1800, 30);
  }
  for (int i = 0; i <= count; ++i) {
    plat::SetRotation(float(plat::Rand(1, 360)));
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0);
    plat::SetScale(2, 2);
    int y = plat::Rand(1, kDesignH);
    int x = plat::Rand(1, kDesignW);
    plat::DrawImage(icon, float(x), float(y), 0);
  }
  plat::Present(0);
  plat::PollEvents();
}

double MsPerFrame(int icon, int count) {
  for (int i = 0; i < kWarmFrames; ++i) Frame(icon, count);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) Frame(icon, count);
  std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count() / kTimedFrames;
}

}  // namespace

// With counts on the command line, times only those.
int main(int argc, char** argv) {
  plat::Init();
  plat::SetAppTitle("renderer bench");
  if (!plat::OpenDisplay(800, 600, 0, 60, 0)) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  plat::SetVirtualResolution(kDesignW, kDesignH);
  plat::AutoMidHandle(true);
  int icon = plat::CreateImage(16, 16, 1, plat::kImageMasked);
  plat::SeedRnd(1234);

  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      int count = std::atoi(argv[i]);
      std::printf("%7d  %8.2f\n", count, MsPerFrame(icon, count));
    }
    plat::EndProgram(0);
  }

  int best = 0;
  bool failed = false;  // like the engine test, the first count that fails ends the climb
  std::printf("sprites  ms/frame  fps\n");
  for (int count = 500; count <= 20000; count += 500) {
    double ms = MsPerFrame(icon, count);
    int fps = int(1000 / std::max(15.0, ms + 1));
    bool holds = fps >= 58;
    if (count > 500 && !failed) {
      if (holds) best = count;
      else failed = true;
    }
    std::printf("%7d  %8.2f  %3d\n", count, ms, fps);
    std::fflush(stdout);
  }
  std::printf("largest count holding 58 fps: %d\n", best);
  plat::EndProgram(0);
}
