#include "game/title_screen.h"

#include <string>

#include "engine/closing.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/aim_for.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/loading_stripes.h"
#include "engine/game_identity.h"
#include "engine/utilities.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/play_game.h"
#include "menus/options_panel.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "results/results_chart.h"

namespace {

constexpr int SlideSteps = 32;

// The bar with the credit line, the web line and the menu hint.
void DrawBarAndFooter(int s) {
  const int w = VorScrw, h = VorScrh;
  SetCol(255, 255, 255, 0.8f);
  plat::DrawRect(0, 220, float((w / 32) * s), 32);
  SetFontSlot(7);
  SetCol(0, 0, 0, 0.8f);
  Text((w / 32) * s - 8, 236, "A Game by Wendlemar", AlignEnd, AlignCentre);
  SetFontSlot(3);
  SetCol(0, 0, 0, 1);
  Text(w / 2, h - s, TitleWebLine, AlignCentre, AlignStart);
  SetCol(255, 255, 255, 1);
  Text(w / 2 - 2, h - s, TitleWebLine, AlignCentre, AlignStart);
  Text(4, 4, "Hit [Tab] for menu", AlignStart, AlignStart);
}

void DrawStartPrompt(int s) {
  SetFontSlot(7);
  SetCol(0, 0, 0, 1);
  Text(-(SlideSteps - s) * 32, 236, "Press Space To Begin", AlignStart, AlignCentre);
}

// Title words, instructions and the difficulty list; the colour of the first word carries on.
void DrawTitleAndChoices(int s) {
  const int w = VorScrw;
  const int away = SlideSteps - s;
  SetFontSlot(5);
  SetCol(255, 255, 255, 1);
  Text(w / 2 - (800 - 25 * s), 70, GameName1, AlignCentre, AlignCentre);
  SetFontSlot(6);
  Text(w / 2 + (800 - 25 * s), 140, GameName2, AlignCentre, AlignCentre);
  SetFontSlot(7);
  Text(40 - 30 * away, 300, "This game requires typing,", AlignStart, AlignStart);
  Text(40 - 26 * away, 330, "so type nice and fast.", AlignStart, AlignStart);
  Text(40 - 22 * away, 360, "The quicker you're typing,", AlignStart, AlignStart);
  Text(40 - 18 * away, 390, "the longer it lasts.", AlignStart, AlignStart);
  static const char* const kModes[] = {"Easy", "Medium", "Hard"};
  for (int mode = 1; mode <= 3; ++mode) {
    SetCol(150, 150, 150);
    SetFontSlot(7);
    if (mode == GameMode) {
      SetCol(255, 255, 255);
      SetFontSlot(6);
    }
    Text(40 - 10 * away, 480 + 30 * mode, kModes[mode - 1], AlignStart, AlignCentre);
  }
}

// Up and Down move the choice by one step a pass, however many presses came in, and wrap.
void ChooseDifficulty() {
  if (plat::KeyHit(plat::KeyArrowUp) != 0) {
    --GameMode;
    if (GameMode == 0) GameMode = 3;
  }
  if (plat::KeyHit(plat::KeyArrowDown) != 0) {
    ++GameMode;
    if (GameMode == 4) GameMode = 1;
  }
}

void StartGame(TitleState& state) {
  // Just outside the bottom-right corner of the display, so the pointer stays out of the game.
  const float px = MyScrw > 0 ? float(MyScrw + 1) * float(VorScrw) / float(MyScrw) : float(VorScrw + 1);
  const float py = MyScrh > 0 ? float(MyScrh + 1) * float(VorScrh) / float(MyScrh) : float(VorScrh + 1);
  plat::MovePointer(px, py);
  state.TitleSlide = 0;
  InGame = 1;
  PlayGame();
  InGame = 0;
  // Keys still held from the game must be released before they act on the title.
  state.EscLatch = 1;
  state.SpaceLatch = 1;
}

}  // namespace

void WaitForSplash() {
  while (MMillisecs() < SplashDeadline) plat::WaitEvents(1);
}

bool TitlePass(TitleState& state) {
  CLS3d(1);
  ResetDraw();
  DrawLoadingStripes();  // the same stripes as the loading picture; they never slide
  ResetDraw();
  if (state.TitleSlide < SlideSteps) ++state.TitleSlide;

  DrawBarAndFooter(state.TitleSlide);
  Graph(state.TitleSlide * 10, GameMode, GameLevel, GameFlags);
  if (MouseInput == 0) {
    DrawStartPrompt(state.TitleSlide);
    // Decided on the previous pass's sample; the panel must be shut or only just leaving.
    if (state.SpaceSample == 1 && state.SpaceLatch == 0 && optin < -250) StartGame(state);
  }
  state.SpaceSample = plat::KeyDown(plat::KeySpace) ? 1 : 0;
  if (state.SpaceSample == 0) state.SpaceLatch = 0;

  DrawTitleAndChoices(state.TitleSlide);
  // Read before fps, so the options panel never sees these key hits.
  ChooseDifficulty();
  fps(UseFPS, 1, 1);

  const bool escape = plat::KeyDown(plat::KeyEscape);
  if (!escape) state.EscLatch = 0;
  return state.EscLatch == 0 && escape;
}

void TitleScreen() {
  WaitForSplash();
  GameMode = 1;
  TitleState state;
  while (!TitlePass(state)) {
  }
  Finish();
}
