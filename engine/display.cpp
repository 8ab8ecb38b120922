/*
 * Opens the display and rebuilds what depends on it. ChangeRes lists the offered sizes and closes
 * any open display. It picks a depth for full screen, opens the size in MyScrw x MyScrh and
 * chooses the design space from its shape. Then it reloads the common and game assets. A crash.dat
 * marker exists from before the open until the assets are loaded, so it stays on disk if the
 * program stops in between.
 */
#include "engine/display.h"

#include <cstdio>

#include "engine/comments.h"
#include "engine/debug_log.h"
#include "engine/game_identity.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/text.h"
#include "game/game_assets.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

const char* const kRule = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";

bool HasListedShape(int w, int h) {
  const long long lw = w;
  // The division truncates, so shapes near these ratios pass too. For example, 1366x768 gives 1366
  // * 9 / 16 = 768. The widening to long long keeps the multiplication from overflowing.
  return h == lw * 10 / 16 || h == lw * 9 / 16 || h == lw * 3 / 4;
}

bool AlreadyListed(int w, int h) {
  for (int i = 1; i <= MostResses; ++i)
    if (ResolutionW[i] == w && ResolutionH[i] == h) return true;
  return false;
}

// The display could not be opened: running on without a window would look like success.
[[noreturn]] void FailWithoutDisplay() {
  const std::string message =
      "\tCould not open the display at " + Str(MyScrw) + "x" + Str(MyScrh) + ". Closing.";
  Debug(message);
  // The +1 skips the leading tab, which only suits the log.
  std::fprintf(stderr, "%s\n", message.c_str() + 1);
  plat::DeleteFile("crash.dat");
  if (DebugFile) plat::CloseFile(DebugFile);
  DebugFile = 0;
  plat::EndProgram(1);
}

}  // namespace

void ListResolutions() {
  MostResses = 0;
  const int count = plat::CountDisplayModes();
  for (int i = 0; i < count; ++i) {
    const plat::DisplayMode mode = plat::GetDisplayMode(i);
    const int w = mode.width, h = mode.height;
    if (!HasListedShape(w, h) || AlreadyListed(w, h)) continue;
    // Slot 0 is never used, so a vector of N slots holds at most N - 1 sizes. Listing stops there.
    if (MostResses + 1 >= int(ResolutionW.size())) break;
    ++MostResses;
    ResolutionW[MostResses] = w;
    ResolutionH[MostResses] = h;
    // The saved size is taken as the current size only when the platform offers it.
    if (w == Options[OptWidth] && h == Options[OptHeight]) {
      Options[OptResIndex] = MostResses;
      MyScrw = w;
      MyScrh = h;
    }
  }
  // Written back so the options always hold the size that will be opened, even when the saved one
  // was not found.
  Options[OptWidth] = MyScrw;
  Options[OptHeight] = MyScrh;
}

int FullscreenDepth(int width, int height) {
  for (int depth : {32, 24, 16})
    if (plat::DisplayModeExists(width, height, depth, 0)) return depth;
  return 0;
}

void ChooseDesignResolution() {
  Options[OptWidescreen] = 0;
  VorScrw = 1280;
  VorScrh = 960;
  // For example, 1920x1080 gives 1600x900 and 1680x1050 gives 1440x900. Any other shape, 4:3
  // included, keeps 1280x960.
  if ((long long)MyScrw * 9 / 16 == MyScrh) {
    Options[OptWidescreen] = 1;
    VorScrw = 1600;
    VorScrh = 900;
    Debug("\tWidescreen mode!");
  }
  if ((long long)MyScrw * 10 / 16 == MyScrh) {
    Options[OptWidescreen] = 1;
    VorScrw = 1440;
    VorScrh = 900;
    Debug("\tWidescreen mode B (10:16)!");
  }
}

int ChangeRes() {
  ListResolutions();
  Debug("");
  Debug(kRule);
  Debug("Applying Graphical Settings");
  // A display opened earlier is closed before the new one is opened.
  if (FirstRun == 1) {
    plat::CloseDisplay();
    Debug("\tChanged Graphics Mode ingame.");
  }
  Options[OptGfxEngine] = 0;
  plat::SelectGLDriver(2);
  Debug("\tUsing OpenGL Driver");

  int depth = 0;
  if (Options[OptFullscreen] == 1) {
    depth = FullscreenDepth(MyScrw, MyScrh);
    // Depth 0 opens a window instead, and the player is told through a comment line.
    if (depth == 0) AddComment("Can't set to fullscreen in this resolution.", 1);
  }
  Debug("\tResolution : " + Str(MyScrw) + "x" + Str(MyScrh) + "," + Str(depth));

  // The marker belongs in the game folder only.
  const int marker = InGameFolder() ? plat::OpenWrite("crash.dat", plat::WriteMode::Direct) : 0;
  if (marker) plat::CloseFile(marker);
  if (!plat::OpenDisplay(MyScrw, MyScrh, depth, 60, 0)) FailWithoutDisplay();

  ChooseDesignResolution();
  plat::SetVirtualResolution(float(VorScrw), float(VorScrh));
  LoadCommon();
  LoadGame();

  Debug(kRule);
  plat::DeleteFile("crash.dat");
  return 0;
}
