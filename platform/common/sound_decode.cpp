/*
 * Decodes a WAV or Ogg Vorbis file into interleaved signed 16-bit samples, with their channel
 * count and rate. The decoder is chosen by the file's first four bytes. WAV data goes through
 * SDL's converter to native 16-bit, keeping the channels and rate, while Vorbis data is read chunk
 * by chunk as little-endian 16-bit. Each decoder succeeds only when the channel count and rate
 * come out positive.
 */
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

#include "platform/common/decode.h"

namespace plat::common {

namespace {

bool LoadWav(const std::string& file, Pcm& out) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return false;
  SDL_AudioCVT cvt;
  // SDL returns 0 when no conversion is needed, 1 when it is, and a negative value on error.
  const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                      spec.channels, spec.freq);
  if (built < 0) {
    SDL_FreeWAV(buffer);
    return false;
  }
  // SDL_ConvertAudio works in place and may need len_mult times the input, so the copy is made
  // large enough before the WAV buffer is freed.
  std::vector<std::uint8_t> work(std::size_t(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = int(length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) return false;
  // Without conversion the byte count is the original length; with it, len_cvt tells how much came
  // out, so 1000 bytes of 8-bit audio become 2000.
  const std::size_t bytes = built > 0 ? std::size_t(cvt.len_cvt) : length;
  out.channels = spec.channels;
  out.rate = spec.freq;
  // An odd trailing byte is dropped.
  out.samples.resize(bytes / 2);
  std::memcpy(out.samples.data(), work.data(), out.samples.size() * 2);
  return out.channels > 0 && out.rate > 0;
}

bool LoadVorbis(const std::string& file, Pcm& out) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  if (!info) {
    ov_clear(&vf);
    return false;
  }
  out.channels = info->channels;
  out.rate = int(info->rate);
  out.samples.clear();
  char chunk[16384];
  int section = 0;
  for (;;) {
    // Requests little-endian, 2-byte, signed samples.
    const long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
    // A hole marks a gap in the stream; reading carries on after it.
    if (got == OV_HOLE) continue;
    // 0 is the end of the file and a negative value is an error; either stops the loop and keeps
    // what was read.
    if (got <= 0) break;
    const std::size_t old = out.samples.size();
    out.samples.resize(old + std::size_t(got) / 2);
    std::memcpy(out.samples.data() + old, chunk, std::size_t(got / 2) * 2);
  }
  ov_clear(&vf);
  return out.channels > 0 && out.rate > 0;
}

}  // namespace

bool LoadSoundFile(const std::string& file, Pcm& out) {
  char magic[4] = {};
  std::FILE* fp = std::fopen(file.c_str(), "rb");
  if (!fp) return false;
  const std::size_t got = std::fread(magic, 1, 4, fp);
  std::fclose(fp);
  // Files shorter than four bytes cannot be identified.
  if (got != 4) return false;
  if (std::memcmp(magic, "RIFF", 4) == 0) return LoadWav(file, out);
  if (std::memcmp(magic, "OggS", 4) == 0) return LoadVorbis(file, out);
  return false;
}

}  // namespace plat::common
