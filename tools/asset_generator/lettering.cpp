/*
 * Renders text on a padded layer, extrusion under a gradient face, then outlines it and pastes it
 * so the face's top-left lands at (x, y).
 */
#include "lettering.h"

#include "bitmap_font.h"
#include "pixel_art.h"

int LetteringWidth(std::string_view text, const LetterStyle& style) {
  return TextCells(text, style.spacing) * style.block;
}

void DrawLettering(Image& img, std::string_view text, int x, int y, const LetterStyle& s) {
  const int w = LetteringWidth(text, s) + s.depth + 2, h = kGlyphH * s.block + s.depth + 2;
  Image layer(w, h);
  const int ox = 1, oy = 1;
  auto blocks = [&](int dx, int dy, auto colour) {
    ForEachTextPixel(text, s.spacing, [&](int cx, int cy) {
      for (int j = 0; j < s.block; ++j)
        for (int i = 0; i < s.block; ++i) {
          const int py = cy * s.block + j;
          layer.set(ox + dx + cx * s.block + i, oy + dy + py, colour(cx, cy, py));
        }
    });
  };
  // Deepest copy first, so nearer ones and finally the face at offset 0 cover it.
  for (int d = s.depth; d >= 1; --d) blocks(d, d, [&](int, int, int) { return s.extrude; });
  const float span = static_cast<float>(kGlyphH * s.block - 1);
  blocks(0, 0, [&](int cx, int cy, int py) {
    Rgba c = Mix(s.top, s.bottom, py / span);
    // Brightens the top screen row of each font pixel that has no set pixel above it.
    if (s.shine && py % s.block == 0 && !GlyphPixelAt(text, s.spacing, cx, cy - 1)) c = Shade(c, 1.45f);
    return c;
  });
  Outline(layer, s.ink, true);
  img.paste(layer, x - ox, y - oy);
}
