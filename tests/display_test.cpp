/*
 * Tests how the engine reads display modes. ListResolutions builds a 1-based list of sizes in
 * ResolutionW and ResolutionH and matches the requested size against it. FullscreenDepth picks a
 * colour depth for a size, and ChooseDesignResolution sets the virtual screen from the screen's
 * shape. ChangeRes opens the display and writes a block of log lines. Modes come from the headless
 * platform, and Request writes the wanted size into Options before each call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/settings.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/engine_fixture.h"

namespace {

using plat::DisplayMode;
namespace hl = plat::headless;

class DisplaySetup : public EngineFixture {
 protected:
  void Request(int w, int h, int fullscreen = 0) {
    Options[OptWidth] = w;
    Options[OptHeight] = h;
    Options[OptFullscreen] = fullscreen;
  }
  std::vector<std::pair<int, int>> Listed() const {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 1; i <= MostResses; ++i) sizes.emplace_back(ResolutionW[i], ResolutionH[i]);
    return sizes;
  }
};

TEST_F(DisplaySetup, ListsEachSizeOfAKnownShapeOnce) {
  hl::SetDisplayModes({{1024, 768, 32, 60}, {1024, 768, 16, 60}, {1024, 768, 32, 75}, {1280, 1024, 32, 60},
                       {1366, 768, 32, 60}, {1280, 800, 32, 60}, {640, 480, 32, 60}, {1024, 768, 16, 75}});
  Request(1366, 768);
  ListResolutions();
  // Repeats of 1024x768 at other depths and rates are listed once, in first-seen order, and
  // 1280x1024 is left out; the requested 1366x768 is entry 2.
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{1024, 768}, {1366, 768}, {1280, 800}, {640, 480}}));
  EXPECT_EQ(Options[OptResIndex], 2);
  EXPECT_EQ(MyScrw, 1366);
  EXPECT_EQ(Options[OptWidth], 1366);
}

TEST_F(DisplaySetup, UnlistedRequestFallsBackToThePreviousSize) {
  hl::SetDisplayModes({{1280, 1024, 32, 60}, {1024, 768, 32, 60}});
  Options[OptResIndex] = 7;
  Request(1280, 1024);
  ListResolutions();
  // 1280x1024 is not listed, so the screen and the options drop to 800x600 while the index keeps
  // its old 7.
  EXPECT_EQ(MyScrw, 800);
  EXPECT_EQ(MyScrh, 600);
  EXPECT_EQ(Options[OptWidth], 800);
  EXPECT_EQ(Options[OptHeight], 600);
  EXPECT_EQ(Options[OptResIndex], 7);

  hl::SetDisplayModes({});
  Request(1024, 768);
  ListResolutions();
  EXPECT_EQ(MostResses, 0);
  EXPECT_EQ(Options[OptWidth], 800);
}

TEST_F(DisplaySetup, FullscreenDepthPrefersThirtyTwoBits) {
  // Of 16 and 24 bits, 24 is taken; a lone 8-bit mode or an absent size gives 0.
  hl::SetDisplayModes({{1024, 768, 16, 60}, {1024, 768, 24, 75}, {800, 600, 16, 60}, {640, 480, 8, 60}});
  EXPECT_EQ(FullscreenDepth(1024, 768), 24);
  EXPECT_EQ(FullscreenDepth(800, 600), 16);
  EXPECT_EQ(FullscreenDepth(640, 480), 0);
  EXPECT_EQ(FullscreenDepth(1600, 1200), 0);
}

TEST_F(DisplaySetup, DesignResolutionByShape) {
  struct Case {
    int w, h, vw, vh, wide;
    const char* line;
  } cases[] = {
      {1366, 768, 1600, 900, 1, "\tWidescreen mode!"},
      {1920, 1080, 1600, 900, 1, "\tWidescreen mode!"},
      {1280, 800, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
      {1680, 1050, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
      {1024, 768, 1280, 960, 0, nullptr},
      {1600, 1200, 1280, 960, 0, nullptr},
      {1280, 1024, 1280, 960, 0, nullptr},
  };
  for (const Case& c : cases) {
    // Closing the log lets StartLog begin afresh, so LogLines holds only this case's lines.
    if (DebugFile) plat::CloseFile(DebugFile);
    StartLog();
    MyScrw = c.w;
    MyScrh = c.h;
    // Start from the opposite flag, so the check below proves ChooseDesignResolution writes it.
    Options[OptWidescreen] = 1 - c.wide;
    ChooseDesignResolution();
    EXPECT_EQ(VorScrw, c.vw) << c.w << "x" << c.h;
    EXPECT_EQ(VorScrh, c.vh);
    EXPECT_EQ(Options[OptWidescreen], c.wide);
    const auto lines = LogLines();
    if (c.line) EXPECT_EQ(lines, std::vector<std::string>{c.line});
    else EXPECT_TRUE(lines.empty());
  }
}

TEST_F(DisplaySetup, FirstCallLogsAndOpensTheWindow) {
  StartLog();
  hl::SetDisplayModes({{1024, 768, 32, 60}});
  Request(1024, 768);
  Options[OptGfxEngine] = 2;
  ChangeRes();
  // The shared and the game's assets log their own lines between these.
  auto lines = LogLines();
  ASSERT_GE(lines.size(), 6u);
  // Keep the first five lines and the last one.
  lines.erase(lines.begin() + 5, lines.end() - 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "-=-=-=-=-=-=-=-=-=-=-=-=-=-", "Applying Graphical Settings",
                                             "\tUsing OpenGL Driver", "\tResolution : 1024x768,0",
                                             "-=-=-=-=-=-=-=-=-=-=-=-=-=-"}));
  // The engine option of 2 comes back as 0, and the 4:3 screen gets a 1280x960 virtual size.
  EXPECT_EQ(Options[OptGfxEngine], 0);
  EXPECT_TRUE(plat::DisplayOpen());
  EXPECT_EQ(plat::DisplayWidth(), 1024);
  EXPECT_EQ(plat::VirtualWidth(), 1280.f);
  EXPECT_EQ(plat::VirtualHeight(), 960.f);
  EXPECT_FALSE(std::filesystem::exists(folder_->path() / "crash.dat"));
}

TEST_F(DisplaySetup, LaterCallsCloseTheDisplayFirst) {
  StartLog();
  FirstRun = 1;
  ChangeRes();
  const auto lines = LogLines();
  ASSERT_GE(lines.size(), 4u);
  // With FirstRun set, the fourth line reports an in-game change in place of the driver line that
  // the first call writes there.
  EXPECT_EQ(lines[3], "\tChanged Graphics Mode ingame.");
}

TEST_F(DisplaySetup, FullscreenDepthsInTheResolutionLine) {
  struct Case {
    std::vector<DisplayMode> modes;
    const char* line;
  } cases[] = {
      {{{1024, 768, 32, 60}, {1024, 768, 16, 60}}, "\tResolution : 1024x768,32"},
      {{{1024, 768, 16, 60}}, "\tResolution : 1024x768,16"},
      {{{1024, 768, 8, 60}}, "\tResolution : 1024x768,0"},
  };
  for (const Case& c : cases) {
    if (DebugFile) plat::CloseFile(DebugFile);
    StartLog();
    FirstRun = 0;  // the first opening each time: the shared-asset loader sets it
    hl::SetDisplayModes(c.modes);
    Request(1024, 768, 1);
    ChangeRes();
    // Entry 4 is the resolution line: its depth is 32 where 32 and 16 both exist, 16 when 16 is
    // alone, and 0 when only 8 bits are offered.
    EXPECT_EQ(LogLines().at(4), c.line);
    EXPECT_EQ(Options[OptFullscreen], 1);  // a window now, the full screen tried again next time
  }
}

}  // namespace
