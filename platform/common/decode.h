// Decoders and encoders shared by both back-ends (libpng, FreeType, SDL's WAV loader, vorbisfile).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::common {

struct Picture {
  int width = 0, height = 0;
  bool hadAlpha = false;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};
bool LoadPng(const std::string& file, Picture& out);
bool SavePng(const std::string& file, const Picture& picture, int compression);

// A cell of a picture, with pure black made transparent when masked and the picture had no alpha.
Picture Cell(const Picture& sheet, int cellWidth, int cellHeight, int index, bool masked);
int CellCount(const Picture& sheet, int cellWidth, int cellHeight);

struct Glyph {
  int width = 0, height = 0;  // bitmap size
  int left = 0, top = 0;      // bitmap offset from the pen, top measured down from the line top
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width * height
};
struct RasterFont {
  int size = 0;
  int lineHeight = 0;
  std::vector<Glyph> glyphs;  // Latin-1 codes 0..255
};
// Rasterises a TrueType face at a pixel size; false when the file is no font.
bool RasterizeFont(const std::string& file, int size, RasterFont& out);
// The built-in font: the platform's own face at a small size.
const RasterFont& BuiltInFont();
int TextWidth(const RasterFont& font, const std::string& text);
int TextHeight(const RasterFont& font, const std::string& text);

struct Pcm {
  int channels = 0, rate = 0;
  std::vector<std::int16_t> samples;  // interleaved
  int LengthMs() const { return rate > 0 && channels > 0 ? int(samples.size() / channels * 1000LL / rate) : 0; }
};
// WAV through SDL's loader, Ogg Vorbis through vorbisfile (by content, not by name).
bool LoadSoundFile(const std::string& file, Pcm& out);

}  // namespace plat::common
