#include "engine/closing.h"

#include "engine/debug_log.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/shared_assets.h"
#include "engine/game_identity.h"
#include "menus/controls.h"
#include "menus/settings_writer.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "results/results_file.h"

namespace {

void TextIn(int slot, int x, int y, const char* text) {
  SetFontSlot(slot);
  Text(x, y, text, AlignStart, AlignStart);
}

void DrawThankYou() {
  plat::Cls();
  SetCol(0, 0, 80, 1);
  plat::DrawRect(0, 0, 640, 480);
  EnterCommonFolder();
  Blend(BlendAlpha);
  SetCol(255, 255, 255, 1);
  // This window draws in its own pixels, so the logos are placed by their corners.
  plat::AutoMidHandle(false);
  logo = plat::LoadImage("logo.png", plat::kImageMasked | plat::kImageFiltered);
  BrimLogo = plat::LoadImage("Brimquay.png", plat::kImageMasked | plat::kImageFiltered);
  if (logo) plat::SetImageHandle(logo, 0, 0);
  if (BrimLogo) plat::SetImageHandle(BrimLogo, 0, 0);
  SetSize(0.5);
  plat::DrawImage(logo, 0, 0, 0);
  plat::DrawImage(BrimLogo, 384, 224, 0);
  SetSize(1);

  SetCol(0, 0, 0, 0.8f);
  TextIn(6, 2, 222, "Thanks for Playing");
  TextIn(7, 52, 276, "Send Feedback!");
  SetCol(255, 255, 255, 1);
  TextIn(6, 0, 220, "Thanks for Playing");
  TextIn(7, 50, 274, "Send Feedback!");

  SetCol(180, 255, 255, 1);
  TextIn(8, 320, 4, "This Game is Free");
  TextIn(9, 270, 44, "I do not ask for money.");
  TextIn(9, 270, 64, "I create these games for fun.");
  TextIn(9, 270, 84, "All I ask is that players send some feedback.");
  TextIn(9, 270, 104, "A comment, an email, a vote.");
  TextIn(9, 270, 134, "Do the right thing.");
  TextIn(9, 270, 164, "Support Homebrew games by");
  TextIn(9, 270, 184, "saying thanks to their developers.");
  // Kept, so the window can be shown again when X asks for it.
  plat::KeepFrame();
  plat::Present(-1);
}

// Polls without drawing; between polls it sleeps on the window's events for up to a millisecond,
// so it reacts at once and leaves the processor alone.
void WaitForThePlayer() {
  for (;;) {
    if (GetKey() > 0) return;
    if (plat::MouseDown(1) || plat::MouseDown(2)) return;
    if (AltF4Held()) return;
    if (plat::QuitRequested()) return;
    plat::WaitEvents(1);
  }
}

}  // namespace

bool AltF4Held() {
  return plat::KeyDown(plat::KeyF4) && (plat::KeyDown(plat::KeyLeftAlt) || plat::KeyDown(plat::KeyRightAlt));
}

void Finish() {
  plat::ShowPointer();
  SaveIni();
  SaveScores();
  Debug("Closing Up");
  Debug("");
  Debug("Bye!");
  Debug("");
  Debug("Play again, soon!!");
  plat::CloseDisplay();
  // Without a window there is nothing to look at and nothing to press: close at once.
  if (plat::OpenDisplay(640, 480, 0, 60, 0)) {
    DrawThankYou();
    WaitForThePlayer();
  }
  plat::CloseDisplay();
  if (DebugFile) plat::CloseFile(DebugFile);
  DebugFile = 0;
  plat::EndProgram(0);
}
