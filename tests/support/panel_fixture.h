// FrameTest with what the options panel draws with: font slots 2 and 7 from a real face and a
// 64-frame icon sheet in both of its forms.
#pragma once
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/frame_fixture.h"

class PanelTest : public FrameTest {
 protected:
  void SetUp() override;
  // One pass of a screen loop, with only its own calls recorded.
  static int Pass(int showPointer = 0);
  // The pointer where the next pass's controls see it.
  static void PointAt(int x, int y);
  // The recorded text calls with this text.
  static std::vector<plat::headless::DrawCall> TextCalls(const std::string& text);
  // The recorded images of the unfiltered icon sheet, by frame.
  static std::vector<int> IconFrames();
};
