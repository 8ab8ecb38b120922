/*
 * Runs the sliding options panel once per pass. Option() reads the mouse hits into mh1 and mh2 and
 * steps optin towards open or hidden, as OptionScreen asks. While any of the panel shows, it draws
 * the graphics settings with Apply, then each player's bindings, then audio and joysticks. Every
 * position is offset by optin, so the panel slides as one. A control that acts on a click clears
 * mh1, so later controls in the same pass ignore that click.
 */
#include "menus/options_panel.h"

#include <algorithm>
#include <string>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/game_tables.h"
#include "menus/control_slots.h"
#include "menus/option_widgets.h"
#include "menus/settings_writer.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "platform/key_codes.h"

namespace {

constexpr int kHidden = -300;
constexpr int kStep = 32;
constexpr int kMostPlayers = 4;  // the bindings' layout holds four


// From hidden, nine steps of 32 reach -12 and a tenth reaches 20, the open offset; ten steps down
// from 20 land exactly on -300 again.
void SlideTowardsWish() {
  if (OptionScreen == 1 && optin < 0) optin += kStep;
  if (OptionScreen == 0 && optin > kHidden) optin -= kStep;
}

void DrawBackground() {
  ResetDraw();
  SetFontSlot(2);
  Blend(BlendShade);
  SetCol(40, 40, 40, 0.8f);
  // The shade is optin + 300 tall: 320 pixels when open, none when hidden, with a 2-pixel line
  // along its lower edge.
  plat::DrawRect(0, 0, float(VorScrw), float(optin + 300));
  Blend(BlendAlpha);
  SetCol(80, 80, 80, 0.4f);
  plat::DrawRect(0, 0, float(VorScrw), float(optin + 298));
  SetCol(180, 255, 180, 1);
  plat::DrawRect(0, float(optin + 298), float(VorScrw), 2);
}

// A key of the pair counts once however often it was hit; the second is asked only without the first.
bool EitherKeyHit(int first, int second) { return plat::KeyHit(first) != 0 || plat::KeyHit(second) != 0; }

void UseListedSize() {
  Options[OptWidth] = ResolutionW[std::size_t(Options[OptResIndex])];
  Options[OptHeight] = ResolutionH[std::size_t(Options[OptResIndex])];
}

// Steps through the listed sizes and wraps at both ends; an empty list leaves the size alone.
void StepResolution(bool buttonHovered) {
  // Acts only while the resolution button is hovered or the pointer is within the 200 by 70 area
  // at its corner.
  if (!buttonHovered && Mousein(20, optin + 70, 200, 70) == 0) return;
  if (EitherKeyHit(plat::KeyArrowRight, plat::KeyArrowUp) || mh1 != 0) {
    if (MostResses > 0) {
      ++Options[OptResIndex];
      // Wraps forward: with five sizes, index 5 becomes 6 and then 1; the second test also brings
      // an index below 1 from the settings back in range.
      if (Options[OptResIndex] > MostResses || Options[OptResIndex] < 1) Options[OptResIndex] = 1;
      UseListedSize();
    }
  }
  if (EitherKeyHit(plat::KeyArrowLeft, plat::KeyArrowDown) || mh2 != 0) {
    if (MostResses > 0) {
      --Options[OptResIndex];
      // Wraps back: index 1 becomes 0 and then MostResses.
      if (Options[OptResIndex] < 1 || Options[OptResIndex] > MostResses) Options[OptResIndex] = MostResses;
      UseListedSize();
    }
  }
}

void DrawSizeTexts() {
  SetSize(1);
  SetCol(80, 255, 80);
  Text(20, optin + 108, Str(Options[OptWidth]) + "x" + Str(Options[OptHeight]));
  const int height = Options[OptHeight];
  // Judged by height alone: 768 reads Small, 900 or 960 Native, 1080 Bigger.
  if (height < 900) {
    SetCol(255, 180, 80, 1);
    Text(80, optin + 128, "Small (Bit blurry)");
  } else if (height <= 960) {
    SetCol(255, 255, 80, 1);
    Text(80, optin + 128, "Native (Crisp, Clear)");
  } else {
    SetCol(180, 255, 80, 1);
    Text(80, optin + 128, "Bigger! (High-Definition!)");
  }
}

// Closes the panel, saves the settings and sets the display up again, whose engine test runs
// further passes (and this panel) before it returns.
void ApplyButton() {
  SetSize(1);
  const int w = plat::TextWidth("Apply") + 4, h = plat::TextHeight("Apply") + 4;
  if (Mousein(18, optin + 258, w, h) != 0) {
    SetCol(0, 120, 0, 0.5f);
    plat::DrawRect(18, float(optin + 258), float(w), float(h));
    // The click is cleared and the panel told to close before ChangeRes, so the passes it runs
    // inside see no click and slide the panel shut.
    if (mh1 != 0) {
      mh1 = 0;
      OptionScreen = 0;
      SaveIni();
      ChangeRes();
      SetFontSlot(2);  // the new display has its own fonts
    }
  }
  SetCol(80, 255, 80, 1);
  Text(20, optin + 260, "Apply");
}

void GraphicsColumn() {
  SetCol(80, 255, 80, 1);
  Text(20, optin + 4, "Graphics");
  OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen");
  // With one label the button's click always leaves OptWidescreen at 0, since (value + 1) % 1 is
  // 0; its hover result only lets StepResolution act.
  StepResolution(OptionButton(OptWidescreen, 20, 70, 11, "Resolution") != 0);
  DrawSizeTexts();
  SetCol(80, 255, 80, 1);
  OptionButton(OptFrameskip, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System");
  ApplyButton();
}

// Directions like the arrow keys, buttons as a diamond: top yellow, left blue, right red, bottom green.
void PlayerBindings(int player, int bx, int by) {
  struct Place {
    int slot, dx, dy, r, g, b;
  };
  static const Place places[] = {
      {SlotUp, 50, 0, 80, 255, 80},        {SlotLeft, 0, 50, 80, 255, 80},
      {SlotRight, 100, 50, 80, 255, 80},   {SlotDown, 50, 50, 80, 255, 80},
      {SlotButton4, 190, 0, 255, 255, 80}, {SlotButton3, 155, 30, 80, 80, 255},
      {SlotButton2, 225, 30, 255, 80, 80}, {SlotButton1, 190, 60, 80, 255, 80},
  };
  for (const Place& p : places) {
    SetCol(float(p.r), float(p.g), float(p.b));
    // Each player owns 20 entries of KeyV, so player 3's entries start at 40.
    ControlButton((player - 1) * 20 + p.slot, bx + p.dx, by + p.dy);
  }
}

void ControlBindings() {
  const int players = std::min(AvailablePlayers, kMostPlayers);
  int bx = 250, by = optin + 10;
  // Players 1 and 2 stack 150 apart at x 250, and players 3 and 4 at x 650; the layout advances
  // even when the bindings are skipped because MouseInput is nonzero.
  for (int player = 1; player <= players; ++player) {
    if (MouseInput == 0) PlayerBindings(player, bx, by);
    by += 150;
    if (player == 2) {
      by = optin + 10;
      bx += 400;
    }
  }
}

// The ends are hard to hit with the pointer, so 3 becomes 0, 97 becomes 100 and 50 stays.
int Snapped(int volume) {
  if (volume < 6) return 0;
  if (volume > 94) return 100;
  return volume;
}

void JoystickSwitches(int x) {
  // Stick is read from index 1, so at most its size less one names are listed; stick 3 sits at
  // optin + 260.
  const int sticks = std::min(StickCount, int(Stick.size()) - 1);
  for (int n = 1; n <= sticks; ++n) {
    const int y = optin + 230 + 15 * (n - 1);
    if (plat::JoyButtonDown(0, n - 1)) SetCol(255, 255, 80, 1);
    else SetCol(80, 255, 80, 1);
    if (StickOn[std::size_t(n)] == 0) plat::SetAlpha(0.2f);
    const std::string& name = Stick[std::size_t(n)];
    if (Mousein(x, y, plat::TextWidth(name), 14) != 0 && mh1 != 0) {
      mh1 = 0;
      StickOn[std::size_t(n)] = 1 - StickOn[std::size_t(n)];
    }
    Text(x, y, name);
  }
}

void AudioColumn() {
  // Unlike OptionButton, the sliders below are given y with optin already added.
  const int x = VorScrw - 280;
  OptionButton(OptAudioDriver, x, 20, 24, "AUDIO");
  SetSize(1);
  SetCol(255, 180, 180, 1);
  // A new driver is chosen at start-up only.
  Text(x, optin + 50, "Changes require a Restart");
  Options[OptMaster] = Snapped(OptionSlider(Options[OptMaster], x, optin + 70, "Master Volume"));
  Options[OptSound] = Snapped(OptionSlider(Options[OptSound], x, optin + 120, "Sounds"));
  Options[OptMusic] = Snapped(OptionSlider(Options[OptMusic], x, optin + 170, "Music"));
  JoystickSwitches(x);
}

}  // namespace

int Option() {
  mh1 = plat::MouseHit(1);
  mh2 = plat::MouseHit(2);
  SlideTowardsWish();
  if (optin <= kHidden) return 0;

  DrawBackground();
  // The panel's icons are drawn whatever the screen beneath used of the budgets.
  DrawCount[LayerMain] = 0;
  DrawCount[LayerGlow] = 0;
  GraphicsColumn();
  ControlBindings();
  AudioColumn();
  return 0;
}
