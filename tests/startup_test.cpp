#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/headless.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

const std::vector<std::string> kBanner = {
    "Wendlemar's Plonkfest Engine", std::string(28, '-'), "Zindle #234", std::string(28, '-'),
    "#234 : Zibbo Rattlebang",     std::string(28, '-'), "",            "Loading",
};

class StartUpProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.path() / "Files" / "234");
    fs::create_directories(folder_.path() / "Files" / "Common");
  }
  // Starts the program and closes it with quit requests once it runs.
  int Run(std::function<void()> extra = [] {}) {
    return RunProgram(folder_.path(), [&] {
      // The first request closes the game, a later one ends the thank-you screen's wait. Without
      // icons to draw, the engine test runs all its counts, about five seconds.
      for (int ms = 8000; ms <= 18000; ms += 100) hl::At(ms, [] { hl::RequestQuit(); });
      extra();
    });
  }
  std::string LogText() { return ReadWholeFile(folder_.path() / "Files" / "Debug.txt"); }
  std::vector<std::string> Log() { return SplitCrLf(LogText()); }
  // Every regular file under the scratch folder, relative to it, except what the test harness
  // writes and what a case put there itself.
  std::set<std::string> WrittenFiles(const std::set<std::string>& planted) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
      if (!entry.is_regular_file()) continue;
      const std::string name = fs::relative(entry.path(), folder_.path()).generic_string();
      if (name != "drawing.txt" && !planted.count(name)) files.insert(name);
    }
    return files;
  }
  TempFolder folder_;
};

TEST_F(StartUpProgram, LogWithoutSettingsFile) {
  ASSERT_EQ(Run(), 0);
  std::vector<std::string> expected = kBanner;
  for (const char* line : {"Setting Audio Driver", "Set Audio Driver", "", "\tRequested Resolution : 800x600",
                           "\tSetup Loaded", "", "Grabbing Previous Scores", ""})
    expected.push_back(line);
  const auto lines = Log();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(expected.size())), expected);
  // Every line, the last included, ends in CR LF.
  const std::string text = LogText();
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    EXPECT_EQ(text[at - 1], '\r');
  EXPECT_EQ(lines.back(), "Play again, soon!!");
}

TEST_F(StartUpProgram, SettingsFileLinesAndSecondStartTruncatesTheLog) {
  const auto setup = [&] {
    WriteWholeFile(folder_.path() / "Files" / "Setup.ini",
                   "[Graphics]\r\nFullscreen = True\r\nWidth=1024\r\nHeight=768\r\nAudioDriver = Null\r\n");
  };
  setup();
  ASSERT_EQ(Run(), 0);
  setup();  // the first run's closing wrote its own settings
  ASSERT_EQ(Run(), 0);
  const auto lines = Log();
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), kBanner);
  EXPECT_EQ(lines[8], "\tReading Setup File");
  EXPECT_EQ(lines[9], "\tSetting to Fullscreen");
  EXPECT_EQ(lines[10], "Setting Audio Driver");
  EXPECT_EQ(lines[13], "\tRequested Resolution : 1024x768");
  int banners = 0;
  for (const auto& line : lines) banners += line == "Wendlemar's Plonkfest Engine";
  EXPECT_EQ(banners, 1);
}

TEST_F(StartUpProgram, GameFolderIsCurrentAfterStartUp) {
  ASSERT_EQ(Run(), 0);
  EXPECT_FALSE(fs::exists(folder_.path() / "Files" / "234" / "crash.dat"));
}

TEST_F(StartUpProgram, MissingFoldersAreMadeAndTheProgramRuns) {
  fs::remove_all(folder_.path() / "Files");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Log().front(), kBanner.front());
}

TEST_F(StartUpProgram, DisplayThatCannotOpenEndsWithAFailure) {
  EXPECT_EQ(Run([] { hl::SetOpenDisplayFails(true); }), 1);
  const auto lines = Log();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "\tCould not open the display at 800x600. Closing.");
  EXPECT_FALSE(fs::exists(folder_.path() / "Files" / "234" / "crash.dat"));
}

