#include "menus/pause_menu.h"

#include <cmath>
#include <numbers>

#include "engine/aim_for.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/game_identity.h"
#include "engine/utilities.h"
#include "menus/control_slots.h"
#include "menus/controls.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {

constexpr int kPlayers = 4;
constexpr int kScatterSeed = 37171650;
constexpr int kUnderPanel = 140, kTitles = 180;
constexpr int kMenuFont = 7;

// Draws nothing: the screen keeps the last presented frame while the poll waits on events.
void WaitForEscapeUp() {
  while (plat::KeyDown(plat::KeyEscape)) plat::WaitEvents(1);
}

bool AnyPlayerHolds(int slot) {
  for (int player = 1; player <= kPlayers; ++player)
    if (PlayKey(slot, player) != 0) return true;
  return false;
}

struct MenuInputs {
  bool up, down, confirm;
};

MenuInputs HeldInputs() {
  MenuInputs in;
  in.up = AnyPlayerHolds(SlotUp) || plat::KeyDown(plat::KeyArrowUp);
  in.down = AnyPlayerHolds(SlotDown) || plat::KeyDown(plat::KeyArrowDown);
  in.confirm = AnyPlayerHolds(SlotButton1) || AnyPlayerHolds(SlotButton2) || plat::KeyDown(plat::KeySpace);
  return in;
}

float SineOfDegrees(float degrees) { return float(std::sin(double(degrees) * std::numbers::pi / 180.0)); }

// Both factors swing between 1 and 2 at different rates, so the picture breathes unevenly.
void Pulse(float phase) { SetSize(1.5f + 0.5f * SineOfDegrees(phase), 1.5f + 0.5f * SineOfDegrees(1.3f * phase)); }

// The game's title in random soft colours at random places, each turned 2 degrees more than the last.
void ScatterTitles(int first, int last, float angle) {
  for (int n = first; n <= last; ++n) {
    SetRot(angle + 2.f * float(n));
    const int blue = plat::Rand(1, 5) * 50;
    const int green = plat::Rand(1, 5) * 50;
    const int red = plat::Rand(1, 5) * 50;
    SetCol(float(red), float(green), float(blue), 0.4f);
    const int y = plat::Rand(0, VorScrh);
    const int x = plat::Rand(0, VorScrw);
    Text(x, y, GameName, AlignCentre, AlignCentre);
  }
}

void DrawPanel() {
  SetRot(0);
  SetSize(1);
  SetCol(0, 0, 0, 0.5f);
  plat::DrawRect(0.1f * float(VorScrw), 0.375f * float(VorScrh), float(VorScrw / 6), float(VorScrh / 4));
}

struct Menu {
  float angle = 0, phase = 0;
  int highlight = 0;  // 0 "Continue", 1 "Quit"
  int answer = 0;
  int latch = 1;      // moves and confirmations wait until every menu input was seen released
};

void Move(Menu& menu, const MenuInputs& in) {
  if (in.up && menu.latch == 0) {
    --menu.highlight;
    menu.latch = 1;
  }
  if (in.down && menu.latch == 0) {
    ++menu.highlight;
    menu.latch = 1;
  }
  if (!in.up && !in.down && !in.confirm) menu.latch = 0;
}

void Item(Menu& menu, const MenuInputs& in, int index, const char* text, int answer, int y) {
  SetCol(255, 255, 255, 1);
  int indent = 0;
  if (menu.highlight == index) {
    SetCol(255, 255, 0);
    indent = 20;
    if (in.confirm && menu.latch == 0) {
      menu.latch = 1;
      menu.answer = answer;
    }
  }
  Text(int(0.1f * float(VorScrw) + 10.f + float(indent)), y, text);
}

void MenuPass(Menu& menu, int frozen) {
  CLS3d(1);
  ResetDraw();
  Blend(BlendAlpha);
  menu.phase += 0.4f;
  Pulse(menu.phase);
  menu.angle += 0.1f;
  SetRot(menu.angle);
  SetFontSlot(kMenuFont);
  plat::DrawImage(frozen, float(VorScrw / 2), float(VorScrh / 2), 0);

  // The same seed on every pass keeps the titles in place; only their turn and pulse change.
  plat::SeedRnd(kScatterSeed);
  ScatterTitles(1, kUnderPanel, menu.angle);
  DrawPanel();

  const MenuInputs in = HeldInputs();
  Move(menu, in);
  const int top = int(0.375f * float(VorScrh));
  SetFontSlot(kMenuFont);
  if (menu.highlight < 0) menu.highlight = 1;
  Item(menu, in, 0, "Continue", PauseContinue, top + 60);
  Item(menu, in, 1, "Quit", PauseQuit, top + 120);
  if (menu.highlight > 1) menu.highlight = 0;

  Pulse(menu.phase);
  ScatterTitles(kUnderPanel + 1, kTitles, menu.angle);
  fps(UseFPS, 1, 1);
  if (plat::KeyDown(plat::KeyEscape)) menu.answer = menu.highlight == 1 ? PauseQuit : PauseContinue;
}

// The game ends under its banner, which must stand over the game as it was, upright and without
// the menu: the frozen pass goes back into the back buffer, one grabbed pixel to a display pixel.
void PutBackGameFrame(int frozen) {
  plat::Cls();
  ResetDraw();
  Blend(BlendSolid);
  SetSize(float(VorScrw) / float(MyScrw), float(VorScrh) / float(MyScrh));
  plat::SetImageHandle(frozen, 0, 0);
  plat::DrawImage(frozen, 0, 0, 0);
  ResetDraw();
}

}  // namespace

int PauseMe() {
  WaitForEscapeUp();
  // The pass the game has just drawn, not yet presented, one pixel to a design unit.
  const int frozen = plat::CreateImage(MyScrw, MyScrh, 1, 0);
  plat::GrabImage(frozen, 0, 0);

  Menu menu;
  while (menu.answer == 0) MenuPass(menu, frozen);

  // The game's own random numbers must not repeat the scatter's.
  plat::SeedRnd(MMillisecs());
  // The Escape that answered must not reach the game, which would open the menu again.
  WaitForEscapeUp();
  if (menu.answer == PauseQuit) PutBackGameFrame(frozen);
  plat::FreeImage(frozen);
  return menu.answer;
}
