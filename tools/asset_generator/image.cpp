/*
 * Alpha compositing of single pixels and whole pictures for Image, plus cropping.
 */
#include "image.h"

void Image::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = px_[idx(x, y)];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Source-over with unpremultiplied colours: c.a 128 over an opaque pixel gives out 1 and
  // channels about half of each.
  const float a = c.a / 255.0f, da = d.a / 255.0f;
  const float out = a + da * (1 - a);
  auto mixc = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>((s * a + t * da * (1 - a)) / out + 0.5f);
  };
  d = Rgba{mixc(c.r, d.r), mixc(c.g, d.g), mixc(c.b, d.b), static_cast<uint8_t>(out * 255 + 0.5f)};
}

void Image::paste(const Image& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      const Rgba c = src.get(i, j);
      if (c.a) blend(x + i, y + j, c);
    }
}

Image Image::crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
  return out;
}
