#include "results/name_entry.h"

#include <string>

#include "engine/aim_for.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/loading_stripes.h"
#include "engine/utilities.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "results/scores.h"

namespace {

constexpr float PurpleFrom = 100;

bool ConfirmingHeld() { return plat::KeyDown(plat::KeyEscape) || plat::MouseDown(1) || plat::KeyDown(plat::KeyReturn); }

void WaitForRelease() {
  while (ConfirmingHeld()) plat::WaitEvents(5);
}

// The results file separates fields by "|" and keeps one byte a character, so neither "|" nor a
// character above 255 may enter a name.
bool Storable(int c) { return c >= 32 && c <= 255 && c != '|'; }

void EditName() {
  const int c = plat::GetChar();
  if (Storable(c)) MyName.push_back(char(c));
  if (plat::KeyHit(plat::KeyBackspace) != 0 && !MyName.empty()) MyName.pop_back();
}

void DrawName() {
  SetCol(0, 255, 0);
  SetFontSlot(6);
  Text(VorScrw / 2, VorScrh / 2 - 100, "Enter Your Name", AlignCentre, AlignCentre);
  SetFontSlot(5);
  const std::string cursor = MMillisecs() % 600 < 300 ? "_" : " ";
  // Placed by the name alone, so the name stays centred and the cursor trails it.
  Text(VorScrw / 2 - plat::TextWidth(MyName) / 2, VorScrh / 2, MyName + cursor, AlignStart, AlignCentre);
}

}  // namespace

int GetPlayerName() {
  plat::FlushKeys();
  WaitForRelease();
  bool confirmed = false;
  while (!confirmed) {
    CLS3d(1);
    DrawLoadingStripes(PurpleFrom);
    ResetDraw();
    EditName();
    DrawName();
    confirmed = plat::KeyHit(plat::KeyReturn) != 0 || plat::MouseDown(1) || plat::KeyDown(plat::KeyEscape);
    fps(UseFPS, 0, 1);
  }
  plat::SeedRnd(MMillisecs());
  WaitForRelease();
  return 0;
}
