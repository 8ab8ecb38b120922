/*
 * Tests SaveIni, which is expected to write Setup.ini into Files, one level above the game folder,
 * and then return to the game folder. The file holds CR LF lines in Graphics, Audio and Controls
 * sections. The tests fix the exact lines for each option value, the commented list of drivers,
 * and which key entries are written. They also run a round trip through ReadSetupIni. Failed saves
 * must leave an existing file or folder in place, and no temporary file may stay behind. Written
 * saves and then returns the file's lines.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/settings.h"
#include "engine/startup.h"
#include "menus/control_slots.h"
#include "menus/settings_writer.h"
#include "platform/system.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Start-up's defaults, in the game folder inside "Files/".
class SettingsWriter : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The folder must exist before ChangeDir below, or the ASSERT stops the setup.
    fs::create_directories(folder_->path() / "Files" / "234");
    ASSERT_TRUE(plat::ChangeDir("Files/234/"));
    AuxDrivers = {"OpenAL", "Null"};
  }
  fs::path Ini() { return folder_->path() / "Files" / "Setup.ini"; }
  std::vector<std::string> Written() {
    SaveIni();
    return SplitCrLf(ReadWholeFile(Ini()));
  }
  void ExpectInGameFolder() { EXPECT_EQ(fs::path(plat::CurrentDir()), folder_->path() / "Files" / "234"); }
};

TEST_F(SettingsWriter, DefaultsWithFourDrivers) {
  AuxDrivers = {"OpenAL", "Softmixer", "Softmixer CoreAudio", "Null"};
  // Index 2 names "Softmixer CoreAudio" on the active line, and every listed driver follows as a
  // commented line.
  Options[OptAudioDriver] = 2;
  const std::vector<std::string> expected = {
      "[Graphics]", "Fullscreen = False", "GFX Engine = OpenGL", "Width=800", "Height=600", "", "[Audio]",
      "Master = 50", "Sound = 50", "Music = 50", "AudioDriver = Softmixer CoreAudio",
      "; AudioDriver = OpenAL", "; AudioDriver = Softmixer", "; AudioDriver = Softmixer CoreAudio",
      "; AudioDriver = Null", "", "[Controls]", "Key=0,38", "Key=3,37", "Key=5,39", "Key=8,40", "Key=10,90",
      "Key=11,88", "Key=12,67", "Key=13,86"};
  EXPECT_EQ(Written(), expected);
  // Every line ends in CR LF, the last one too, with no empty line after it.
  const std::string text = ReadWholeFile(Ini());
  // The 11 characters are "Key=13,86", which is 9, plus CR and LF.
  EXPECT_EQ(text.substr(text.size() - 11), "Key=13,86\r\n");
  ExpectInGameFolder();
}

TEST_F(SettingsWriter, ThisPlatformsDrivers) {
  Options[OptAudioDriver] = 1;
  const auto lines = Written();
  // The four-driver file has 25 lines, and two fewer driver comments leave 23.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[10], "AudioDriver = Null");
  EXPECT_EQ(lines[11], "; AudioDriver = OpenAL");
  EXPECT_EQ(lines[12], "; AudioDriver = Null");
  EXPECT_EQ(lines[13], "");
}

TEST_F(SettingsWriter, GraphicsLinesByValue) {
  const struct {
    int fullscreen, engine, frameskip;
    std::vector<std::string> head;  // the lines before the first empty one
  } cases[] = {
      {1, 0, 0, {"[Graphics]", "Fullscreen = True", "GFX Engine = OpenGL", "Width=800", "Height=600"}},
      {0, 1, 0, {"[Graphics]", "Fullscreen = False", "GFX Engine = DX9", "Width=800", "Height=600"}},
      {0, 2, 0, {"[Graphics]", "Fullscreen = False", "GFX Engine = DX7", "Width=800", "Height=600"}},
      {2, 3, 0, {"[Graphics]", "Width=800", "Height=600"}},
      {0, 0, 1,
       {"[Graphics]", "Fullscreen = False", "GFX Engine = OpenGL", "Width=800", "Height=600",
        "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww.."}},
      {0, 0, 2, {"[Graphics]", "Fullscreen = False", "GFX Engine = OpenGL", "Width=800", "Height=600"}},
  };
  // Fullscreen 2 and engine 3 write no line of their own. Frameskip writes the ESS line only for
  // 1.
  for (const auto& c : cases) {
    Options[OptFullscreen] = c.fullscreen;
    Options[OptGfxEngine] = c.engine;
    Options[OptFrameskip] = c.frameskip;
    const auto lines = Written();
    ASSERT_GT(lines.size(), c.head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(c.head.size())), c.head);
    EXPECT_EQ(lines[c.head.size()], "");
  }
  EXPECT_EQ(std::string("ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..").size(),
            83u);
}

TEST_F(SettingsWriter, BindingsAsTheyStand) {
  // With every entry 0, no Key line follows the Controls header.
  KeyV.assign(101, 0);
  EXPECT_EQ(Written().back(), "[Controls]");
  // Entries 30 and 99 are written, while 100 and the negative code in entry 4 are not.
  KeyV[30] = 301;  // player 2's first button on joystick 1's Y+
  KeyV[99] = 7;    // only the file can set these
  KeyV[100] = 5;   // never written
  KeyV[4] = -3;    // no code
  const auto lines = Written();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"[Controls]", "Key=30,301", "Key=99,7"}));
}

TEST_F(SettingsWriter, NoDriverListedNamesNone) {
  AuxDrivers.clear();
  const auto lines = Written();
  // No comment lines follow, so the 25 lines of the four-driver file drop to 21.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[10], "AudioDriver = ");
  EXPECT_EQ(lines[11], "");
}

TEST_F(SettingsWriter, WrittenAndReadBackGivesEverySlot) {
  Options[OptFullscreen] = 1;
  Options[OptWidth] = 1440;
  Options[OptHeight] = 900;
  Options[OptFrameskip] = 1;
  Options[OptMaster] = 0;
  Options[OptSound] = 100;
  Options[OptMusic] = 73;
  Options[OptAudioDriver] = 1;
  // Every third entry is 0 and the others run from 300 to 498; for example, i = 1 gives 302 and i
  // = 150 gives 300 + 300 % 200 = 400.
  for (int i = 0; i <= 99; ++i) KeyV[i] = i % 3 ? 300 + i * 2 % 200 : 0;
  // Slots 0 and 3 would otherwise be 0 here, being multiples of 3.
  for (int slot : {0, 3, 5, 8, 10, 11, 12, 13}) KeyV[slot] = 65 + slot;  // a default slot unbound reads back bound
  const std::vector<int> options = Options, keys = KeyV;
  SaveIni();

  CreateEngineTables();
  // ReadSetupIni reads Setup.ini from the current folder, so it moves up to Files first.
  ASSERT_TRUE(plat::ChangeDir(".."));
  EXPECT_TRUE(ReadSetupIni());
  for (int slot : {OptFullscreen, OptWidth, OptHeight, OptFrameskip, OptMaster, OptSound, OptMusic, OptAudioDriver})
    EXPECT_EQ(Options[slot], options[slot]) << "slot " << slot;
  for (int i = 0; i <= 99; ++i) EXPECT_EQ(KeyV[i], keys[i]) << "entry " << i;
}

TEST_F(SettingsWriter, UnwritableFileChangesNothing) {
  // A folder in the file's place cannot be replaced.
  fs::create_directories(Ini() / "kept");
  SaveIni();
  EXPECT_TRUE(fs::is_directory(Ini() / "kept"));
  ExpectInGameFolder();
  // Only Setup.ini and the game folder may remain, so no temporary file is left over.
  for (const auto& entry : fs::directory_iterator(folder_->path() / "Files"))
    EXPECT_TRUE(entry.path().filename() == "Setup.ini" || entry.path().filename() == "234") << entry.path();
}

// A write killed half way leaves its temporary file; the next write takes the same one over.
TEST_F(SettingsWriter, TemporaryFilesDoNotPileUp) {
  // The leftover sits under the file's name with ".new" appended.
  WriteWholeFile(fs::path(Ini()).concat(".new"), "half a file");
  SaveIni();
  SaveIni();
  EXPECT_EQ(ReadWholeFile(Ini()).substr(0, 10), "[Graphics]");
  for (const auto& entry : fs::directory_iterator(folder_->path() / "Files"))
    EXPECT_TRUE(entry.path().filename() == "Setup.ini" || entry.path().filename() == "234") << entry.path();
}

TEST_F(SettingsWriter, ReadOnlyFolderKeepsTheOldFile) {
  // Root ignores folder permissions, so the save would succeed and the check would mean nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteWholeFile(Ini(), "Width=1024\r\n");
  fs::permissions(folder_->path() / "Files", fs::perms::owner_write, fs::perm_options::remove);
  SaveIni();
  // Write permission comes back straight after the save, before any check, so the folder is
  // writable again whatever the outcome.
  fs::permissions(folder_->path() / "Files", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadWholeFile(Ini()), "Width=1024\r\n");
  ExpectInGameFolder();
}

}  // namespace
