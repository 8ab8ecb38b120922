// State shared by the real back-end's audio files: the driver list, the open OpenAL device, the
// loaded sounds and the channels.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace plat::real::audio {

using Clock = std::chrono::steady_clock;

struct Sound {
  ALuint buffer = 0;  // 0 when loaded for the silent driver
  int lengthMs = 0;
};

// A channel without a source plays silently on the clock, so it still ends when its sound would.
struct Channel {
  ALuint buffer = 0;
  ALuint source = 0;
  int lengthMs = 0;
  bool cued = false;      // waiting for a resume
  bool started = false;   // resumed since the last cue
  bool finished = false;  // known to have ended (its source was handed to another channel)
  float volume = 1, pan = 0, rate = 1;
  double playedMs = 0;  // position at `since`, in the sound's own milliseconds
  Clock::time_point since;
};

struct State {
  std::vector<std::string> drivers{"OpenAL", "Null"};
  bool devicesListed = false;
  std::string current = "Null";
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string deviceName;  // of the open device, as OpenAL names it
  bool openDefault = false;  // the open device is the default one
  bool active = false;       // new channels play through OpenAL
  int nextHandle = 1;
  std::map<int, Sound> sounds;
  std::map<int, Channel> channels;
  std::vector<ALuint> freeSources;
  int sourcesMade = 0;
  int sourceLimit = 0;
  std::vector<ALuint> lingering;  // buffers of freed sounds still heard on some channel
};

State& S();

// Channels: gives every source and buffer back to OpenAL; channels go on silently.
void ReleaseAlObjects();
// Deletes the buffers of freed sounds that no channel needs any more.
void SweepLingering();
// False once the device went away; then sound falls back to silence.
bool DeviceUsable();
// Before the first call into OpenAL: its libraries print nothing to the console.
void QuietAudioLibraries();

}  // namespace plat::real::audio
