#include "engine/screenshots.h"

#include <string_view>

#include "engine/comments.h"
#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/game_identity.h"
#include "engine/text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

void SaveScreenshot() {
  Debug("");
  Debug("\tScreenshot");
  // Only into "Files/": a screenshot is never written anywhere else.
  const bool inFiles = EnterFilesFolder();
  Debug("\tGrabbing Screenshot");
  const int picture = plat::GrabPixmap(0, 0, MyScrw, MyScrh);

  // Saving at the highest compression takes a while, so say so first.
  ResetDraw();
  SetFontSlot(5);
  Text(VorScrw / 2, VorScrh / 2 - 30, "Saving Screenshot", AlignCentre, AlignCentre);
  SetFontSlot(6);
  Text(VorScrw / 2, VorScrh / 2 + 30, "Sometimes, this takes a while!", AlignCentre, AlignCentre);
  // The rest of the pass draws over the same picture.
  plat::KeepFrame();
  plat::Present(-1);

  const std::string time = plat::CurrentTime();
  const std::string date = plat::CurrentDate();
  const std::string name = SFW(GameName1 + " " + GameName2 + " (Screenshot_" + date + "_" + time + ")") + ".png";
  Debug("\tSaving Screenshot : " + name);
  const bool saved = inFiles && plat::SavePixmapPNG(picture, name, 9);
  plat::FreePixmap(picture);
  Debug("\tSaved Screenshot " + Str(saved ? 1 : 0));
  Debug("");
  BackToGameFolder();
  AddComment(saved ? "Saved Screenshot" : "Screenshot failed", 1);
}

std::string SFW(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (std::string_view("#',`.\\/:|*?\"").find(c) == std::string_view::npos) out.push_back(c);
  return out;
}
