/*
 * Tests screenshot saving on a headless 1440 by 900 display. SFW strips twelve characters from
 * names. SaveScreenshot is expected to write a PNG, named after the player and the time, into
 * Files, one level above the game folder. It logs each step, draws two centred messages and then
 * presents the frame. On both success and failure it leaves the game folder current. The fixture
 * fixes the clock at 14:03:59 so the file name is known in advance, and it clears comments and
 * recorded draw calls so each test sees only its own output.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/comments.h"
#include "engine/display.h"
#include "engine/font_slots.h"
#include "engine/screenshots.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// The first case checks that each of the twelve characters goes. The second shows that the colons
// in a time are dropped while spaces, parentheses and underscores stay. The third shows that a
// name made only of such characters becomes empty.
TEST(SFW, RemovesTheTwelveCharacters) {
  EXPECT_EQ(SFW("a#b'c,d`e.f\\g/h:i|j*k?l\"m"), "abcdefghijklm");
  EXPECT_EQ(SFW("Zibbo (Shot_05 Mar 2010_14:03:59)"), "Zibbo (Shot_05 Mar 2010_140359)");
  EXPECT_EQ(SFW("##::"), "");
}

// A 1440 by 900 display, the game folder current, the log open.
class Screenshot : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The folder must exist before ChangeDir below, or the ASSERT stops the test.
    fs::create_directories(folder_->path() / "Files" / "234");
    StartLog();
    ASSERT_TRUE(plat::ChangeDir("Files/234/"));
    // The VorScr sizes are set equal to the current ones before the display opens at that size.
    MyScrw = 1440, MyScrh = 900, VorScrw = 1440, VorScrh = 900;
    plat::OpenDisplay(MyScrw, MyScrh, 32, 60, 0);
    hl::SetDateTime("05 Mar 2010", "14:03:59");
    comments.clear();
    hl::ClearRecorded();
  }
  // The shot goes to Files, the parent of the current game folder.
  fs::path Shot() { return folder_->path() / "Files" / kName; }
  std::string LastComment() { return comments.empty() ? "" : comments.back().txt; }
  void ExpectInGameFolder() { EXPECT_EQ(fs::path(plat::CurrentDir()), folder_->path() / "Files" / "234"); }
  // The log lines SaveScreenshot writes, where result is "1" on success and "0" on failure.
  std::vector<std::string> Expected(const char* result) {
    return {"", "\tScreenshot", "\tGrabbing Screenshot", std::string("\tSaving Screenshot : ") + kName,
            std::string("\tSaved Screenshot ") + result, ""};
  }
  static constexpr const char* kName = "Zibbo Rattlebang (Screenshot_05 Mar 2010_140359).png";
};

// Reads a big-endian number from a PNG header.
unsigned Be32(const std::string& bytes, std::size_t at) {
  // Each byte goes through unsigned char so values above 127 do not sign-extend before shifting;
  // 1440 arrives as the bytes 00 00 05 A0.
  return unsigned((unsigned char)bytes[at]) << 24 | unsigned((unsigned char)bytes[at + 1]) << 16 |
         unsigned((unsigned char)bytes[at + 2]) << 8 | unsigned((unsigned char)bytes[at + 3]);
}

TEST_F(Screenshot, SavesTheDisplaysPixelsInFiles) {
  SaveScreenshot();
  const std::string png = ReadWholeFile(Shot());
  // 33 bytes cover the 8-byte signature, the IHDR length and type, its 13 data bytes and its CRC.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Width sits at 16 and height at 20, just past the signature and the IHDR length and type
  // fields.
  EXPECT_EQ(Be32(png, 16), 1440u);
  EXPECT_EQ(Be32(png, 20), 900u);
  EXPECT_EQ(png[24], 8);  // bits per channel
  EXPECT_EQ(png[25], 6);  // RGBA
  EXPECT_EQ(png[28], 0);  // not interlaced
  // The zlib stream's header says "maximum compression".
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // idat points at the chunk type, so idat + 4 is the zlib CMF byte and idat + 5 the FLG byte,
  // whose top two bits hold the level.
  EXPECT_EQ((unsigned char)png[idat + 5] >> 6, 3u);

  EXPECT_EQ(LogLines(), Expected("1"));
  EXPECT_EQ(LastComment(), "Saved Screenshot");
  ExpectInGameFolder();
}

TEST_F(Screenshot, MessageStandsOverTheFrameWhileSaving) {
  const std::string face = (BuiltRuntimeFolder() / "Files" / "Common" / "Blue Highway.ttf").string();
  Font[5] = plat::LoadImageFont(face, 40, plat::kFontSmooth);
  Font[6] = plat::LoadImageFont(face, 30, plat::kFontSmooth);
  ASSERT_NE(Font[5], 0);
  ASSERT_NE(Font[6], 0);
  SaveScreenshot();
  std::vector<hl::DrawCall> calls;
  for (const auto& c : hl::Recorded())
    if (c.kind == hl::CallKind::Text || c.kind == hl::CallKind::Present) calls.push_back(c);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].text, "Saving Screenshot");
  EXPECT_EQ(calls[1].text, "Sometimes, this takes a while!");
  for (int i : {0, 1}) {
    // Both lines centre on the screen's middle, x 720 and y 450, with the first 30 above and the
    // second 30 below; a 200-wide first line would start at x 620.
    const int y = i == 0 ? 450 - 30 : 450 + 30;
    EXPECT_EQ(calls[i].x, float(720 - int(calls[i].w) / 2)) << calls[i].text;
    EXPECT_EQ(calls[i].y, float(y - int(calls[i].h) / 2)) << calls[i].text;
    EXPECT_EQ(calls[i].font, Font[5 + i]);
    EXPECT_EQ(calls[i].alpha, 1.f);
    EXPECT_EQ(calls[i].r + calls[i].g + calls[i].b, 3 * 255);
  }
  EXPECT_EQ(calls[2].kind, hl::CallKind::Present);
  // The present comes after both lines of text.
  EXPECT_EQ(calls[2].mode, -1);
}

TEST_F(Screenshot, TwoInOneSecondGiveOneFile) {
  // Different grab colours make the two shots' bytes differ, so the later save visibly replaces
  // the earlier one under the same name.
  hl::SetGrabColour(255, 0, 0);
  SaveScreenshot();
  const std::string first = ReadWholeFile(Shot());
  hl::SetGrabColour(0, 0, 255);
  SaveScreenshot();
  EXPECT_NE(ReadWholeFile(Shot()), first);
  // Files holds only the one shot and folder 234.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_->path() / "Files"), fs::directory_iterator()), 2);
}

TEST_F(Screenshot, FailureIsLoggedAndShown) {
  // The child folder keeps the blocking directory non-empty; it must still stand after the failed
  // save.
  fs::create_directories(Shot() / "kept");  // nothing can be written under that name
  SaveScreenshot();
  EXPECT_EQ(LogLines(), Expected("0"));
  EXPECT_EQ(LastComment(), "Screenshot failed");
  ExpectInGameFolder();
  EXPECT_TRUE(fs::is_directory(Shot() / "kept"));
}

}  // namespace
