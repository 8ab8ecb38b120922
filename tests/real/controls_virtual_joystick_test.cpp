// Control codes of joystick inputs through SDL's virtual joysticks.
#include <gtest/gtest.h>
#include <SDL.h>

#include <set>

#include "engine/joysticks.h"
#include "menus/control_slots.h"
#include "menus/controls.h"

namespace {

// Attaches one virtual game-controller stick with 6 axes, 20 buttons and a hat, builds the
// joystick tables, zeroes 101 KeyV entries and probes, so each test sees exactly this stick as
// stick 1.
class VirtualStickControls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 20;
    desc.nhats = 1;
    desc.name = "Control Pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index_, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(stick_, nullptr);
    Centre();  // Y rests a little off centre when the program starts
    CreateJoystickTables();
    KeyV.assign(101, 0);
    // The axes are set before the probe, which records the resting Y of 0.2 that ProbedAtRest
    // reads back from StickY.
    ProbeJoysticks();
  }
  void TearDown() override {
    if (stick_) SDL_JoystickClose(stick_);
    // Only handles still held are released; PulledOutNothingIsActive closes and detaches its stick
    // itself and resets both fields.
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    ProbeJoysticks();  // lets the back-end notice and close its handle
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  // Codes 300..349 cover every code the cases below expect from axes, hat and buttons.
  std::set<int> Active() {
    std::set<int> codes;
    for (int code = 300; code < 350; ++code)
      if (key(code)) codes.insert(code);
    return codes;
  }
  // The rest position; SDL starts a game controller's triggers (axes 4 and 5) at their lowest.
  void Centre() {
    // 6554 of 32767 is 0.2 of full travel.
    for (int a = 0; a < 6; ++a) SDL_JoystickSetVirtualAxis(stick_, a, a == 1 ? 6554 : 0);  // Y 0.2
    SDL_JoystickSetVirtualHat(stick_, 0, SDL_HAT_CENTERED);
    for (int b = 0; b < 20; ++b) SDL_JoystickSetVirtualButton(stick_, b, SDL_RELEASED);
  }
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(VirtualStickControls, ProbedAtRest) {
  ASSERT_EQ(StickCount, 1);
  EXPECT_EQ(Stick[1], "Control Pad");
  EXPECT_EQ(StickBut[1], (1 << 20) - 1);
  EXPECT_EQ(StickHat[1], 1);
  EXPECT_NEAR(StickY[1], 0.2f, 0.001f);
  EXPECT_EQ(Active(), std::set<int>{});
  EXPECT_EQ(GetKey(), 0);
}

// Y is judged against its 0.2 rest: -1638 is -0.05, exactly 0.25 above the other side of rest, and
// gives nothing; 17000 is about 0.519, more than 0.3 past rest, and gives 301; 15000 is about
// 0.458 and falls short.
TEST_F(VirtualStickControls, AxesHatAndButtons) {
  // SDL's axes 0..5 are X, Y, Z, R, U, V.
  const struct {
    const char* what;
    int axis;
    Sint16 value;
    Uint8 hat;
    int button;
    std::set<int> active;
    int captured;
  } cases[] = {
      {"X left", 0, -32768, SDL_HAT_CENTERED, -1, {302}, 302},
      {"X right", 0, 32767, SDL_HAT_CENTERED, -1, {303}, 303},
      {"Y up to its rest minus 0.25", 1, -1638, SDL_HAT_CENTERED, -1, {}, 0},
      {"Y down past its rest plus 0.3", 1, 17000, SDL_HAT_CENTERED, -1, {301}, 301},
      {"Y down short of it", 1, 15000, SDL_HAT_CENTERED, -1, {}, 0},
      {"Z", 2, 32767, SDL_HAT_CENTERED, -1, {305}, 305},
      {"R", 3, -32768, SDL_HAT_CENTERED, -1, {310}, 310},
      {"U", 4, 32767, SDL_HAT_CENTERED, -1, {307}, 307},
      {"V", 5, -32768, SDL_HAT_CENTERED, -1, {308}, 308},
      {"hat up", -1, 0, SDL_HAT_UP, -1, {320}, 320},
      {"hat right", -1, 0, SDL_HAT_RIGHT, -1, {325}, 325},
      {"hat down-left", -1, 0, SDL_HAT_LEFTDOWN, -1, {328, 323}, 0},
      {"hat left with button 4", -1, 0, SDL_HAT_LEFT, 4, {323, 334}, 323},
      {"button 0", -1, 0, SDL_HAT_CENTERED, 0, {330}, 330},
      {"button 19", -1, 0, SDL_HAT_CENTERED, 19, {349}, 0},
  };
  for (const auto& c : cases) {
    // Every case starts from rest, so nothing held in the previous case carries over.
    Centre();
    if (c.axis >= 0) SDL_JoystickSetVirtualAxis(stick_, c.axis, c.value);
    SDL_JoystickSetVirtualHat(stick_, 0, c.hat);
    if (c.button >= 0) SDL_JoystickSetVirtualButton(stick_, c.button, SDL_PRESSED);
    EXPECT_EQ(Active(), c.active) << c.what;
    // The captured code can differ from the active set: the diagonal hat and button 19 are active
    // yet GetKey gives 0, while hat left with button 4 captures 323.
    EXPECT_EQ(GetKey(), c.captured) << c.what;
  }
}

TEST_F(VirtualStickControls, BoundSlotsAndASwitchedOffStick) {
  // Player 2's block of 20 slots starts at (2 - 1) * 20; code 333 is button 3, since button 0 is
  // 330.
  KeyV[(2 - 1) * 20 + SlotButton1] = 333;
  SDL_JoystickSetVirtualButton(stick_, 3, SDL_PRESSED);
  EXPECT_EQ(PlayKey(SlotButton1, 2), 1);
  // Clearing StickOn for stick 1 makes both PlayKey and GetKey ignore the held button.
  StickOn[1] = 0;
  EXPECT_EQ(PlayKey(SlotButton1, 2), 0);
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(VirtualStickControls, PulledOutNothingIsActive) {
  SDL_JoystickSetVirtualButton(stick_, 0, SDL_PRESSED);
  ASSERT_EQ(key(330), 1);
  SDL_JoystickClose(stick_);
  stick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(index_), 0);
  index_ = -1;
  // The held button reads 0 once the stick is detached, with no new probe in between.
  EXPECT_EQ(key(330), 0);
  EXPECT_EQ(GetKey(), 0);
}

}  // namespace
