/*
 * Tests ReadSetupIni. Each "Name = value" line, with case and spaces ignored in the name, sets an
 * Options slot or a KeyV entry. The tests fix how numbers, on-words, comments, NUL and CR bytes,
 * huge or binary files and a missing file are handled. They also cover how an AudioDriver line and
 * ChooseAudioDriver pick an index into AuxDrivers. Read writes the text as Setup.ini in the
 * current folder and returns ReadSetupIni's result.
 */
#include <gtest/gtest.h>

#include "engine/settings.h"
#include "engine/startup.h"
#include "menus/control_slots.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "tests/support/engine_fixture.h"

namespace {

class SettingsReader : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // With two drivers listed, index 0 is OpenAL and index 1 is Null.
    AuxDrivers = {"OpenAL", "Null"};
  }
  bool Read(const std::string& contents) {
    WriteWholeFile(folder_->path() / "Setup.ini", contents);
    return ReadSetupIni();
  }
};

TEST_F(SettingsReader, SingleLines) {
  struct Case {
    const char* lines;
    int slot;
    int value;
  } cases[] = {
      {"fullscreen = on", OptFullscreen, 1},
      {"FULLSCREEN=True", OptFullscreen, 1},
      {"Fullscreen = yes", OptFullscreen, 0},
      {"Fullscreen = True\nFullscreen = False", OptFullscreen, 1},
      {"ESS=0", OptFrameskip, 1},
      {"ESS", OptFrameskip, 1},
      {"Width=-1024", OptWidth, 1024},
      {"Width=4294968320", OptWidth, 1024},  // longer than 32 bits: the low 32 bits
      {"Master=99999999999", OptMaster, 1215752191},
      {"Width=800=600", OptWidth, 800},
      {"Width = 1024 ; wide", OptWidth, 1024},
      {"Width=abc", OptWidth, 0},
      {"  hEiGhT =  768", OptHeight, 768},
      {"GFX Engine = DX9", OptGfxEngine, 1},
      {"gfxengine=dx7", OptGfxEngine, 2},
      {"GFX Engine = OpenGL", OptGfxEngine, 0},
      {"Master = 150", OptMaster, 150},
      {"Sound = -20", OptSound, 20},
      {"Music=99999999999999", OptMusic, 276447231},
      {"; Master = 10", OptMaster, 50},
      {"[Audio]", OptMaster, 50},
  };
  // The cases show that a minus sign is dropped and a number past 32 bits keeps its low 32 bits:
  // 99999999999 minus 23 times 4294967296 leaves 1215752191. "on" and "True" switch an option on
  // while "yes" does not, and a line starting with ";" or a section header leaves Master at 50.
  for (const Case& c : cases) {
    // Defaults are restored before each case so one case cannot inherit the last one's value.
    CreateEngineTables();
    Read(c.lines);
    EXPECT_EQ(Options[c.slot], c.value) << c.lines;
  }
}

TEST_F(SettingsReader, KeyLines) {
  struct Case {
    const char* line;
    int entry;
    int code;
  } cases[] = {
      {"Key=0,87", 0, 87}, {"Key=99,5", 99, 5}, {"Key=-3,40", 3, 40}, {"Key=5", 5, 5}, {"key = 20 , 301", 20, 301},
  };
  // A minus sign is dropped from the entry, and a lone number serves as both the entry and the
  // code.
  for (const Case& c : cases) {
    CreateEngineTables();
    Read(c.line);
    EXPECT_EQ(KeyV[c.entry], c.code) << c.line;
  }
  // Entry 100 is left at 0.
  CreateEngineTables();
  Read("Key=100,5");
  EXPECT_EQ(KeyV[100], 0);
}

// Off values never reset a slot: a later "off", "ESS=0" or "OpenGL" leaves what an earlier line
// set.
TEST_F(SettingsReader, NoLineSwitchesThingsBackOff) {
  Read("Fullscreen = True\nESS=1\nGFX Engine = DX9\nFullscreen = off\nESS=0\nGFX Engine = OpenGL\n");
  EXPECT_EQ(Options[OptFullscreen], 1);
  EXPECT_EQ(Options[OptFrameskip], 1);
  EXPECT_EQ(Options[OptGfxEngine], 1);
}

TEST_F(SettingsReader, AudioDriverLineSwitchesTheAutomaticChoiceOff) {
  // The result is true only after an AudioDriver line, and a commented one does not count.
  EXPECT_FALSE(Read("Width=640"));
  EXPECT_TRUE(Read("AudioDriver = Null"));
  EXPECT_EQ(Options[OptAudioDriver], 1);
  CreateEngineTables();
  EXPECT_TRUE(Read("AudioDriver = null"));  // case counts
  // A name that matches no listed driver leaves index 0.
  EXPECT_EQ(Options[OptAudioDriver], 0);
  EXPECT_FALSE(Read("; AudioDriver = Null"));
}

