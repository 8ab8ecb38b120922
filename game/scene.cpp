#include "game/scene.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/sound_slots.h"
#include "game/game_assets.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "platform/audio.h"
#include "platform/draw.h"

void SceneSetUp() {
  smoke.clear();
  PlantBushes(BushCount(DrawMax[LayerMain]));
  tx = VorScrw / 2;
  scrx = 0;
  wavephase = 0;
  hop = 0;
  sway = 0;
}

// Alpha, scale and blend stay as the previous pass left them.
void SkyStep() {
  SetRot(-10);
  if (!DrawnFrame()) return;  // nobody would see the bands
  int brightness = 50;
  for (int f = 0; f <= VorScrh; f += 10) {
    brightness += 3;
    SetCol(20, float(brightness / 2), float(brightness));
    plat::DrawRect(-100, float(3 * f), float(VorScrw + 1800), 30);
  }
}

// Full volume whatever the settings; the game's end stops it, and the next game starts it afresh.
void MusicStep() {
  int& slot = Channel[ChannelMusic];
  if (slot != 0 && !plat::ChannelPlaying(slot)) slot = 0;
  if (slot == 0 && Muzak != 0) slot = plat::PlaySound(Muzak);
}
