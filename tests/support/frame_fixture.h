// EngineFixture in a game folder (scratch/Files/234/), with the per-frame service's state, the comment lines and the score popups back at
// their start values, and helpers to read what was drawn.
#pragma once
#include <vector>

#include "platform/headless.h"
#include "tests/support/engine_fixture.h"

class FrameTest : public EngineFixture {
 protected:
  void SetUp() override;
  // A fresh machine and fresh tables again, for tables of cases that each need one.
  static void Fresh();
  // The recorded calls of one kind, in order.
  static std::vector<plat::headless::DrawCall> Calls(plat::headless::CallKind kind);
  // A 16 by 16 image of frames, handle at its centre, as the shared assets are loaded.
  static int Square(int frames = 1);
};
