// WAV files for the audio tests: writing test tones, reading what OpenAL's wave writer mixed.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace wavtest {

// mkdtemp replaces the X's in place and returns null on failure; in that case /tmp itself is used.
inline std::string MakeTempDir() {
  std::string pattern = "/tmp/zibbo-real-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : "/tmp";
}

// Writes the low bytes of v, least significant first as RIFF needs: 0x1234 with 2 bytes gives 34
// then 12.
inline void Put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM file.
inline void WriteWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
  // This is the 44-byte header: the RIFF size is 36 plus the data bytes, then a 16-byte fmt chunk
  // with format 1 (PCM). The byte rate is rate*channels*2 and the block align is channels*2, both
  // for 16-bit samples.
  out.write("RIFF", 4), Put(out, 36 + bytes, 4), out.write("WAVEfmt ", 8);
  Put(out, 16, 4), Put(out, 1, 2), Put(out, channels, 2), Put(out, rate, 4);
  Put(out, rate * channels * 2, 4), Put(out, channels * 2, 2), Put(out, 16, 2);
  out.write("data", 4), Put(out, bytes, 4);
  for (std::int16_t s : samples) Put(out, std::uint16_t(s), 2);
}

// A 440 Hz tone of half full scale; with two channels the right one stays silent.
inline std::vector<std::int16_t> Tone(int ms, int rate, int channels) {
  // 100 ms at 44100 Hz gives 4410 frames.
  const int frames = rate * ms / 1000;
  std::vector<std::int16_t> samples(std::size_t(frames) * channels, 0);
  for (int f = 0; f < frames; ++f)
    samples[std::size_t(f) * channels] = std::int16_t(16000 * std::sin(2 * M_PI * 440.0 * f / rate));
  return samples;
}

struct Mix {
  int channels = 0, rate = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

// Reads 16-bit or 32-bit float PCM, as OpenAL Soft's wave writer writes it.
inline Mix ReadWav(const std::string& path) {
  Mix mix;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, &data[at], 4); return v; };
  auto u16 = [&](std::size_t at) { std::uint16_t v; std::memcpy(&v, &data[at], 2); return v; };
  int bits = 0;
  // Chunks start after the 12-byte RIFF header and are walked by their sizes. The data chunk is
  // decoded with the bits read from the fmt chunk seen before it.
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (!std::memcmp(&data[at], "fmt ", 4)) {
      // Within the fmt body, channels sit at offset 2, the rate at 4 and the bits per sample at
      // 14.
      mix.channels = u16(body + 2), mix.rate = int(u32(body + 4)), bits = u16(body + 14);
    } else if (!std::memcmp(&data[at], "data", 4)) {
      // A data size that runs past the file is cut to the bytes that are there.
      const std::size_t end = std::min(data.size(), body + size);
      for (std::size_t p = body; p + bits / 8 <= end; p += bits / 8) {
        // 16-bit samples are scaled by 1/32768, so -32768 reads -1.
        if (bits == 16) mix.samples.push_back(std::int16_t(u16(p)) / 32768.0f);
        else if (bits == 32) { float f; std::memcpy(&f, &data[p], 4); mix.samples.push_back(f); }
      }
    }
    // Chunks are padded to an even size, so an odd size skips one more byte.
    at = body + size + (size & 1);
  }
  return mix;
}

}  // namespace wavtest
