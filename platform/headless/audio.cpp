/*
 * Fakes the audio API for the headless back-end on the shared machine state. Sounds are decoded
 * only to learn their length, and channels are plain records whose playing status is worked out
 * from the virtual clock. A channel has to be cued with a sound and then resumed to start. It
 * plays until its cued length, divided by its rate, has passed since the resume. Stopping is
 * final: a stopped channel can no longer be cued or resumed.
 */
#include <algorithm>
#include <cctype>

#include "platform/audio.h"
#include "platform/headless/state.h"

namespace plat {

using headless::M;

namespace {
// Driver names match without regard to case.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper((unsigned char)x) == std::toupper((unsigned char)y);
         });
}
headless::ChannelState* FindChannel(int channel) {
  auto it = M().channels.find(channel);
  return it == M().channels.end() ? nullptr : &it->second;
}
}  // namespace

std::vector<std::string> AudioDrivers() { return M().drivers; }

bool AudioDriverExists(const std::string& name) {
  return std::any_of(M().drivers.begin(), M().drivers.end(), [&](const std::string& d) { return SameName(d, name); });
}

bool SetAudioDriver(const std::string& name) {
  if (!AudioDriverExists(name)) return false;
  M().driver = name;
  return true;
}

bool EnableOpenALAudio() {
  if (!M().openALAvailable) return false;
  // Added only once, however often this is called.
  if (!AudioDriverExists("OpenAL Default Device")) M().drivers.push_back("OpenAL Default Device");
  return true;
}

std::string CurrentAudioDriver() { return M().driver; }

int LoadSound(const std::string& file, int) {
  common::Pcm pcm;
  if (!common::LoadSoundFile(file, pcm)) return 0;
  const int handle = headless::NewHandle();
  M().soundLengths[handle] = pcm.LengthMs();
  return handle;
}

// Channels already cued with this sound keep the length stored in cuedLengths.
void FreeSound(int sound) { M().soundLengths.erase(sound); }

int SoundLength(int sound) {
  auto it = M().soundLengths.find(sound);
  return it == M().soundLengths.end() ? 0 : it->second;
}

int AllocChannel() {
  const int handle = headless::NewHandle();
  // A new channel is paused, not stopped, and has no sound.
  M().channels[handle] = headless::ChannelState{};
  return handle;
}

int CueSound(int sound, int channel) {
  if (!M().soundLengths.count(sound)) return 0;
  // 0 asks for a newly allocated channel.
  if (channel == 0) channel = AllocChannel();
  headless::ChannelState* c = FindChannel(channel);
  if (!c || c->stopped) return 0;
  c->sound = sound;
  // The length is stored at cue time, so freeing the sound later does not end playback.
  M().cuedLengths[channel] = SoundLength(sound);
  c->paused = true;
  // Re-cueing a channel pauses it and clears its start time.
  c->startedAt = -1;
  return channel;
}

int PlaySound(int sound) {
  const int channel = CueSound(sound, 0);
  if (channel) ResumeChannel(channel);
  return channel;
}

void ResumeChannel(int channel) {
  headless::ChannelState* c = FindChannel(channel);
  // Resuming a channel that is already running does not restart its clock.
  if (!c || c->stopped || c->sound == 0 || !c->paused) return;
  c->paused = false;
  c->startedAt = headless::NowMs();
}

void StopChannel(int channel) {
  headless::ChannelState* c = FindChannel(channel);
  if (c) c->stopped = true;
}

bool ChannelPlaying(int channel) {
  const headless::ChannelState* c = FindChannel(channel);
  if (!c || c->stopped || c->paused || c->startedAt < 0) return false;
  const float rate = c->rate > 0 ? c->rate : 1;
  // A 1000 ms sound at rate 2 plays for 500 ms; a rate of zero or below counts as 1.
  return headless::NowMs() - c->startedAt < int(M().cuedLengths[channel] / rate);
}

void SetChannelVolume(int channel, float volume) {
  // These setters ignore unknown channels and store values without clamping.
  if (headless::ChannelState* c = FindChannel(channel)) c->volume = volume;
}
void SetChannelPan(int channel, float pan) {
  if (headless::ChannelState* c = FindChannel(channel)) c->pan = pan;
}
void SetChannelRate(int channel, float rate) {
  if (headless::ChannelState* c = FindChannel(channel)) c->rate = rate;
}

}  // namespace plat

namespace plat::headless {
void SetOpenALAvailable(bool available) { M().openALAvailable = available; }
const ChannelState* ChannelInfo(int channel) {
  auto it = M().channels.find(channel);
  return it == M().channels.end() ? nullptr : &it->second;
}
// StopChannel leaves its record in place, so stopped channels still count.
int ChannelsAllocated() { return int(M().channels.size()); }
}  // namespace plat::headless