// A save killed half-way leaves its temporary file; the next start removes exactly those, even when
// it then saves nothing (here the display cannot open).
TEST_F(StartUpProgram, LeftoversOfAnUnfinishedSaveAreRemovedAndNothingElse) {
  const fs::path files = folder_.path() / "Files";
  WriteWholeFile(files / "Setup.ini.new", "[Graphics]\r\nWid");
  WriteWholeFile(files / "234" / "scores.dat.new", "half a record");
  WriteWholeFile(files / "234" / "Setup.ini.new", "not where the settings are saved");
  WriteWholeFile(files / "notes.new", "the player's own");
  EXPECT_EQ(Run([] { hl::SetOpenDisplayFails(true); }), 1);
  EXPECT_FALSE(fs::exists(files / "Setup.ini.new"));
  EXPECT_FALSE(fs::exists(files / "234" / "scores.dat.new"));
  EXPECT_TRUE(fs::exists(files / "234" / "Setup.ini.new"));
  EXPECT_TRUE(fs::exists(files / "notes.new"));

  // A link or a folder of that name is not a leftover of ours: neither it nor what it points to goes.
  WriteWholeFile(folder_.path() / "elsewhere.txt", "kept");
  fs::create_symlink(folder_.path() / "elsewhere.txt", files / "Setup.ini.new");
  fs::create_directory(files / "234" / "scores.dat.new");
  EXPECT_EQ(Run([] { hl::SetOpenDisplayFails(true); }), 1);
  EXPECT_TRUE(fs::is_symlink(files / "Setup.ini.new"));
  EXPECT_EQ(ReadWholeFile(folder_.path() / "elsewhere.txt"), "kept");
  EXPECT_TRUE(fs::is_directory(files / "234" / "scores.dat.new"));
}

TEST_F(StartUpProgram, FiveJoysticksProbeOnlyFour) {
  // The probe reads the platform ports; with five attached the program still starts and ends.
  EXPECT_EQ(Run([] { hl::SetJoysticks(std::vector<hl::Joystick>(5)); }), 0);
}

void MakePlainFile(const fs::path& path) {
  fs::remove_all(path);
  WriteWholeFile(path, "not a folder");
}

// Every folder of the run-time tree missing or unusable, at start-up and at closing: the program
// runs, and what it writes lands in its place or nowhere, never elsewhere.
TEST_F(StartUpProgram, FilesLandInTheirPlacesOrNowhere) {
  const std::set<std::string> all = {"Files/Debug.txt", "Files/Setup.ini", "Files/234/scores.dat"};
  const struct {
    const char* name;
    std::function<void(const fs::path&)> before;  // given the scratch folder
    std::function<void()> during;  // from the script, while the game runs
    std::set<std::string> planted;
    std::set<std::string> written;
  } cases[] = {
      {"Files/ missing", [](const fs::path& r) { fs::remove_all(r / "Files"); }, [] {}, {}, all},
      {"Files/234/ missing", [](const fs::path& r) { fs::remove_all(r / "Files" / "234"); }, [] {}, {}, all},
      {"Files/Common/ missing", [](const fs::path& r) { fs::remove_all(r / "Files" / "Common"); }, [] {}, {},
       all},
      {"Files a plain file", [](const fs::path& r) { MakePlainFile(r / "Files"); }, [] {}, {"Files"}, {}},
      {"Files/234 a plain file", [](const fs::path& r) { MakePlainFile(r / "Files" / "234"); }, [] {}, {"Files/234"},
       {"Files/Debug.txt", "Files/Setup.ini"}},
      {"Files/Common a plain file", [](const fs::path& r) { MakePlainFile(r / "Files" / "Common"); }, [] {}, {"Files/Common"}, all},
      {"Files/Common a plain file by the closing",
       [](const fs::path&) {},
       [] { MakePlainFile("../Common"); },
       {"Files/Common"}, all},
      {"the game folder gone by the closing", [](const fs::path&) {},
       [] { MakePlainFile("../234"); },
       {"Files/234"}, {"Files/Debug.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.path() / "Files");
    fs::remove(folder_.path() / "drawing.txt");
    SetUp();
    c.before(folder_.path());
    const auto during = c.during;
    EXPECT_EQ(Run([during] { hl::At(3000, during); }), 0);
    EXPECT_EQ(WrittenFiles(c.planted), c.written);
  }
}

TEST_F(StartUpProgram, GameFolderThatCannotBeEnteredIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root enters folders without the execute bit";
  fs::permissions(folder_.path() / "Files" / "234", fs::perms::owner_exec, fs::perm_options::remove);
  EXPECT_EQ(Run(), 0);
  fs::permissions(folder_.path() / "Files" / "234", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_EQ(WrittenFiles({}), (std::set<std::string>{"Files/Debug.txt", "Files/Setup.ini"}));
}

}  // namespace
