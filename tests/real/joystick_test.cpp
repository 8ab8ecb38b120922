// Joysticks through SDL's virtual joysticks.
#include <gtest/gtest.h>
#include <SDL.h>

#include "platform/joystick.h"

namespace {

// Each test gets a fresh virtual pad with six axes, five buttons and one hat. SDL itself opens it
// so the test can set its inputs, and the joystick subsystem is started before it and stopped
// after it.
class VirtualStick : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 5;
    desc.nhats = 1;
    desc.name = "Test Pad";
    // The device index is kept for detaching; -1 marks a pad that is already gone.
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index_, 0) << SDL_GetError();
    stick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(stick_, nullptr);
  }
  void TearDown() override {
    // Both checks let a test that has already closed and detached the stick, as the pulled-out
    // test does, leave TearDown nothing to undo.
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    plat::JoyCount();  // lets the back-end notice and close its handle
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(VirtualStick, AxesButtonsAndName) {
  EXPECT_EQ(plat::JoyCount(), 1);
  EXPECT_EQ(plat::JoyName(0), "Test Pad");
  // Five buttons set the low five bits of the caps mask.
  EXPECT_EQ(plat::JoyButtonCaps(0), 0b11111);
  const Sint16 raw[6] = {-32768, 32767, 16384, -16384, 0, 8192};
  for (int a = 0; a < 6; ++a) SDL_JoystickSetVirtualAxis(stick_, a, raw[a]);
  SDL_JoystickSetVirtualButton(stick_, 3, SDL_PRESSED);
  const plat::JoyAxis axes[6] = {plat::JoyAxis::X, plat::JoyAxis::Y, plat::JoyAxis::Z,
                                 plat::JoyAxis::R, plat::JoyAxis::U, plat::JoyAxis::V};
  // -32768 reads -1, 32767 reads 1, 16384 reads 0.5 and 8192 reads 0.25, each within 0.001.
  const float want[6] = {-1, 1, 0.5f, -0.5f, 0, 0.25f};
  for (int a = 0; a < 6; ++a) EXPECT_NEAR(plat::JoyAxisValue(0, axes[a]), want[a], 0.001) << "axis " << a;
  // The button comes first and the port second. Button 5 lies past the pad's five, so it reads up.
  EXPECT_TRUE(plat::JoyButtonDown(3, 0));
  EXPECT_FALSE(plat::JoyButtonDown(2, 0));
  EXPECT_FALSE(plat::JoyButtonDown(5, 0));
  // Ports without a joystick read as nothing.
  EXPECT_EQ(plat::JoyName(1), "");
  EXPECT_EQ(plat::JoyAxisValue(1, plat::JoyAxis::X), 0);
  EXPECT_EQ(plat::JoyButtonCaps(1), 0);
}

TEST_F(VirtualStick, HatReadsClockwiseEighthsFromUp) {
  const struct {
    Uint8 sdl;
    float value;
  } table[] = {{SDL_HAT_CENTERED, -1},      {SDL_HAT_UP, 0},       {SDL_HAT_RIGHTUP, 0.125f},
               {SDL_HAT_RIGHT, 0.25f},      {SDL_HAT_RIGHTDOWN, 0.375f}, {SDL_HAT_DOWN, 0.5f},
               {SDL_HAT_LEFTDOWN, 0.625f},  {SDL_HAT_LEFT, 0.75f}, {SDL_HAT_LEFTUP, 0.875f}};
  // Centred reads -1. Each of the eight directions reads its eighth of a turn clockwise from up,
  // so right-down is 3/8 = 0.375.
  for (const auto& row : table) {
    SDL_JoystickSetVirtualHat(stick_, 0, row.sdl);
    EXPECT_EQ(plat::JoyHat(0), row.value) << "SDL hat " << int(row.sdl);
  }
}

TEST_F(VirtualStick, PulledOutReadsCentredWithNoButtons) {
  SDL_JoystickSetVirtualAxis(stick_, 0, 32767);
  SDL_JoystickSetVirtualHat(stick_, 0, SDL_HAT_LEFT);
  SDL_JoystickSetVirtualButton(stick_, 0, SDL_PRESSED);
  ASSERT_TRUE(plat::JoyButtonDown(0, 0));
  // The stick is closed and detached here, and both members are reset so TearDown does not undo
  // them again.
  SDL_JoystickClose(stick_);
  stick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(index_), 0);
  index_ = -1;
  // These reads come before any JoyCount call, so each must find the pad gone on its own and drop
  // the axis, hat and button set above.
  EXPECT_EQ(plat::JoyAxisValue(0, plat::JoyAxis::X), 0);
  EXPECT_EQ(plat::JoyHat(0), -1);
  EXPECT_FALSE(plat::JoyButtonDown(0, 0));
  EXPECT_EQ(plat::JoyButtonCaps(0), 0);
  EXPECT_EQ(plat::JoyCount(), 0);
}

// A stick with two axes and no hat: the axes it lacks read 0, its hat reads centred.
TEST(SmallStick, MissingAxesReadZero) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  // Two axes, one button and no hats.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 1, 0);
  ASSERT_GE(index, 0);
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  SDL_JoystickSetVirtualAxis(stick, 1, -32768);
  // Axis 1 reads as Y.
  EXPECT_EQ(plat::JoyAxisValue(0, plat::JoyAxis::Y), -1);
  EXPECT_EQ(plat::JoyAxisValue(0, plat::JoyAxis::Z), 0);
  EXPECT_EQ(plat::JoyAxisValue(0, plat::JoyAxis::V), 0);
  EXPECT_EQ(plat::JoyHat(0), -1);
  EXPECT_EQ(plat::JoyButtonCaps(0), 1);
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  // As in the fixture's TearDown, JoyCount runs before the subsystem stops.
  plat::JoyCount();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
