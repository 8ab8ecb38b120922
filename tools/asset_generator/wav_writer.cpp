/*
 * Writes a sound as a 16-bit PCM WAV file: a RIFF header whose sizes follow from the sample count,
 * then each float sample clamped to -1..1, scaled by 32767 and stored little-endian.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {
// Bytes go out low byte first, as RIFF requires, whatever the host byte order.
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const std::string& path, const Sound& sound) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Two bytes per stored value, so 1000 interleaved stereo frames (2000 values) give 4000 bytes.
  const uint32_t data_bytes = static_cast<uint32_t>(sound.samples.size() * 2);
  const uint16_t block = static_cast<uint16_t>(sound.channels * 2);
  out.write("RIFF", 4);
  // 36 covers the header bytes after this field that come before the sample data.
  Put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(sound.channels));
  Put32(out, static_cast<uint32_t>(sound.rate));
  Put32(out, static_cast<uint32_t>(sound.rate) * block);
  Put16(out, block);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, data_bytes);
  for (float s : sound.samples) {
    // Clamping keeps the result within int16, so -1 maps to -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  // False if opening or any write failed.
  return static_cast<bool>(out);
}
