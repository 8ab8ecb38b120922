/*
 * Writes an Image as a non-interlaced 8-bit RGBA PNG through libpng at maximum compression, one
 * row at a time. Any libpng error jumps back to the setjmp branch, which frees the structures,
 * closes the file and returns false.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool WritePng(const std::string& path, const Image& img) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Errors raised inside later libpng calls land here with setjmp returning nonzero.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, img.width(), img.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  // Fully transparent pixels are stored as zero so the file does not depend on leftover colour.
  std::vector<png_byte> row(static_cast<size_t>(img.width()) * 4);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const Rgba c = img.get(x, y);
      const bool on = c.a != 0;
      row[x * 4 + 0] = on ? c.r : 0;
      row[x * 4 + 1] = on ? c.g : 0;
      row[x * 4 + 2] = on ? c.b : 0;
      row[x * 4 + 3] = c.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The close result counts, so a failed final flush reports failure.
  return std::fclose(f) == 0;
}
