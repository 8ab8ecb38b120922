/*
 * Prepares option-panel tests on top of FrameTest: two DejaVu faces in font slots 2 and 7, square
 * 64-frame icon sheets, a 1280x960 screen both real and design, and no joysticks. Pass draws one
 * frame through fps and returns its result, PointAt moves the mouse, and the two finders read the
 * recorded text and icon draws.
 */
#include "tests/support/panel_fixture.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/game_identity.h"
#include "game/game_tables.h"
#include "menus/options_panel.h"
#include "platform/draw.h"

namespace hl = plat::headless;

namespace {
constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

void PanelTest::SetUp() {
  FrameTest::SetUp();
  Font[2] = plat::LoadImageFont(kFace, 14, plat::kFontSmooth);
  Font[7] = plat::LoadImageFont(kFace, 32, plat::kFontSmooth);
  // A missing system face fails SetUp here, and the test body is not run.
  ASSERT_NE(Font[2], 0);
  ASSERT_NE(Font[7], 0);
  CommonIcons = Square(64);
  CommonIconsF = Square(64);
  optin = -300;
  VorScrw = 1280;
  VorScrh = 960;
  MyScrw = 1280;
  MyScrh = 960;
  MostResses = 0;
  AuxDrivers.clear();
  StickCount = 0;
  AvailablePlayers = 4;
  MouseInput = 0;
  GameName = "#234 : Zibbo Rattlebang";
}

int PanelTest::Pass(int showPointer) {
  // The recording is cleared first, so what Calls returns afterwards comes from this one frame
  // only.
  hl::ClearRecorded();
  CLS3d(1);
  ResetDraw();
  return fps(60, 1, showPointer);
}

void PanelTest::PointAt(int x, int y) {
  // The platform mouse and the engine's mx and my are set together, so code reading either one
  // sees the same point.
  hl::SetMouse(float(x), float(y));
  mx = x;
  my = y;
}

std::vector<hl::DrawCall> PanelTest::TextCalls(const std::string& text) {
  std::vector<hl::DrawCall> found;
  for (const hl::DrawCall& call : Calls(hl::CallKind::Text))
    if (call.text == text) found.push_back(call);
  return found;
}

std::vector<int> PanelTest::IconFrames() {
  std::vector<int> frames;
  for (const hl::DrawCall& call : Calls(hl::CallKind::Image))
    if (call.image == CommonIcons) frames.push_back(call.frame);
  return frames;
}
