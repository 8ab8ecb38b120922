/*
 * Sets up FrameTest with a scratch Files/ tree and the game folder entered. Fresh then resets the
 * headless machine, the tables and the frame and score state. Calls and Square serve tests that
 * read what was drawn.
 */
#include "tests/support/frame_fixture.h"

#include <filesystem>

#include "engine/comments.h"
#include "engine/frame.h"
#include "game/game_globals.h"
#include "engine/startup.h"
#include "platform/draw.h"

void FrameTest::SetUp() {
  EngineFixture::SetUp();
  // The game folder's layout, so routines that step up to "Files/" stay inside the scratch folder.
  std::filesystem::create_directories(folder_->path() / "Files" / "Common");
  std::filesystem::create_directories(folder_->path() / "Files" / "234");
  std::filesystem::current_path(folder_->path() / "Files" / "234");
  Fresh();
}

void FrameTest::Fresh() {
  // Resets the headless machine again even though EngineFixture::SetUp already did, so a test that
  // calls Fresh part-way also starts from an empty recording.
  plat::headless::Reset();
  CreateEngineTables();
  LastFrame = 0;
  Frametook = 0;
  frameavg = 0;
  FramesPerSec = 0;
  SkipDraw = 0;
  DebugMode = 0;
  InGame = 0;
  OptionScreen = 0;
  mx = my = wx = wy = mh1 = mh2 = 0;
  CollectedMemory = 0;
  comments.clear();
  scoreget.clear();
  score = 0;
  scrx = 0;
}

std::vector<plat::headless::DrawCall> FrameTest::Calls(plat::headless::CallKind kind) {
  std::vector<plat::headless::DrawCall> found;
  for (const plat::headless::DrawCall& call : plat::headless::Recorded())
    if (call.kind == kind) found.push_back(call);
  return found;
}

int FrameTest::Square(int frames) {
  plat::AutoMidHandle(true);
  return plat::CreateImage(16, 16, frames, 0);
}
