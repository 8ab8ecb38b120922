/*
 * Effects play in turn on the Channel slots after FirstEffectSlot, and music on a channel of its
 * own, each at its setting times the master volume over 10000.
 */
#include "engine/sound.h"

#include <algorithm>

#include "engine/settings.h"
#include "engine/sound_slots.h"
#include "platform/audio.h"

float SettingVolume(int setting) {
  // Taken wide: a hand-edited "Setup.ini" may hold any number.
  const long long product = static_cast<long long>(Options[setting]) * Options[OptMaster];
  // Not clamped: Master 100 and Sound 200 give 2.0.
  return float(double(product) / 100.0 / 100.0);
}

int PlaySFX(int n, float rate, float vol, float pan) {
  if (Options[OptSound] <= 0 || n < 1 || n > LastSound || sfx[n] == 0) return 0;
  PlayOnEffectPool(sfx[n], std::clamp(vol, 0.f, 1.f), std::clamp(pan, -1.f, 1.f), std::clamp(rate, 0.25f, 4.f));
  return 0;
}

void PlayOnEffectPool(int sound, float vol, float pan, float rate) {
  // LChan starts at 20, so the first call uses slot 21; after 255 it wraps to 20.
  if (++LChan > LastEffectSlot) LChan = FirstEffectSlot;
  int& slot = Channel[LChan];
  // A stopped channel is spent; one that finished on its own can be cued again.
  if (slot && plat::ChannelPlaying(slot)) {
    plat::StopChannel(slot);
    slot = 0;
  }
  // The slot stays 0 when no channel can be had, and then only the cue is made, without volume,
  // pan, rate or resume.
  if (slot == 0) slot = plat::AllocChannel();
  plat::CueSound(sound, slot);
  if (slot) {
    plat::SetChannelVolume(slot, SettingVolume(OptSound) * vol);
    plat::SetChannelPan(slot, pan);
    plat::SetChannelRate(slot, rate);
    plat::ResumeChannel(slot);
  }
}

int PlayMusic(int sound) {
  if (Options[OptMusic] <= 0) return 0;
  if (MusicChannel) {
    plat::StopChannel(MusicChannel);
    MusicChannel = 0;
  }
  MusicChannel = plat::AllocChannel();
  plat::CueSound(sound, MusicChannel);
  plat::SetChannelVolume(MusicChannel, SettingVolume(OptMusic));
  plat::ResumeChannel(MusicChannel);
  return 0;
}