// Each line that switches something logs once, and a plain number such as Width logs nothing.
TEST_F(SettingsReader, LogLines) {
  StartLog();
  Read("Fullscreen=on\r\nGFX Engine=DX9\r\nGFX Engine=DX7\r\nESS\r\nWidth=10\r\n");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"\tReading Setup File", "\tSetting to Fullscreen",
                                                  "\tDirectX 9 Mode", "\tDirectX 7 Mode",
                                                  "\tAssuming Emergency Slow System values."}));
}

TEST_F(SettingsReader, NoFileLeavesDefaultsAndLogsNothing) {
  StartLog();
  EXPECT_FALSE(ReadSetupIni());
  EXPECT_EQ(Options[OptWidth], 800);
  EXPECT_EQ(Options[OptHeight], 600);
  EXPECT_EQ(Options[OptMaster], 50);
  EXPECT_EQ(Options[OptSound], 50);
  EXPECT_EQ(Options[OptMusic], 50);
  EXPECT_EQ(KeyV[0], 38);
  EXPECT_EQ(KeyV[13], 86);
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(SettingsReader, BadFilesAreReadWithoutHarm) {
  std::string binary;
  // Since 37 is odd, each run of 256 bytes holds every byte value once.
  for (int i = 0; i < 4096; ++i) binary.push_back(char(i * 37 % 256));
  const std::string cases[] = {
      "",
      binary,
      std::string("Width=1024\0Height=768", 21),  // a NUL ends a line
      "Width=640\rHeight=480",                      // CR bytes are dropped wherever they stand
      std::string(5 << 20, 'W') + "\nWidth=1280",   // a line of megabytes
      "Width=1152",                                 // no line end at all
  };
  // This loop only checks that every bad file can be read; the values are checked one by one
  // below.
  for (const std::string& contents : cases) {
    CreateEngineTables();
    Read(contents);
  }
  CreateEngineTables();
  Read(cases[2]);
  EXPECT_EQ(Options[OptWidth], 1024);
  EXPECT_EQ(Options[OptHeight], 768);
  CreateEngineTables();
  Read(cases[3]);
  EXPECT_EQ(Options[OptWidth], 640);  // "Width=640Height=480" reads its leading digits
  CreateEngineTables();
  Read(cases[4]);
  EXPECT_EQ(Options[OptWidth], 1280);
  CreateEngineTables();
  Read(cases[5]);
  EXPECT_EQ(Options[OptWidth], 1152);
}

// The cases show "Softmixer CoreAudio" chosen wherever listed, then "OpenAL" matched exactly, then
// "DirectSound"; with no such name, or no drivers at all, the index stays 0.
TEST_F(SettingsReader, AutomaticDriverChoice) {
  struct Case {
    std::vector<std::string> drivers;
    int index;
  } cases[] = {
      {{"Softmixer", "Softmixer CoreAudio", "Null"}, 1},
      {{"OpenAL", "Softmixer", "Softmixer CoreAudio", "Null"}, 2},
      {{"OpenAL", "Null"}, 0},
      {{"Null"}, 0},
      {{"Null", "openal x", "OpenAL y", "DirectSound"}, 3},
      {{"Null", "Open"}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    CreateEngineTables();
    AuxDrivers = c.drivers;
    ChooseAudioDriver(false);
    EXPECT_EQ(Options[OptAudioDriver], c.index);
  }
}

TEST_F(SettingsReader, OpenALIsSelectedOnlyWhenEnablingWorks) {
  StartLog();
  ChooseAudioDriver(false);
  EXPECT_EQ(plat::CurrentAudioDriver(), "OpenAL");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"Setting Audio Driver", "Set Audio Driver", ""}));

  // With OpenAL unavailable, the choice falls back to Null and logs one extra line.
  plat::headless::Reset();
  plat::headless::SetOpenALAvailable(false);
  StartLog();
  ChooseAudioDriver(false);
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");  // silent, and the game runs on
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"Setting Audio Driver", "\tNo sound device: the game plays silently",
                                                  "Set Audio Driver", ""}));
}

TEST_F(SettingsReader, ChosenSilentDriverLogsNothingMore) {
  // The file is read before the log starts, so the log holds only the driver choice.
  EXPECT_TRUE(Read("AudioDriver = Null"));
  StartLog();
  ChooseAudioDriver(true);
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"Setting Audio Driver", "Set Audio Driver", ""}));
}

TEST_F(SettingsReader, UnknownDriverNameTriesTheFirstListed) {
  // The lowercase name matches nothing listed, so index 0, OpenAL, is tried.
  EXPECT_TRUE(Read("AudioDriver = softmixer coreaudio"));
  ChooseAudioDriver(true);
  EXPECT_EQ(Options[OptAudioDriver], 0);
  EXPECT_EQ(plat::CurrentAudioDriver(), "OpenAL");
}

TEST_F(SettingsReader, IndexOutsideTheListSelectsNothing) {
  // With no drivers, index 0 lies outside the list and the current driver stays Null.
  AuxDrivers.clear();
  ChooseAudioDriver(false);
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");
}

}  // namespace
