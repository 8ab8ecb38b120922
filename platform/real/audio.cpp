// Channels. Each sounding channel borrows an OpenAL source; sources are bounded (OpenAL Soft
// offers about 256), so a channel that has finished hands its source on when none is free, and a
// channel that gets none plays silently on the clock.
#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/real/audio_state.h"

namespace plat::real::audio {

namespace {

// The pointer is invalidated when StopChannel erases the channel.
Channel* Find(int channel) {
  auto it = S().channels.find(channel);
  return it == S().channels.end() ? nullptr : &it->second;
}

// Adds the wall time since the last start, scaled by rate, to playedMs: 1000 ms played plus 500 ms
// at rate 2 gives 2000.
double ElapsedMs(const Channel& c) {
  const std::chrono::duration<double, std::milli> since = Clock::now() - c.since;
  return c.playedMs + since.count() * c.rate;
}

// Paused counts as sounding, so a paused source is never reclaimed.
bool Sounding(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// Unbinding the buffer lets it be deleted later. The channel's own buffer field is left as it is.
void Detach(Channel& c) {
  alSourceStop(c.source);
  alSourcei(c.source, AL_BUFFER, 0);
  c.source = 0;
}

void GiveBack(Channel& c) {
  const ALuint source = c.source;
  Detach(c);
  S().freeSources.push_back(source);
}

// Tries the free list first, then a new source while sourcesMade is below sourceLimit, then the
// source of an idle, uncued channel, which is marked finished so it stops reading as playing. The
// first alGetError clears stale errors. A result of 0 means the channel runs silently on the
// clock.
ALuint TakeSource() {
  State& s = S();
  if (!s.freeSources.empty()) {
    const ALuint source = s.freeSources.back();
    s.freeSources.pop_back();
    return source;
  }
  if (s.sourcesMade < s.sourceLimit) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) {
      ++s.sourcesMade;
      return source;
    }
  }
  for (auto& [handle, c] : s.channels) {
    if (!c.source || c.cued || Sounding(c.source)) continue;
    const ALuint source = c.source;
    Detach(c);
    c.finished = true;
    return source;
  }
  return 0;
}

// The source is relative with no rolloff, so only its direction counts: pan -1 is (-1,0,0) on the
// left, 0 is (0,0,-1) in front, and 1 is on the right.
void Apply(const Channel& c) {
  if (!c.source) return;
  // Pan as a point on the unit circle around the listener, from left through front to right.
  const float x = c.pan;
  alSourcei(c.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(c.source, AL_ROLLOFF_FACTOR, 0);
  alSource3f(c.source, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
  alSourcef(c.source, AL_GAIN, c.volume);
  alSourcef(c.source, AL_PITCH, c.rate);
}

// Takes its handle from the same counter as LoadSound, so channel and sound handles never
// coincide.
int NewChannel() {
  const int handle = S().nextHandle++;
  S().channels[handle] = Channel{};
  return handle;
}

}  // namespace

// Sounding or cued channels save their offset and restart their clock, so they carry on silently
// through ElapsedMs. Idle channels count as finished only if they were started. All sources and
// buffers are then deleted, and sourcesMade resets to match.
void ReleaseAlObjects() {
  State& s = S();
  for (auto& [handle, c] : s.channels) {
    if (c.source) {
      // Whatever was sounding goes on silently from where it was.
      if (c.cued || Sounding(c.source)) {
        ALfloat offset = 0;
        alGetSourcef(c.source, AL_SEC_OFFSET, &offset);
        c.playedMs = offset * 1000.0;
        c.since = Clock::now();
      } else {
        c.finished = c.started;
      }
      GiveBack(c);
    }
    c.buffer = 0;
  }
  if (!s.freeSources.empty()) alDeleteSources(ALsizei(s.freeSources.size()), s.freeSources.data());
  s.freeSources.clear();
  s.sourcesMade = 0;
  for (auto& [handle, sound] : s.sounds) {
    if (sound.buffer) alDeleteBuffers(1, &sound.buffer);
    sound.buffer = 0;
  }
  if (!s.lingering.empty()) alDeleteBuffers(ALsizei(s.lingering.size()), s.lingering.data());
  s.lingering.clear();
}

}  // namespace plat::real::audio

namespace plat {

using namespace real::audio;

int AllocChannel() { return NewChannel(); }

// Gives 0 for an unknown sound or channel; a channel of 0 makes a new one.
int CueSound(int sound, int channel) {
  auto found = S().sounds.find(sound);
  if (found == S().sounds.end()) return 0;
  const Sound snd = found->second;
  if (channel == 0) channel = NewChannel();
  Channel* c = Find(channel);
  if (!c) return 0;
  const bool audible = snd.buffer && DeviceUsable();
  if (c->source) {
    // A channel cued again keeps its source.
    const ALuint source = c->source;
    Detach(*c);
    if (audible) c->source = source;
    else S().freeSources.push_back(source);
  }
  c->buffer = snd.buffer;
  c->lengthMs = snd.lengthMs;
  c->cued = true;
  c->started = c->finished = false;
  c->playedMs = 0;
  // Sweeping after the detach lets a buffer this channel just let go of be deleted before a source
  // is taken.
  SweepLingering();
  if (audible && !c->source) c->source = TakeSource();
  if (c->source) {
    alSourcei(c->source, AL_BUFFER, ALint(snd.buffer));
    Apply(*c);
  }
  return channel;
}

int PlaySound(int sound) {
  const int channel = CueSound(sound, 0);
  ResumeChannel(channel);
  return channel;
}

// Only a cued channel starts, so a second call does nothing until the channel is cued again.
void ResumeChannel(int channel) {
  Channel* c = Find(channel);
  if (!c || !c->cued) return;
  c->cued = false;
  c->started = true;
  c->since = Clock::now();
  if (c->source) alSourcePlay(c->source);
}

// The handle is gone afterwards, and any source goes back to the free list.
void StopChannel(int channel) {
  Channel* c = Find(channel);
  if (!c) return;
  if (c->source) GiveBack(*c);
  S().channels.erase(channel);
}

// With a source, the OpenAL state decides, and paused reads as not playing. Without one, the
// virtual clock is compared with lengthMs.
bool ChannelPlaying(int channel) {
  const Channel* c = Find(channel);
  if (!c || !c->started || c->finished) return false;
  if (c->source) {
    ALint state = AL_STOPPED;
    alGetSourcei(c->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  return ElapsedMs(*c) < c->lengthMs;
}

// Negative volumes become 0; there is no upper limit.
void SetChannelVolume(int channel, float volume) {
  if (Channel* c = Find(channel)) {
    c->volume = std::max(volume, 0.0f);
    Apply(*c);
  }
}

void SetChannelPan(int channel, float pan) {
  if (Channel* c = Find(channel)) {
    c->pan = std::clamp(pan, -1.0f, 1.0f);
    Apply(*c);
  }
}

// Time played at the old rate is folded into playedMs before the rate changes, so ElapsedMs
// carries on without a jump.
void SetChannelRate(int channel, float rate) {
  Channel* c = Find(channel);
  if (!c) return;
  if (c->started) {
    c->playedMs = ElapsedMs(*c);
    c->since = Clock::now();
  }
  // OpenAL takes no pitch of 0 or below.
  c->rate = std::max(rate, 0.001f);
  Apply(*c);
}

}  // namespace plat
