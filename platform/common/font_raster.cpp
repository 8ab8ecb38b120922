#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/common/decode.h"

namespace plat::common {

namespace {

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// A font's size is the height of its character cell, ascender plus descender, so a text of
// size 24 takes 24 pixels from its top to the bottom of its descenders.
bool SetCellHeight(FT_Face face, int size) {
  if (!FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) == 0;
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
  request.height = FT_Long(size) * 64;
  return FT_Request_Size(face, &request) == 0;
}

// The baseline's distance from the top of the cell: the face's share of ascender in the cell,
// taken from the unrounded scale so that hinting cannot push the cell past its size.
int CellAscender(FT_Face face, int size) {
  if (!FT_IS_SCALABLE(face)) return int(face->size->metrics.ascender >> 6);
  const double ascender = face->ascender, descender = face->descender;
  if (ascender - descender <= 0) return size;
  return int(std::lround(size * ascender / (ascender - descender)));
}

}  // namespace

bool RasterizeFont(const std::string& file, int size, RasterFont& out) {
  FT_Library lib = Library();
  if (!lib || size <= 0) return false;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) return false;
  if (!SetCellHeight(face, size)) {
    FT_Done_Face(face);
    return false;
  }
  out.size = size;
  const int ascender = CellAscender(face, size);
  out.lineHeight = size;
  out.glyphs.assign(256, Glyph{});
  for (int code = 32; code < 256; ++code) {
    if (code >= 127 && code < 160) continue;
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    Glyph& g = out.glyphs[code];
    g.width = int(slot->bitmap.width);
    g.height = int(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = ascender - slot->bitmap_top;
    g.advance = int(slot->advance.x >> 6);
    g.coverage.resize(std::size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        g.coverage[std::size_t(y) * g.width + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
  }
  FT_Done_Face(face);
  return true;
}

const RasterFont& BuiltInFont() {
  static const RasterFont font = [] {
    RasterFont f;
    if (!RasterizeFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 13, f)) {
      f.size = 13;
      f.lineHeight = 16;
      f.glyphs.assign(256, Glyph{0, 0, 0, 0, 8, {}});
    }
    return f;
  }();
  return font;
}

int TextWidth(const RasterFont& font, const std::string& text) {
  int width = 0;
  for (unsigned char c : text)
    if (c < font.glyphs.size()) width += font.glyphs[c].advance;
  return width;
}

int TextHeight(const RasterFont& font, const std::string&) { return font.lineHeight; }

}  // namespace plat::common
