/*
 * Turns a PNG into a list of frames: either the whole picture as a single frame, or consecutive
 * cells cut from a strip sheet through CellCount and Cell, with Cell applying the black mask to
 * each frame.
 */
#include "platform/common/image_frames.h"

namespace plat::common {

std::vector<Picture> LoadImageFrames(const std::string& file, bool masked) {
  Picture sheet;
  if (!LoadPng(file, sheet) || sheet.width <= 0 || sheet.height <= 0) return {};
  std::vector<Picture> frames;
  // The whole sheet is cut as one cell of its own size, so masking is still applied.
  frames.push_back(Cell(sheet, sheet.width, sheet.height, 0, masked));
  return frames;
}

std::vector<Picture> LoadStripFrames(const std::string& file, int cellWidth, int cellHeight, int firstCell,
                                     int cellCount, bool masked) {
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) return {};
  Picture sheet;
  // The subtraction counts the cells left from firstCell onwards: a 64x32 sheet of 16x16 cells
  // holds 8, so firstCell 5 with cellCount 4 fails because only 3 remain.
  if (!LoadPng(file, sheet) || CellCount(sheet, cellWidth, cellHeight) - firstCell < cellCount) return {};
  std::vector<Picture> frames;
  for (int i = 0; i < cellCount; ++i) frames.push_back(Cell(sheet, cellWidth, cellHeight, firstCell + i, masked));
  return frames;
}

Picture BlankPicture(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  // Marked as carrying alpha, so Cell never turns its black pixels transparent.
  picture.hadAlpha = true;
  picture.rgba.assign(std::size_t(width) * height * 4, 0);
  return picture;
}

}  // namespace plat::common
