// Image fonts: FreeType glyphs rasterised by the common decoder, packed into one atlas per font
// and drawn through the sprite batch.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/common/decode.h"
#include "platform/draw.h"
#include "platform/real/draw_state.h"
#include "platform/real/renderer.h"

namespace plat::real {

namespace {

// Texture coordinates of one glyph in its font's atlas, as fractions of the atlas size; glyphs
// without pixels keep all zeros.
struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// raster points at own for a loaded face or at the decoder's built-in font; built means an atlas
// was attempted, and texture stays 0 if that failed.
struct Font {
  const common::RasterFont* raster = nullptr;
  common::RasterFont own;  // the loaded face; the built-in one lives in the decoder
  bool smooth = true;
  unsigned texture = 0;
  bool built = false;
  std::vector<AtlasGlyph> atlas;
};

// Handles index this vector directly; a freed font leaves a null slot, so later handles keep their
// numbers.
std::vector<std::unique_ptr<Font>> fonts;  // slot 0 is the built-in font

// Created on first use, which keeps slot 0 taken before any loaded font is added.
Font& BuiltIn() {
  if (fonts.empty()) {
    fonts.push_back(std::make_unique<Font>());
    fonts[0]->raster = &common::BuiltInFont();
  }
  return *fonts[0];
}

// An unknown or freed handle in drawState.font falls back to the built-in font.
Font& Current() {
  int font = drawState.font;
  if (font > 0 && font < int(fonts.size()) && fonts[std::size_t(font)]) return *fonts[std::size_t(font)];
  return BuiltIn();
}

// Shelf packing in rows of a fixed width, one empty pixel between glyphs.
void BuildAtlas(Font& font) {
  font.built = true;
  const auto& glyphs = font.raster->glyphs;
  constexpr int kWidth = 1024;
  int x = 1, y = 1, shelf = 0;
  std::vector<std::pair<int, int>> spot(glyphs.size(), {-1, -1});
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const common::Glyph& g = glyphs[i];
    if (g.width <= 0 || g.height <= 0) continue;
    // With kWidth 1024, a glyph 20 wide at x 1010 needs 1010 + 20 + 1 = 1031 > 1024, so it starts
    // a new shelf at x 1, one pixel below the tallest glyph of the row above.
    if (x + g.width + 1 > kWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    spot[i] = {x, y};
    x += g.width + 1;
    shelf = std::max(shelf, g.height);
  }
  // The atlas is only as tall as its shelves plus a border row, so v coordinates depend on how
  // many rows the font filled.
  int height = y + shelf + 1;
  std::vector<std::uint8_t> coverage(std::size_t(kWidth) * height, 0);
  font.atlas.assign(glyphs.size(), {});
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const common::Glyph& g = glyphs[i];
    auto [gx, gy] = spot[i];
    // Glyphs with no spot, or with less coverage data than width times height, stay blank with
    // zero coordinates.
    if (gx < 0 || g.coverage.size() < std::size_t(g.width) * g.height) continue;
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col) {
        std::uint8_t c = g.coverage[std::size_t(row) * g.width + col];
        // Without smoothing, coverage is thresholded at 128 into fully on or off.
        if (!font.smooth) c = c >= 128 ? 255 : 0;
        coverage[std::size_t(gy + row) * kWidth + gx + col] = c;
      }
    font.atlas[i] = {float(gx) / kWidth, float(gy) / height, float(gx + g.width) / kWidth,
                     float(gy + g.height) / height};
  }
  font.texture = CreateTexture(kWidth, height, coverage.data(), font.smooth, true);
  // Clearing built makes the next DrawText try the atlas again.
  if (!font.texture) font.built = false;
}

}  // namespace

}  // namespace plat::real

namespace plat {

using namespace real;

int LoadImageFont(const std::string& file, int size, int style) {
  // Returns 0 for a non-positive size or a face that fails to rasterise; taking slot 0 first means
  // a loaded font's handle is at least 1.
  if (size <= 0) return 0;
  BuiltIn();
  auto font = std::make_unique<Font>();
  if (!common::RasterizeFont(file, size, font->own)) return 0;
  font->raster = &font->own;
  font->smooth = (style & kFontSmooth) != 0;
  fonts.push_back(std::move(font));
  return int(fonts.size()) - 1;
}

void FreeImageFont(int handle) {
  if (handle <= 0 || handle >= int(fonts.size()) || !fonts[std::size_t(handle)]) return;
  DeleteTexture(fonts[std::size_t(handle)]->texture);
  fonts[std::size_t(handle)].reset();
  // Freeing the current font puts text back on the built-in font.
  if (drawState.font == handle) drawState.font = 0;
}

void SetImageFont(int handle) {
  bool known = handle > 0 && handle < int(fonts.size()) && fonts[std::size_t(handle)];
  drawState.font = known ? handle : 0;
}

int GetImageFont() { return drawState.font; }

int TextWidth(const std::string& text) { return common::TextWidth(*Current().raster, text); }
int TextHeight(const std::string& text) { return common::TextHeight(*Current().raster, text); }

void DrawText(const std::string& text, float x, float y) {
  if (!RendererReady()) return;
  Font& font = Current();
  if (!font.built) BuildAtlas(font);
  if (!font.texture) return;
  UseBatch(font.texture, drawState.blend);
  const auto& glyphs = font.raster->glyphs;
  float pen = 0;
  // Characters are looked up by byte value; a byte past the glyph table is skipped without
  // advancing the pen.
  for (unsigned char c : text) {
    if (c >= glyphs.size()) continue;
    const common::Glyph& g = glyphs[c];
    if (g.width > 0 && g.height > 0) {
      const AtlasGlyph& a = font.atlas[c];
      // Quad corners are given relative to (x, y), with the pen and the glyph's own offsets added.
      float left = pen + float(g.left), top = float(g.top);
      PushQuad(x, y, {left, top, left + float(g.width), top + float(g.height), a.u0, a.v0, a.u1, a.v1},
               drawState);
    }
    // The advance applies to pixel-less glyphs too, so a space moves the pen without drawing.
    pen += float(g.advance);
  }
}

}  // namespace plat
