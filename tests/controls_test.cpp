#include <gtest/gtest.h>

#include <set>

#include "engine/joysticks.h"
#include "menus/control_slots.h"
#include "menus/controls.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace hl = plat::headless;

TEST(KeyName, TableSamplesAndJoystickParts) {
  const struct {
    int code;
    const char* name;
  } cases[] = {
      {1, "Left Mousebutton"}, {3, "Middle Mousebutton"}, {8, "Backspace"}, {9, "Tab"}, {13, "Return"},
      {27, "Escape"},          {32, "Space"},    {33, "Page Up"},   {47, "Help"},     {48, "0"},
      {57, "9"},               {65, "A"},        {90, "Z"},         {91, "Sys Left"}, {96, "0"},
      {105, "9"},              {106, "*"},       {109, "-"},        {111, "/"},       {112, "F1"},
      {123, "F12"},            {145, "ScrollLock"}, {160, "LShift"}, {165, "RAlt"},   {174, "Volume Down"},
      {186, ";"},              {192, "'"},       {219, "["},        {220, "\\"},      {222, "#"},
      {223, "`"},              {226, "\\"},
      // Joystick codes are named by their part alone, whatever the stick.
      {300, "Y-"}, {350, "Y-"}, {303, "X+"}, {311, "R+"}, {320, "Up"}, {325, "Right"}, {328, "Down"},
      {323, "Left"}, {330, "0"}, {331, "1"}, {349, "19"}, {499, "19"},
      // Keys missing from the table fall under the same rule.
      {4, "Z-"}, {25, "Right"}, {95, "15"}, {250, "Y-"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << "code " << c.code;
}

class Controls : public EngineFixture {
 protected:
  // Sticks as the probe at start-up finds them.
  void Attach(std::vector<hl::Joystick> sticks) {
    hl::SetJoysticks(std::move(sticks));
    ProbeJoysticks();
  }
  hl::Joystick& Pad(int stick) { return hl::JoystickAt(stick - 1); }
  // The codes of stick 1's parts 0..49 that key() reports.
  std::set<int> ActiveParts() {
    std::set<int> parts;
    for (int part = 0; part < 50; ++part)
      if (key(300 + part)) parts.insert(part);
    return parts;
  }
};

TEST_F(Controls, KeyboardCodes) {
  hl::SetKeyDown(plat::KeyTab, true);
  EXPECT_EQ(key(9), 0);  // Tab never acts as a control...
  EXPECT_EQ(GetKey(), 9);  // ...but is captured
  hl::SetKeyDown(plat::KeyTab, false);
  hl::SetKeyDown(plat::KeyBackspace, true);
  EXPECT_EQ(key(8), 0);
  EXPECT_EQ(GetKey(), 8);
  hl::SetKeyDown(plat::KeyBackspace, false);

  hl::SetKeyDown(plat::KeyLeftShift, true);
  hl::SetKeyDown('A', true);
  EXPECT_EQ(key(65), 1);
  EXPECT_EQ(key(160), 1);
  EXPECT_EQ(GetKey(), 65);  // the lowest held code
  hl::SetKeyDown(plat::KeyF12, true);
  EXPECT_EQ(GetKey(), 0);  // nothing while F12 is held
  hl::SetKeyDown(plat::KeyF12, false);
  hl::SetKeyDown(plat::KeyF11, true);
  EXPECT_EQ(GetKey(), 0);  // nor while F11 is
  EXPECT_EQ(key(122), 1);
}

TEST_F(Controls, CodesThatNameNothingAreNeverActive) {
  for (int k = 0; k < 256; ++k) hl::SetKeyDown(k, true);
  Attach({hl::Joystick{}});
  Pad(1).buttonsDown = 0xF;
  for (int code : {-1, -300, 0, 255, 256, 299, 500, 1000, 312, 319, 321, 329})
    EXPECT_EQ(key(code), 0) << "code " << code;
}

TEST_F(Controls, AxesAgainstTheirRestValues) {
  // Joystick parts 2k and 2k+1 are the minus and plus sides of Y, X, Z, U, V, R; the platform's order is
  // X, Y, Z, R, U, V.
  const int platformAxisOfPair[6] = {1, 0, 2, 4, 5, 3};
  Attach({hl::Joystick{}});
  for (int part = 0; part <= 11; ++part) {
    const int axis = platformAxisOfPair[part / 2];
    Pad(1).axes[axis] = part % 2 ? 0.9f : -0.9f;
    EXPECT_EQ(ActiveParts(), std::set<int>{part}) << "part " << part;
    EXPECT_EQ(GetKey(), 300 + part) << "part " << part;
    Pad(1).axes[axis] = 0;
  }
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, AxisRestingOffCentre) {
  hl::Joystick pad;
  pad.axes[1] = 0.2f;  // Y at rest
  Attach({pad});
  const struct {
    float y;
    std::set<int> active;
  } cases[] = {{0.2f, {}}, {0.45f, {}}, {0.55f, {1}}, {-0.05f, {}}, {-0.2f, {0}}};
  for (const auto& c : cases) {
    Pad(1).axes[1] = c.y;
    EXPECT_EQ(ActiveParts(), c.active) << "Y " << c.y;
  }
}

TEST_F(Controls, HatDirectionsAndCapture) {
  Attach({hl::Joystick{}});  // centred at the probe: the stick has a hat
  ASSERT_EQ(StickHat[1], 1);
  const struct {
    float hat;
    std::set<int> active;
    int captured;
  } cases[] = {
      {-1, {}, 0},           {0, {20}, 320},        {0.125f, {20, 25}, 0}, {0.25f, {25}, 325},
      {0.375f, {25, 28}, 0}, {0.5f, {28}, 328},     {0.625f, {28, 23}, 0}, {0.75f, {23}, 323},
      {0.875f, {23, 20}, 0},
  };
  for (const auto& c : cases) {
    Pad(1).hat = c.hat;
    EXPECT_EQ(ActiveParts(), c.active) << "hat " << c.hat;
    EXPECT_EQ(GetKey(), c.captured) << "hat " << c.hat;
  }
  // A diagonal captures nothing from the hat and goes on to the buttons.
  Pad(1).hat = 0.125f;
  Pad(1).buttonsDown = 1 << 2;
  EXPECT_EQ(GetKey(), 332);
}

TEST_F(Controls, HatOfAStickWithoutOne) {
  hl::Joystick pad;
  pad.hat = 0;  // not centred at the probe
  Attach({pad});
  ASSERT_EQ(StickHat[1], 0);
  EXPECT_EQ(key(320), 0);
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, Buttons) {
  hl::Joystick pad;
  pad.buttonCount = 20;
  Attach({pad});
  Pad(1).buttonsDown = 1 << 3;
  EXPECT_EQ(key(333), 1);
  EXPECT_EQ(key(334), 0);
  EXPECT_EQ(GetKey(), 333);
  Pad(1).buttonsDown = 1 << 19;
  EXPECT_EQ(key(349), 1);
  EXPECT_EQ(GetKey(), 0);  // button 19 is never captured

  // Capture follows the button-capability mask.
  Attach({hl::Joystick{}});  // four buttons
  Pad(1).buttonsDown = 1 << 5;
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, CaptureOrder) {
  hl::Joystick pad;
  Attach({pad, pad});
  Pad(2).buttonsDown = 1;
  EXPECT_EQ(GetKey(), 380);  // stick 2's button 0
  Pad(1).buttonsDown = 1 << 1;
  EXPECT_EQ(GetKey(), 331);  // stick 1 before stick 2
  Pad(1).axes[0] = 1;
  EXPECT_EQ(GetKey(), 303);  // axes before buttons
  hl::SetKeyDown('Z', true);
  EXPECT_EQ(GetKey(), 90);  // keys before sticks
}

TEST_F(Controls, DisabledAbsentAndUnpluggedSticks) {
  Attach({hl::Joystick{}, hl::Joystick{}});
  for (int stick : {1, 2}) {
    Pad(stick).buttonsDown = 1;
    Pad(stick).axes[0] = 1;
  }
  StickOn[1] = 0;
  EXPECT_EQ(key(330), 0);
  EXPECT_EQ(key(303), 0);
  EXPECT_EQ(key(380), 1);
  EXPECT_EQ(GetKey(), 353);  // stick 2's X+
  EXPECT_EQ(key(430), 0);  // stick 3 is not there

  Pad(2).attached = false;
  EXPECT_EQ(key(380), 0);
  EXPECT_EQ(GetKey(), 0);

  Attach({});
  EXPECT_EQ(StickCount, 0);
  EXPECT_EQ(key(330), 0);
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, PlayKeyReadsThePlayersSlot) {
  Attach({hl::Joystick{}});
  KeyV[(2 - 1) * 20 + SlotButton1] = 330;
  Pad(1).buttonsDown = 1;
  EXPECT_EQ(PlayKey(SlotButton1, 2), 1);
  EXPECT_EQ(PlayKey(SlotButton1, 1), 0);  // player 1's Z is not held
  hl::SetKeyDown('Z', true);
  EXPECT_EQ(PlayKey(SlotButton1, 1), 1);
  EXPECT_EQ(PlayKey(SlotButton2, 3), 0);  // unbound
}

}  // namespace
