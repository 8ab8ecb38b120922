/*
 * LoadStripFrames cuts a PNG into cells taken row by row, from cell first for count cells. It
 * returns nothing when the request runs past the sheet or has a zero size, a negative start or a
 * zero count. LoadImageFrames returns the whole picture as one frame.
 */
#include "platform/common/image_frames.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using plat::common::LoadStripFrames;
using plat::common::Picture;

// A 3x2 sheet of 2x2 cells, each cell filled with its own index as red.
std::string WriteSheet() {
  Picture sheet = plat::common::BlankPicture(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      std::uint8_t* px = &sheet.rgba[(std::size_t(y) * 6 + x) * 4];
      // Cell index is (y / 2) * 3 + x / 2, so pixel (5, 3) lies in cell 1 * 3 + 2 = 5.
      px[0] = std::uint8_t((y / 2) * 3 + x / 2);
      px[3] = 255;
    }
  EXPECT_TRUE(plat::common::SavePng("sheet.png", sheet, 1));
  return "sheet.png";
}

TEST(ImageFrames, StripsTakeCellsRowByRowOrFailAsAWhole) {
  TempFolder folder;
  const std::string file = WriteSheet();
  struct Case {
    int cellW, cellH, first, count;
    int frames;  // 0: the load fails
  } cases[] = {{2, 2, 0, 6, 6}, {2, 2, 4, 2, 2}, {2, 2, 5, 2, 0}, {2, 2, 0, 7, 0},
               {0, 2, 0, 1, 0}, {2, 2, -1, 1, 0}, {2, 2, 0, 0, 0}, {4, 4, 0, 1, 1}};
  // Two cells from cell 5, or seven from cell 0, run past the six cells and fail; one 4 by 4 cell
  // fits the 6 by 4 sheet.
  for (const Case& c : cases) {
    auto frames = LoadStripFrames(file, c.cellW, c.cellH, c.first, c.count, false);
    ASSERT_EQ(int(frames.size()), c.frames) << c.cellW << "x" << c.cellH << " from " << c.first;
    // Each 2-wide frame's first red byte equals its cell index.
    for (int i = 0; i < c.frames && c.cellW == 2; ++i) EXPECT_EQ(frames[i].rgba[0], c.first + i);
  }
  EXPECT_TRUE(LoadStripFrames("missing.png", 2, 2, 0, 1, false).empty());
  EXPECT_TRUE(plat::common::LoadImageFrames("missing.png", false).empty());
  ASSERT_EQ(plat::common::LoadImageFrames(file, false).size(), 1u);
  EXPECT_EQ(plat::common::LoadImageFrames(file, false)[0].width, 6);
}

}  // namespace
