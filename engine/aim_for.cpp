/*
 * Runs the engine test: each frame draws the loading picture, two logos and count + 1 sprites at
 * alpha 0, then the per-frame service. AimFor raises the count in steps of 500 and reads
 * FramesPerSec after each count's eight frames to find the largest count that holds near the
 * target. It then splits that count into the draw layers' budgets. Below a floor, it switches the
 * game to 30 passes a second with frame skipping.
 */
#include "engine/aim_for.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/loading_stripes.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/text.h"
#include "platform/draw.h"
#include "platform/system.h"

namespace {

constexpr int kFirstCount = 500;
constexpr int kLastCount = 20000;
constexpr int kFramesPerCount = 8;

}  // namespace

// The sprites are invisible but cost what real sprites cost.
void EngineTestFrame(int count, int scale) {
  CLS3d(1);
  ResetDraw();
  DrawLoadingStripes();
  ResetDraw();
  SetSize(1.5f);
  plat::DrawImage(logo, 0.3f * float(VorScrw), 0.3f * float(VorScrh), 0);
  plat::DrawImage(BrimLogo, 0.7f * float(VorScrw), 0.7f * float(VorScrh), 0);
  SetSize(1);
  // The loop is inclusive, so count 500 draws 501 sprites, each with a fresh random turn and place
  // inside the design space.
  for (int i = 0; i <= count; ++i) {
    SetRot(float(plat::Rand(1, 360)));
    SetCol(0, 0, 0, 0);
    SetSize(float(scale), float(scale));
    const int y = plat::Rand(1, VorScrh);
    const int x = plat::Rand(1, VorScrw);
    plat::DrawImage(CommonIcons, float(x), float(y), 0);
  }
  fps(250, 0, 0);
}

int AimFor(int target, int scale) {
  DebugMode = 0;
  if (Options[OptFrameskip] == 1) target = 30;
  UseFPS = target;
  // Fixed budgets for the run. The test's own sprites go straight to plat::DrawImage, so these
  // budgets do not cap them.
  DrawMax[LayerMain] = 500;
  DrawMax[LayerGlow] = 500;
  DrawMax[LayerParticles] = 250;
  int best = 0;
  Debug("Starting Engine Test");
  Debug("Aiming for " + Str(target) + "," + Str(scale));

  for (int count = kFirstCount; count <= kLastCount; count += kFirstCount) {
    for (int frame = 1; frame <= kFramesPerCount; ++frame) EngineTestFrame(count, scale);
    // The first count only warms the frame-rate average up.
    if (count == kFirstCount) continue;
    // At exactly target - 2 this line and the next both fire: that count still counts as held, and
    // then the climb ends.
    if (FramesPerSec >= target - 2) best = count;
    if (FramesPerSec <= target - 2) break;
  }
  Debug("Test Complete");

  // For example, a best of 5000 gives main 2000, glow 2000 and particles 1000. If even 1000 fails,
  // best stays 0.
  DrawMax[LayerMain] = best * 40 / 100;
  DrawMax[LayerGlow] = best * 40 / 100;
  DrawMax[LayerParticles] = best * 20 / 100;
  Debug("");
  Debug("Engine Test Results");
  Debug("");
  Debug("\tMaximum Sprites Allowed for " + Str(target) + " Frames Per Second");
  Debug("\tMain sprites : " + Str(DrawMax[LayerMain]));
  Debug("\tGlowy Sprites : " + Str(DrawMax[LayerGlow]));
  Debug("\tParticles : " + Str(DrawMax[LayerParticles]));
  Debug("");

  // A slow machine still gets usable budgets, at half the frame rate with frame skipping.
  if (DrawMax[LayerMain] < 1000) {
    // Any best under 2500 lands here, since 40 percent of it is under 1000.
    DrawMax[LayerMain] = 1000;
    UseFPS = 30;
    Options[OptFrameskip] = 1;
  }
  if (DrawMax[LayerGlow] < 500) DrawMax[LayerGlow] = 500;
  if (DrawMax[LayerParticles] < 250) DrawMax[LayerParticles] = 250;
  if (UseFPS == 30) Debug("Settings Overwritten, Set to Default Lower Limits at 30fps.");
  Debug("");
  DebugMode = 0;
  return 0;
}
