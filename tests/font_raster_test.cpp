// A font's size is the height of its character cell: the text height equals the size, and the
// letters and digits of each shared face stand inside that cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/common/decode.h"

namespace {

TEST(FontCells, TextHeightIsTheSizeAndLettersFitTheCell) {
  const std::string common = std::string(ZIBBO_RUNTIME_DIR) + "/Files/Common/";
  for (const char* face : {"SVBasicManual", "Blue Highway", "Acknowledge TT QVM"})
    for (int size : {14, 24, 96, 144}) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(size));
      plat::common::RasterFont font;
      ASSERT_TRUE(plat::common::RasterizeFont(common + face + ".ttf", size, font));
      EXPECT_EQ(plat::common::TextHeight(font, "Zibbo Rattlebang"), size);
      int top = size, bottom = 0;
      for (int c = 0; c < 128; ++c) {
        const plat::common::Glyph& g = font.glyphs[std::size_t(c)];
        if (!std::isalnum(c) || g.height == 0) continue;
        top = std::min(top, g.top);
        bottom = std::max(bottom, g.top + g.height);
      }
      EXPECT_GE(top, -1);
      EXPECT_LE(bottom, size + 1);
      // capitals take well over half the cell, so the face is not set small either
      const plat::common::Glyph& h = font.glyphs['H'];
      EXPECT_GE(h.height, size * 55 / 100);
      EXPECT_LE(h.height, size * 80 / 100);
    }
}

}  // namespace
