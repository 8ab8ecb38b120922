/*
 * Checks LoadCommon against a scratch Files/ tree: what it logs while it moves from the common
 * folder to the game folder, which font, picture and sound handles it fills, and that it ends in
 * the game folder. A first call, with FirstRun at 0, also draws the loading picture once and
 * starts the jingle. A repeat call draws nothing and frees the handles it replaces. Font sizes by
 * width and UseFont's index clamping are checked as plain functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/display.h"
#include "engine/font_slots.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/sound_slots.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loading_stripes_check.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using hl::CallKind;

class SharedAssets : public EngineFixture {
 protected:
  // StartLog opens log.txt relative to the current folder, so it must run before ChangeDir for the
  // log to land at the scratch root, where LogLines reads it.
  void SetUp() override {
    EngineFixture::SetUp();
    MakeSharedAssetTree(folder_->path());
    StartLog();
    plat::ChangeDir("Files/234/");
  }
  fs::path GameDir() { return folder_->path() / "Files" / "234"; }
  std::vector<hl::DrawCall> Calls(CallKind kind) {
    std::vector<hl::DrawCall> calls;
    for (const hl::DrawCall& c : hl::Recorded())
      if (c.kind == kind) calls.push_back(c);
    return calls;
  }
};

TEST_F(SharedAssets, LogOfALoadWithTheFirstNineEffects) {
  LoadCommon();
  std::vector<std::string> expected = {"", "Loading : Common Objects", "", "Switching to Default Folder", "",
                                       "\tDefault Fonts", "\tDefault Icons", "\tLogos", "\tBadgeGet", "",
                                       "Switching to Game Folder", "", "Loading Sound effects"};
  // Effects 1 to 9 are the only numbered WAV files in the tree, so the log lists exactly those
  // before Sounds loaded.
  for (int n = 1; n <= 9; ++n) expected.push_back("\tSFX(" + std::to_string(n) + ")");
  expected.push_back("Sounds loaded");
  expected.push_back("");
  const auto lines = LogLines();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(expected.size())), expected);

  for (int n = 1; n <= 9; ++n) EXPECT_GT(plat::SoundLength(sfx[n]), 0) << n;
  for (int n = 10; n <= 200; ++n) ASSERT_EQ(sfx[n], 0) << n;
  for (int slot = 1; slot <= 13; ++slot) EXPECT_NE(Font[slot], 0) << slot;
  // Fontb holds three faces in rows of ten with sizes 0 to 8, so indices 9, 19 and 29 are the only
  // gaps.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Fontb[i] != 0, i % 10 != 9) << i;
  EXPECT_EQ(plat::ImageFrames(CommonIconsF), 64);
  EXPECT_EQ(plat::ImageFrames(CommonIcons), 64);
  EXPECT_EQ(plat::ImageWidth(logo), 64);
  EXPECT_EQ(plat::ImageWidth(BrimLogo), 48);
  EXPECT_GT(plat::SoundLength(BadgeGet), 0);
  EXPECT_EQ(plat::ImageFrames(BadgeIcons), 16);
  EXPECT_EQ(plat::ImageWidth(BadgeIcons), 64);
  EXPECT_EQ(fs::current_path(), GameDir());
}

TEST_F(SharedAssets, AFolderNamedLikeAnEffectCountsAndMissingOnesKeepTheirSound) {
  // A folder named 012.wav is enough for effect 12 to be tried and logged, and the failed load
  // leaves sfx[12] at 0 instead of the handle set below. Effect 50 has no file at all, so it is
  // neither logged nor touched.
  fs::create_directory(GameDir() / "012.wav");
  sfx[12] = plat::LoadSound("001.wav", 0);
  sfx[50] = plat::LoadSound("001.wav", 0);
  const int kept = sfx[50];
  LoadCommon();
  const auto lines = LogLines();
  const auto at = std::find(lines.begin(), lines.end(), "\tSFX(9)");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "\tSFX(12)");
  EXPECT_EQ(at[2], "Sounds loaded");
  EXPECT_EQ(sfx[12], 0);
  EXPECT_EQ(sfx[50], kept);
}

TEST(FontSizes, ByDisplayWidth) {
  struct Case {
    int width;
    int slots[14];
    int fontb[9];
  };
  const Case cases[] = {
      {1024, {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}, {8, 12, 18, 24, 32, 40, 52, 64, 96}},
      {900, {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}, {8, 12, 18, 24, 32, 40, 52, 64, 96}},
      {899, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {800, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {600, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {599, {0, 36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 96, 32, 20}, {12, 18, 27, 36, 48, 60, 78, 96, 144}},
      {320, {0, 36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 96, 32, 20}, {12, 18, 27, 36, 48, 60, 78, 96, 144}},
  };
  for (const Case& c : cases) {
    // The sizes change at two widths: 900 and up share one row, 600 to 899 a larger one, and below
    // 600 the largest. Slots 10 to 13 stay the same at every width, and the three Fontb faces
    // share one size list.
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(FontSlotSize(slot, c.width), c.slots[slot]) << c.width << " slot " << slot;
    for (int face = 0; face < 3; ++face)
      for (int size = 0; size < 9; ++size)
        EXPECT_EQ(FontbSize(face * 10 + size, c.width), c.fontb[size]) << c.width << " Fontb " << face * 10 + size;
  }
}

// The fonts really are loaded at the sizes of the width: same metrics as the face loaded directly.
TEST_F(SharedAssets, FontsAreLoadedAtTheSizesOfTheDisplayWidth) {
  // Below 600 wide the largest sizes apply, so Font[1] is 36, Font[5] is 144 and Fontb[13] is 36.
  MyScrw = 599;
  LoadCommon();
  const fs::path common = folder_->path() / "Files" / "Common";
  const std::string text = "Zibbo Rattlebang 234";
  auto metrics = [&](int font) {
    plat::SetImageFont(font);
    return std::pair(plat::TextWidth(text), plat::TextHeight(text));
  };
  struct Case {
    int handle;
    const char* face;
    int size;
  };
  for (const Case& c : {Case{Font[1], "SVBasicManual", 36}, Case{Font[2], "SVBasicManual", 32},
                        Case{Font[5], "Blue Highway", 144}, Case{Font[10], "Acknowledge TT QVM", 112},
                        Case{Fontb[13], "Blue Highway", 36}, Case{Fontb[20], "Acknowledge TT QVM", 12}}) {
    const int direct = plat::LoadImageFont((common / (std::string(c.face) + ".ttf")).string(), c.size, 4);
    EXPECT_EQ(metrics(c.handle), metrics(direct)) << c.face << " " << c.size;
    // Text height equals the point size for these faces, which pins the size itself and not only
    // equality with the directly loaded face.
    EXPECT_EQ(metrics(c.handle).second, c.size) << c.face;
  }
}

TEST_F(SharedAssets, FirstCallShowsTheLoadingPictureAndPlaysTheJingle) {
  struct Case {
    int w, h;
    float logoX, logoY, brimX, brimY;
  };
  // Both cases put the logo at (0.4h, 0.3h) and BrimLogo at (w - 0.4h, h - 0.3h), so 1600x900
  // gives (360, 270) and (1240, 630).
  for (const Case& c : {Case{1280, 960, 384, 288, 896, 672}, Case{1600, 900, 360, 270, 1240, 630}}) {
    SCOPED_TRACE(c.w);
    VorScrw = c.w;
    VorScrh = c.h;
    FirstRun = 0;
    Channel[ChannelJingle] = 0;
    hl::ClearRecorded();
    const int presents = hl::PresentCount();
    LoadCommon();
    EXPECT_EQ(FirstRun, 1);
    // There is exactly one present, so the whole picture is drawn between one clear and one
    // present with mode -1.
    EXPECT_EQ(hl::PresentCount(), presents + 1);
    const auto& rec = hl::Recorded();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec.front().kind, CallKind::Cls);
    EXPECT_EQ(rec.back().kind, CallKind::Present);
    EXPECT_EQ(rec.back().mode, -1);

    ExpectLoadingStripes(Calls(CallKind::Rect), c.w);

    const auto images = Calls(CallKind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, logo);
    EXPECT_EQ(images[1].image, BrimLogo);
    EXPECT_FLOAT_EQ(images[0].x, c.logoX);
    EXPECT_FLOAT_EQ(images[0].y, c.logoY);
    EXPECT_FLOAT_EQ(images[1].x, c.brimX);
    EXPECT_FLOAT_EQ(images[1].y, c.brimY);
    for (const auto& image : images) {
      EXPECT_EQ(image.sx, 1.5f);
      EXPECT_EQ(image.sy, 1.5f);
      EXPECT_EQ(image.rotation, 0);
      EXPECT_EQ(image.alpha, 1);
      EXPECT_EQ(image.r + image.g + image.b, 3 * 255);
      EXPECT_EQ(image.blend, plat::BlendMode::Alpha);
    }

    const hl::ChannelState* jingle = hl::ChannelInfo(Channel[ChannelJingle]);
    ASSERT_NE(jingle, nullptr);
    EXPECT_EQ(jingle->sound, BadgeGet);
    EXPECT_FLOAT_EQ(jingle->volume, 0.25f);
    EXPECT_FALSE(jingle->paused);
    EXPECT_TRUE(plat::ChannelPlaying(Channel[ChannelJingle]));
  }
}

TEST_F(SharedAssets, LaterCallsShowNothingAndReleaseWhatTheyReplace) {
  LoadCommon();
  // The jingle channel from the first call is kept, because the repeat neither plays nor replaces
  // it.
  const int jingle = Channel[ChannelJingle];
  const int oldLogo = logo, oldIcons = CommonIcons, oldFont = Font[1], oldEffect = sfx[1], oldJingle = BadgeGet;
  hl::ClearRecorded();
  const int presents = hl::PresentCount();
  LoadCommon();
  EXPECT_TRUE(hl::Recorded().empty());
  EXPECT_EQ(hl::PresentCount(), presents);
  EXPECT_EQ(Channel[ChannelJingle], jingle);
  EXPECT_EQ(fs::current_path(), GameDir());

  EXPECT_NE(logo, oldLogo);
  // Freed handles read as empty: zero width, zero frames and zero length. A freed font cannot be
  // selected, so the current font stays 0.
  EXPECT_EQ(plat::ImageWidth(oldLogo), 0);
  EXPECT_EQ(plat::ImageFrames(oldIcons), 0);
  EXPECT_EQ(plat::SoundLength(oldEffect), 0);
  EXPECT_EQ(plat::SoundLength(oldJingle), 0);
  plat::SetImageFont(oldFont);
  EXPECT_EQ(plat::GetImageFont(), 0);
  plat::SetImageFont(Font[1]);
  EXPECT_EQ(plat::GetImageFont(), Font[1]);
}

TEST_F(SharedAssets, MissingFilesLeaveTheirHandlesEmpty) {
  fs::remove(folder_->path() / "Files" / "Common" / "logo.png");
  fs::remove(folder_->path() / "Files" / "Common" / "badgeget.wav");
  fs::remove(GameDir() / "badges.png");
  LoadCommon();
  EXPECT_EQ(logo, 0);
  EXPECT_EQ(BadgeGet, 0);
  EXPECT_EQ(BadgeIcons, 0);
  EXPECT_EQ(Channel[ChannelJingle], 0);  // no jingle, no channel
  // FirstRun is still set although the logo and jingle failed to load, while BrimLogo, whose file
  // remains, loads as usual.
  EXPECT_EQ(FirstRun, 1);
  EXPECT_NE(BrimLogo, 0);
}

TEST_F(SharedAssets, WithoutACommonFolderItStillEndsInTheGameFolder) {
  fs::remove_all(folder_->path() / "Files" / "Common");
  LoadCommon();
  EXPECT_EQ(fs::current_path(), GameDir());
  // Effect 9 comes from the game folder, so loading there goes on after the common folder is
  // missing.
  EXPECT_NE(sfx[9], 0);
}

TEST(UseFont, FaceAndSizeOutsideTheirRangesCountAsTheFirst) {
  hl::Reset();
  // Only indices 0, 4, 18 and 24 get a face, each at its own size, so the selected handle shows
  // which index UseFont picked.
  Fontb.assign(100, 0);
  const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  for (int index : {0, 4, 18, 24}) Fontb[index] = plat::LoadImageFont(face, 8 + index, 4);
  struct Case {
    int face, size, index;
  };
  // Faces count from 1 and sizes from 0, with index (face - 1) * 10 + size, so face 3 size 4 gives
  // 24. A face outside 1 to 3 counts as 1 and a size outside 0 to 8 counts as 0, so face 7 size -1
  // gives 0.
  for (const Case& c : {Case{3, 4, 24}, Case{0, 9, 0}, Case{7, -1, 0}, Case{2, 8, 18}, Case{1, 4, 4}}) {
    plat::SetImageFont(0);
    EXPECT_EQ(UseFont(c.face, c.size), 0);
    EXPECT_EQ(plat::GetImageFont(), Fontb[c.index]) << c.face << "," << c.size;
  }
}

}  // namespace
