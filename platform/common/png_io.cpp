/*
 * Reads and writes PNG pictures as 8-bit RGBA rows, top to bottom, and cuts numbered cells out of
 * a loaded sheet. LoadPng converts any input format to RGBA but records whether the file had alpha
 * of its own, and Cell uses that flag to decide whether pure black becomes transparent. SavePng
 * uses libpng's setjmp error handling and deletes a partly written file on any failure. CellCount
 * and Cell share the same row-by-row numbering of cells.
 */
#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/common/decode.h"

namespace plat::common {

bool LoadPng(const std::string& file, Picture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  // Read before format is overwritten, because the RGBA conversion always adds an alpha channel.
  const bool hadAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  // Sized after the format change, so the buffer holds 4 bytes per pixel.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = int(image.width);
  out.height = int(image.height);
  out.hadAlpha = hadAlpha;
  out.rgba = std::move(pixels);
  return true;
}

// Written with the full libpng API: the simplified writer cannot set the compression level.
bool SavePng(const std::string& file, const Picture& picture, int compression) {
  // Each row is read straight out of rgba, so a buffer shorter than width*height*4 is refused.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < std::size_t(picture.width) * picture.height * 4)
    return false;
  std::FILE* fp = std::fopen(file.c_str(), "wb");
  if (!fp) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // libpng reports errors by longjmp back to this setjmp, which then returns nonzero; ok stays
  // false and the cleanup below still runs.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, fp);
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
      png_write_row(png, const_cast<png_bytep>(picture.rgba.data() + std::size_t(y) * picture.width * 4));
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // A failed close can mean data never reached the disk, so it also counts as failure.
  if (std::fclose(fp) != 0) ok = false;
  // No truncated PNG is left behind.
  if (!ok) std::remove(file.c_str());
  return ok;
}

int CellCount(const Picture& sheet, int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) return 0;
  // Only whole cells count: a 50-pixel-wide sheet of 16-pixel cells gives 3 per row, and the
  // leftover 2 columns are ignored.
  return (sheet.width / cellWidth) * (sheet.height / cellHeight);
}

Picture Cell(const Picture& sheet, int cellWidth, int cellHeight, int index, bool masked) {
  Picture cell;
  cell.width = cellWidth;
  cell.height = cellHeight;
  cell.hadAlpha = sheet.hadAlpha;
  // Starts zeroed, so an out-of-range index gives a transparent black cell of the requested size.
  cell.rgba.assign(std::size_t(cellWidth) * cellHeight * 4, 0);
  const int perRow = cellWidth > 0 ? sheet.width / cellWidth : 0;
  if (perRow <= 0 || index < 0 || index >= CellCount(sheet, cellWidth, cellHeight)) return cell;
  // With 4 cells per row, index 5 gives left = 1*cellWidth and top = 1*cellHeight.
  const int left = (index % perRow) * cellWidth;
  const int top = (index / perRow) * cellHeight;
  for (int y = 0; y < cellHeight; ++y)
    std::memcpy(&cell.rgba[std::size_t(y) * cellWidth * 4],
                &sheet.rgba[(std::size_t(top + y) * sheet.width + left) * 4], std::size_t(cellWidth) * 4);
  // Only pictures without alpha of their own get the mask; pixels with zero red, green and blue
  // become fully transparent.
  if (masked && !sheet.hadAlpha) {
    for (std::size_t i = 0; i < cell.rgba.size(); i += 4)
      if (cell.rgba[i] == 0 && cell.rgba[i + 1] == 0 && cell.rgba[i + 2] == 0) cell.rgba[i + 3] = 0;
  }
  return cell;
}

}  // namespace plat::common
