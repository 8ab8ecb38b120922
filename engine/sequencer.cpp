/*
 * Loads drum sounds and plays them from text patterns, one step every MTempo calls of
 * TheBeatGoesOn. Each drum is struck on the shared sequencer channel slot.
 */
#include "engine/sequencer.h"

#include "engine/debug_log.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/game_identity.h"
#include "engine/text.h"
#include "platform/audio.h"
#include "platform/system.h"

int LoadInstruments() {
  Debug("");
  Debug("Loading Instruments");
  const bool entered = EnterFolderBeside("Instruments/");
  Debug("\tDrums..");
  // When the Instruments folder cannot be entered, nothing loads, yet the return to the game
  // folder still runs.
  for (int i = 1; entered && i <= DrumSounds; ++i) {
    const std::string name = "d" + Str(i) + ".wav";
    if (plat::FileType(name) == 0) continue;
    // The old sound is freed before it is replaced, and a missing file leaves the old sound in
    // place.
    if (MDrum[i]) plat::FreeSound(MDrum[i]);
    MDrum[i] = plat::LoadSound(name, 0);
  }
  BackToGameFolder();
  Debug("");
  Debug("");
  return 0;
}

int PlayTune() {
  MBeat[1] = "1   2   1   2   1   2   1   2   ";
  MBeat[2] = "  4       4       4       4     ";
  MBeat[3] = "      3       3       3       3 ";
  MBeat[4] = "5               5               ";
  MBeatOn[1] = 1;
  MTunePlay = 1;
  // Starting at -1 lets the first step's increment land on position 0.
  for (int t = 1; t <= 4; ++t) MBeatAt[t] = -1;
  return 0;
}

int TheBeatGoesOn() {
  if (MTunePlay == 1) {
    ++MTick;
    // With MTempo 6, steps fall on ticks 1, 7, 13 and so on.
    if (MTick == MNextBeat) {
      MNextBeat += MTempo;
      for (int t = 1; t <= 4; ++t) {
        if (++MBeatAt[t] >= MBeatbar * 4) {
          MBeatAt[t] = 0;
          for (int other = 2; other <= 4; ++other) MBeatOn[other] = plat::Rand(0, 1);
        }
        if (MBeatOn[t] != 1) continue;
        // Mid counts from 1, hence the +1; only the digits 1..6 strike a drum.
        const int drum = ParseInt(Mid(MBeat[t], MBeatAt[t] + 1, 1));
        if (drum >= 1 && drum <= 6) PlayInst(SequencerSlot, MDrum[drum]);
      }
    }
  }
  if (MTunePlay == 0) {
    MNextBeat = 1;
    MTick = 0;
  }
  return 0;
}

int PlayInst(int slot, int sound) {
  if (slot < 0 || slot >= int(Channel.size())) return 0;
  if (Channel[slot] && plat::ChannelPlaying(Channel[slot])) plat::StopChannel(Channel[slot]);
  Channel[slot] = plat::CueSound(sound);
  if (Channel[slot]) {
    plat::SetChannelVolume(Channel[slot], SettingVolume(OptMusic));
    plat::ResumeChannel(Channel[slot]);
  }
  return 0;
}
