#include "game/game_assets.h"

#include <string>

#include "engine/aim_for.h"
#include "platform/audio.h"
#include "platform/draw.h"

namespace {

constexpr int kMaskedFiltered = plat::kImageMasked | plat::kImageFiltered;

void LoadStrip(int& handle, const std::string& file, int cellWidth, int cellHeight, int frames, int flags) {
  if (handle) plat::FreeImage(handle);
  handle = plat::LoadAnimImage(file, cellWidth, cellHeight, 0, frames, flags);
}

}  // namespace

int LoadGame() {
  AimFor(60, 2);
  LoadStrip(TrainF, "train.png", 16, 32, 32, kMaskedFiltered);
  // The bridge and the coins keep crisp pixels when drawn enlarged.
  LoadStrip(gfx, "bg.png", 16, 16, 256, plat::kImageMasked);
  LoadStrip(bush, "bush.png", 64, 64, 4, kMaskedFiltered);
  // Music still sounding from the previous sound plays on to its end.
  if (Muzak) plat::FreeSound(Muzak);
  Muzak = plat::LoadSound("Train.ogg", 0);
  return 0;
}
