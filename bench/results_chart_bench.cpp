// The results panel's cost per pass on the real renderer, over histories of 100, 1000 and 20000
// records: the first pass (which prunes the difficulty shown) and the passes after it, with the
// pointer over a column so the detail box is drawn too. Two kinds of history: every record of the
// difficulty shown (pruned to 75 on the first pass), and 100 shown among records of a level never
// shown (never pruned, so every pass walks them all). Prints milliseconds of this thread's processor
// time (the machine is shared, so wall time says little), the median and the 99th percentile of
// the later passes; a pass has 15.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/shared_assets.h"
#include "engine/startup.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "results/results_chart.h"

namespace {

constexpr int kSteadyPasses = 300;

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void MakeHistory(int records, bool allShown) {
  Highscores.clear();
  for (int i = 0; i < records; ++i) {
    auto s = std::make_shared<Scores>();
    s->Score = (i * 7919) % 100000;
    s->Name = "Player " + std::to_string(i);
    s->Timestamp = 64611518400LL - i;
    s->GameMode = 1;
    s->Level = allShown || i < 100 ? 0 : 1;
    Highscores.push_back(s);
  }
}

// Returns the milliseconds of Graph itself; the frame is presented outside the measure.
double Pass() {
  CLS3d(1);
  ResetDraw();
  const double start = CpuMs();
  Graph(320, 1, 0, 0);
  const double ms = CpuMs() - start;
  plat::Present(0);
  plat::PollEvents();
  return ms;
}

}  // namespace

int main() {
  plat::Init();
  plat::SetAppTitle("results chart bench");
  if (!plat::OpenDisplay(800, 600, 0, 60, 0)) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  VorScrw = 1280;
  VorScrh = 960;
  plat::SetVirtualResolution(float(VorScrw), float(VorScrh));
  plat::AutoMidHandle(true);
  CreateEngineTables();
  DrawMax[LayerMain] = 100000;
  const std::string face = std::string(ZIBBO_RUNTIME_DIR) + "/Files/Common/SVBasicManual.ttf";
  for (int slot : {1, 3, 4}) Font[slot] = plat::LoadImageFont(face, FontSlotSize(slot, 800), plat::kFontSmooth);
  CommonIconsF = plat::CreateImage(16, 16, 64, plat::kImageFiltered);
  mx = 952 + 314 - 18 * 4;  // over the fifth column
  my = 950 - 75;

  std::printf("records  history        first pass  later passes (ms, median / 99th percentile)\n");
  for (bool allShown : {true, false}) {
    for (int records : {100, 1000, 20000}) {
      MakeHistory(records, allShown);
      const double first = Pass();
      std::vector<double> later;
      for (int i = 0; i < kSteadyPasses; ++i) later.push_back(Pass());
      std::sort(later.begin(), later.end());
      std::printf("%7d  %-13s  %10.3f  %8.3f / %.3f   (%zu records left)\n", records,
                  allShown ? "all shown" : "100 shown", first, later[later.size() / 2],
                  later[later.size() * 99 / 100], Highscores.size());
      std::fflush(stdout);
    }
  }
  plat::EndProgram(0);
}
