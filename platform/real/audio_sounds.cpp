// Sounds: decoded by the shared loader, mixed down to mono (OpenAL positions mono buffers only, so
// pan needs them) and kept in an OpenAL buffer while an OpenAL driver is in use.
#include <algorithm>

#include "platform/audio.h"
#include "platform/common/decode.h"
#include "platform/real/audio_state.h"

namespace plat::real::audio {

namespace {

std::vector<ALshort> MixToMono(const common::Pcm& pcm) {
  const std::size_t frames = pcm.samples.size() / std::size_t(pcm.channels);
  std::vector<ALshort> mono(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    long sum = 0;
    for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[f * pcm.channels + c];
    mono[f] = ALshort(sum / pcm.channels);
  }
  return mono;
}

ALuint MakeBuffer(const common::Pcm& pcm) {
  if (!DeviceUsable()) return 0;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const std::vector<ALshort> mono = MixToMono(pcm);
  alBufferData(buffer, AL_FORMAT_MONO16, mono.data(), ALsizei(mono.size() * sizeof(ALshort)), pcm.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

// True while a cued or sounding channel holds the buffer; finished ones let go of it.
bool BufferInUse(ALuint buffer) {
  bool used = false;
  for (auto& [handle, c] : S().channels) {
    if (c.buffer != buffer) continue;
    ALint state = AL_STOPPED;
    if (c.source) alGetSourcei(c.source, AL_SOURCE_STATE, &state);
    if (c.source && (c.cued || state == AL_PLAYING || state == AL_PAUSED)) {
      used = true;
    } else {
      if (c.source) {
        alSourceStop(c.source);
        alSourcei(c.source, AL_BUFFER, 0);
      }
      c.buffer = 0;
    }
  }
  return used;
}

}  // namespace

void SweepLingering() {
  auto& lingering = S().lingering;
  std::erase_if(lingering, [](ALuint buffer) {
    if (BufferInUse(buffer)) return false;
    alDeleteBuffers(1, &buffer);
    return true;
  });
}

}  // namespace plat::real::audio

namespace plat {

using real::audio::S;

int LoadSound(const std::string& file, int) {
  common::Pcm pcm;
  if (!common::LoadSoundFile(file, pcm) || pcm.channels <= 0 || pcm.rate <= 0) return 0;
  real::audio::SweepLingering();
  const int handle = S().nextHandle++;
  S().sounds[handle] = {real::audio::MakeBuffer(pcm), pcm.LengthMs()};
  return handle;
}

void FreeSound(int sound) {
  auto it = S().sounds.find(sound);
  if (it == S().sounds.end()) return;
  // A channel still playing the sound plays it to its end; the buffer goes once nothing needs it.
  if (it->second.buffer) S().lingering.push_back(it->second.buffer);
  S().sounds.erase(it);
  real::audio::SweepLingering();
}

int SoundLength(int sound) {
  auto it = S().sounds.find(sound);
  return it == S().sounds.end() ? 0 : it->second.lengthMs;
}

}  // namespace plat
