/*
 * Runs the end of every screen loop's pass: score drawing, the options and pause toggles, the
 * debug overlay and pointer, mouse sampling, pacing against a 60-per-second target, presenting,
 * rate measuring and the close check. The shared state lives in the frame globals. SkipDraw flips
 * on each pass, so memory collection runs only on alternate passes.
 */
#include "engine/frame.h"

#include <string>

#include "engine/closing.h"
#include "engine/comments.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/screenshots.h"
#include "engine/shared_assets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "menus/options_panel.h"
#include "menus/pause_menu.h"
#include "menus/settings_writer.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {


constexpr int kTargetRate = 60;
constexpr int kPointerFrame = 63;

std::string LayerLine(const std::string& label, int layer) {
  // A layer outside either table reads as 0/0 rather than indexing past the end.
  const int count = ValidLayer(layer) ? DrawCount[layer] : 0;
  const int budget = ValidLayer(layer) ? DrawMax[layer] : 0;
  return label + Str(count) + "/" + Str(budget);
}

void DrawDebugOverlay() {
  SetCol(255, 255, 255, 1);
  SetSize(1.5f);
  SetFontSlot(1);
  Text(2, 2, Str(FramesPerSec));
  SetFontSlot(2);
  Text(2, 40, "Collection : " + Str(CollectedMemory));
  Text(2, 60, "Used Memory : " + Str(plat::MemoryInUse()));
  Text(2, 80, LayerLine("Drawn Images : ", LayerMain));
  Text(2, 100, LayerLine("Drawn Glow : ", LayerGlow));
  Text(2, 120, LayerLine("Drawn Particles : ", LayerParticles));
  Text(2, 150, "Hit F12 to remove this");
  SetSize(1.5f);
}

// Straight through the platform: the pointer ignores budgets and skipped frames.
void DrawPointer() {
  plat::DrawImage(CommonIconsF, plat::VirtualMouseX() + 12, plat::VirtualMouseY() + 12, kPointerFrame);
}

void SampleMouse() {
  // wx and wy take the old values before mx and my are overwritten, so a screen can compare this
  // pass's mouse with the last one.
  wx = mx;
  wy = my;
  mx = int(plat::VirtualMouseX());
  my = int(plat::VirtualMouseY());
  mh1 = plat::MouseHit(1);
  mh2 = plat::MouseHit(2);
}

// Ends 2 ms short of a full frame, so the first reading 15 ms after the last frame ends it; a late
// pass still gives the processor up once.
void WaitOutFrame() {
  const double until = double(LastFrame) - 2 + 1000.0 / kTargetRate;
  do plat::Delay(1);
  while (double(MMillisecs()) < until);
}

void MeasureFrameRate() {
  Frametook = MMillisecs() - LastFrame;
  // A clock that stood still (or stepped back) says nothing about the rate.
  if (Frametook > 0) frameavg = (1000 / Frametook + 2 * frameavg) / 3;
  FramesPerSec = frameavg;
  LastFrame = MMillisecs();
}

bool ClosingAsked() {
  return AltF4Held() || plat::QuitRequested();
}

}  // namespace

int fps(int, int, int showPointer) {
  int answer = PauseNone;
  DrawScores();
  if (plat::KeyHit(plat::KeyTab) != 0) {
    OptionScreen = 1 - OptionScreen;
    SaveIni();
  }
  // Runs only when SkipDraw is 1, which is every other pass, since SkipDraw flips at the end of
  // each one.
  if (SkipDraw == 1) CollectedMemory = plat::CollectMemory();
  if (DrawnFrame()) {
    if (plat::KeyHit(plat::KeyF11) != 0) SaveScreenshot();
    if (plat::KeyDown(plat::KeyEscape) && InGame == 1) {
      // InGame is 2 while the pause menu runs and goes back to 1 afterwards, whatever the menu
      // answers.
      InGame = 2;
      answer = PauseMe();
      InGame = 1;
    }
  }
  Option();
  ResetDraw();
  SetSize(1.5f);
  SetFontSlot(1);
  if (plat::KeyHit(plat::KeyF12) != 0) DebugMode = 1 - DebugMode;
  if (DebugMode == 1) DrawDebugOverlay();
  if (showPointer == 1 || OptionScreen == 1) DrawPointer();
  SampleMouse();
  WaitOutFrame();
  DrawComments();
  if (DrawnFrame()) plat::Present(0);
  MeasureFrameRate();
  SkipDraw = 1 - SkipDraw;
  if (ClosingAsked()) Finish();
  return answer;
}
