// Loading the shared assets after every opening of the display, with the loading picture and the
// jingle on the very first one.
#include "engine/shared_assets.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/loading_stripes.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/game_identity.h"
#include "engine/text.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"
#include "results/results_file.h"

namespace {

// Face of font slots 10 and up, and of the Fontb entries whose index divided by ten is 2.
const std::string kDisplayFace = "Acknowledge TT QVM";

// Images and fonts belong to the display, so each reload lets go of the previous ones.
void ReplaceImage(int& handle, int fresh) {
  // A zero handle means nothing is loaded yet, so the first loading frees nothing; the font and
  // sound versions below follow the same rule.
  if (handle) plat::FreeImage(handle);
  handle = fresh;
}
void ReplaceFont(int& handle, int fresh) {
  if (handle) plat::FreeImageFont(handle);
  handle = fresh;
}
void ReplaceSound(int& handle, int fresh) {
  if (handle) plat::FreeSound(handle);
  handle = fresh;
}

// Slots 5-7 take the second face and slots 10 and up the display face; every other slot, 8 and 9
// included, takes the main face.
const std::string& SlotFace(int slot) {
  if (slot >= 10) return kDisplayFace;
  if (slot >= 5 && slot <= 7) return SubFont;
  return MainFont;
}
const std::string& FontbFace(int index) {
  // The tens digit of the index picks the face: index 13 gives 13 / 10 = 1, the second face, so an
  // index must stay below FontFaces * 10.
  static const std::string* const kFaces[FontFaces] = {&MainFont, &SubFont, &kDisplayFace};
  return *kFaces[index / 10];
}

void LoadFonts() {
  Debug("\tDefault Fonts");
  for (int slot = 1; slot <= LastFontSlot; ++slot)
    ReplaceFont(Font[slot], plat::LoadImageFont(SlotFace(slot) + ".ttf", FontSlotSize(slot, MyScrw), plat::kFontSmooth));
  for (int face = 1; face <= FontFaces; ++face)
    for (int size = 0; size < FontSizes; ++size) {
      const int index = FontbIndex(face, size);
      ReplaceFont(Fontb[index], plat::LoadImageFont(FontbFace(index) + ".ttf", FontbSize(index, MyScrw), plat::kFontSmooth));
    }
}

void ShowLoadingPicture() {
  CLS3d(1);
  ResetDraw();
  DrawLoadingStripes();
  ResetDraw();
  SetSize(1.5f);
  // Positions scale with the screen height: at VorScrh 600 the first logo sits at (240, 180) and
  // the second 240 in from the right edge at 420.
  plat::DrawImage(logo, 0.4f * float(VorScrh), 0.3f * float(VorScrh), 0);
  plat::DrawImage(BrimLogo, float(VorScrw) - 0.4f * float(VorScrh), 0.7f * float(VorScrh), 0);
  SetSize(1);

  Channel[ChannelJingle] = plat::CueSound(BadgeGet);
  // Only a non-zero channel is given the effect volume and resumed; with 0 these steps are
  // skipped.
  if (const int channel = Channel[ChannelJingle]) {
    plat::SetChannelVolume(channel, SettingVolume(OptSound));
    plat::ResumeChannel(channel);
  }
  // Kept, so a window that appears after this one present still shows it.
  plat::KeepFrame();
  plat::Present(-1);
}

void LoadSoundEffects() {
  Debug("");
  Debug("Loading Sound effects");
  for (int n = 1; n <= LastSound; ++n) {
    // Three-digit names: n 7 gives "0007" cut to "007.wav", and n 123 gives "000123" cut to
    // "123.wav".
    const std::string name = RightPart("000" + Str(n), 3) + ".wav";
    // A missing file is skipped before ReplaceSound, so that slot keeps whatever an earlier
    // loading put there.
    if (plat::FileType(name) == 0) continue;
    Debug("\tSFX(" + Str(n) + ")");
    ReplaceSound(sfx[n], plat::LoadSound(name, 0));
  }
  Debug("Sounds loaded");
  Debug("");
}

}  // namespace

int LoadCommon() {
  // Taken before FirstRun is set below, so the scores are read on the first loading only.
  const bool firstLoading = FirstRun == 0;
  plat::AutoMidHandle(true);
  Debug("");
  Debug("Loading : Common Objects");
  Debug("");
  Debug("Switching to Default Folder");
  Debug("");
  // Fonts, icons, logos and the jingle come from the common folder; the badges and sound effects
  // further down come from the game folder.
  EnterCommonFolder();

  LoadFonts();

  Debug("\tDefault Icons");
  ReplaceImage(CommonIconsF, plat::LoadAnimImage("icons.png", 16, 16, 0, 64, plat::kImageMasked | plat::kImageFiltered));
  ReplaceImage(CommonIcons, plat::LoadAnimImage("icons.png", 16, 16, 0, 64, plat::kImageMasked));

  Debug("\tLogos");
  ReplaceImage(logo, plat::LoadImage("logo.png", plat::kImageMasked | plat::kImageFiltered));
  ReplaceImage(BrimLogo, plat::LoadImage("Brimquay.png", plat::kImageMasked | plat::kImageFiltered));

  Debug("\tBadgeGet");
  ReplaceSound(BadgeGet, plat::LoadSound("badgeget.wav", 0));

  // The loading picture needs the logos and the jingle loaded just above.
  if (FirstRun == 0) {
    ShowLoadingPicture();
    FirstRun = 1;
  }

  Debug("");
  Debug("Switching to Game Folder");
  BackToGameFolder();

  ReplaceImage(BadgeIcons, plat::LoadAnimImage("badges.png", 64, 64, 0, 16, plat::kImageMasked | plat::kImageFiltered));

  LoadSoundEffects();
  // Later loadings (Apply) keep the history in memory: a game whose save failed is not lost to them.
  if (firstLoading) LoadScores();
  return 0;
}
