// Sound output: drivers, sounds loaded from WAV or Ogg Vorbis, and channels. Handles are ints,
// 0 meaning none.
#pragma once
#include <string>
#include <vector>

namespace plat {

// "OpenAL" then "Null" (silent).
std::vector<std::string> AudioDrivers();
// The test ignores case; it also knows the drivers that enabling OpenAL added.
bool AudioDriverExists(const std::string& name);
bool SetAudioDriver(const std::string& name);
// Opens the default OpenAL device and adds one driver per output device; true when usable.
bool EnableOpenALAudio();
// The driver sound goes to ("Null" until one was selected).
std::string CurrentAudioDriver();

// flags 0: plays once.
int LoadSound(const std::string& file, int flags);
void FreeSound(int sound);
// Length of a sound in milliseconds at rate 1.
int SoundLength(int sound);

int AllocChannel();
// Cues the sound paused on the channel, or on a new channel when channel is 0; returns the channel.
int CueSound(int sound, int channel = 0);
// A new channel at volume 1, centre pan, rate 1, playing.
int PlaySound(int sound);
void ResumeChannel(int channel);
// A stopped channel cannot be used again.
void StopChannel(int channel);
bool ChannelPlaying(int channel);
void SetChannelVolume(int channel, float volume);
void SetChannelPan(int channel, float pan);    // -1 left .. 1 right
void SetChannelRate(int channel, float rate);  // 1 = the sample's own rate

}  // namespace plat
