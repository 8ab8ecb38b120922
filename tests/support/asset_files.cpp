/*
 * Writes small asset files with the standard library and the platform PNG encoder: silent 16-bit
 * mono PCM WAV files, uniform grey pictures, and the Files/ tree that the shared-asset loader
 * reads.
 */
#include "tests/support/asset_files.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/common/decode.h"
#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace {
// Writes v little-endian in the given number of bytes, so 0x1234 in 2 bytes becomes 0x34 and then
// 0x12.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xff));
}
}  // namespace

void WriteSilentWav(const fs::path& file, int ms) {
  const int rate = 8000;
  // Each sample takes two bytes, so 100 ms at 8000 Hz is 800 samples and 1600 data bytes.
  const std::uint32_t bytes = std::uint32_t(rate * ms / 1000 * 2);
  std::ofstream out(file, std::ios::binary);
  // The RIFF size counts the 36 header bytes that follow it plus the data.
  out.write("RIFF", 4), Put(out, 36 + bytes, 4), out.write("WAVEfmt ", 8);
  Put(out, 16, 4), Put(out, 1, 2), Put(out, 1, 2), Put(out, rate, 4);
  Put(out, rate * 2, 4), Put(out, 2, 2), Put(out, 16, 2);
  out.write("data", 4), Put(out, bytes, 4);
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(0);
}

void WriteBlankPng(const fs::path& file, int width, int height) {
  plat::common::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(std::size_t(width) * height * 4, 128);
  plat::common::SavePng(file.string(), picture, 1);
}

void MakeSharedAssetTree(const fs::path& root) {
  const fs::path common = root / "Files" / "Common", game = root / "Files" / "234";
  fs::create_directories(common);
  fs::create_directories(game);
  // The three faces are real fonts copied from the built runtime folder, because the font tests
  // measure text drawn with them.
  for (const char* face : {"SVBasicManual.ttf", "Blue Highway.ttf", "Acknowledge TT QVM.ttf"})
    fs::copy_file(BuiltRuntimeFolder() / "Files" / "Common" / face, common / face);
  WriteBlankPng(common / "icons.png", 128, 128);
  WriteBlankPng(common / "logo.png", 64, 32);
  WriteBlankPng(common / "Brimquay.png", 48, 48);
  WriteSilentWav(common / "badgeget.wav", 500);
  WriteBlankPng(game / "badges.png", 256, 256);
  for (int n = 1; n <= 9; ++n) WriteSilentWav(game / ("00" + std::to_string(n) + ".wav"), 100);
}
