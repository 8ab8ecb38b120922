// Keyboard and mouse input from SDL events, as the window delivers them.
#include <SDL.h>

#include "platform/input.h"
#include "screen_fixture.h"

namespace {

// Each test starts with the keys flushed, the typed-character queue read until it is empty and any
// pending quit request taken, so input left by an earlier test cannot reach the counts checked
// here.
class Input : public realtest::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    plat::FlushKeys();
    // GetChar gives 0 once the queue is empty, which ends this drain and the reads in the tests
    // below.
    while (plat::GetChar()) {
    }
    plat::QuitRequested();
  }
  // Nothing else pumps SDL's queue between a push and the check after it, so the plat queries
  // below must take in pending events themselves.
  static void Key(SDL_Scancode sc, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
  }
  // SDL_strlcpy cuts the text to the event's fixed buffer and always ends it with a terminator.
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
};

TEST_F(Input, HitsCountPressesNotRepeatsAndDownFollowsTheKey) {
  Key(SDL_SCANCODE_A, true);
  Key(SDL_SCANCODE_A, true, true);
  Key(SDL_SCANCODE_A, true, true);
  EXPECT_TRUE(plat::KeyDown(65));
  Key(SDL_SCANCODE_A, false);
  Key(SDL_SCANCODE_A, true);
  // The two repeats add no hits: the 2 comes from the first press and from the press after the
  // release. Reading the count resets it, so the second read gives 0.
  EXPECT_EQ(plat::KeyHit(65), 2);
  EXPECT_EQ(plat::KeyHit(65), 0);
  EXPECT_TRUE(plat::KeyDown(65));
  Key(SDL_SCANCODE_A, false);
  EXPECT_FALSE(plat::KeyDown(65));
  Key(SDL_SCANCODE_LSHIFT, true);
  // Left shift reports under 160 only, while the generic 16 stays up.
  EXPECT_TRUE(plat::KeyDown(160));
  EXPECT_FALSE(plat::KeyDown(16));
  Key(SDL_SCANCODE_LSHIFT, false);
}

TEST_F(Input, TypedCharactersQueueAsUtf16WithBackspaceAndReturn) {
  Text("a\xc3\xa9");         // a, e acute
  Text("\xf0\x9f\x98\x80");  // outside the basic plane: a surrogate pair
  Key(SDL_SCANCODE_BACKSPACE, true);
  Key(SDL_SCANCODE_KP_ENTER, true);
  // UTF-8 turns into UTF-16 units: é is one unit and the emoji is two surrogate units. Backspace
  // queues 8 and keypad Enter queues 13.
  const int want[] = {'a', 0xE9, 0xD83D, 0xDE00, 8, 13};
  for (int code : want) EXPECT_EQ(plat::GetChar(), code);
  EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(Input, TypedQueueHoldsAtMost256AndFlushEmptiesIt) {
  // 300 pushes are 44 more than the queue holds.
  for (int i = 0; i < 300; ++i) Text("x");
  plat::PollEvents();
  int count = 0;
  while (plat::GetChar()) ++count;
  EXPECT_EQ(count, 256);
  Text("y");
  Key(SDL_SCANCODE_B, true);
  // One FlushKeys empties both the typed queue and the pending key hits.
  plat::FlushKeys();
  EXPECT_EQ(plat::GetChar(), 0);
  EXPECT_EQ(plat::KeyHit(66), 0);
  Key(SDL_SCANCODE_B, false);
}

TEST_F(Input, MouseButtonsAndPositionInDesignUnits) {
  // Twice the 200 x 150 window makes each window pixel two design units, so motion to 50, 30 reads
  // as 100, 60.
  plat::SetVirtualResolution(kWidth * 2.0f, kHeight * 2.0f);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 50;
  e.motion.y = 30;
  SDL_PushEvent(&e);
  for (Uint8 b : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = b;
    press.button.x = 50;
    press.button.y = 30;
    SDL_PushEvent(&press);
  }
  EXPECT_FLOAT_EQ(plat::VirtualMouseX(), 100);
  EXPECT_FLOAT_EQ(plat::VirtualMouseY(), 60);
  // Left is button 1 and was pressed twice; right is button 2.
  EXPECT_EQ(plat::MouseHit(1), 2);
  EXPECT_EQ(plat::MouseHit(2), 1);
  EXPECT_EQ(plat::MouseHit(3), 0);
  EXPECT_TRUE(plat::MouseDown(1));
  EXPECT_FALSE(plat::MouseDown(3));
  plat::MovePointer(300, 200);
  // MovePointer takes design units, and the value read back may be rounded, hence the tolerance of
  // 2.
  EXPECT_NEAR(plat::VirtualMouseX(), 300, 2);
  EXPECT_NEAR(plat::VirtualMouseY(), 200, 2);
}

TEST_F(Input, QuitRequestIsReportedOnce) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // The request is reported once and then cleared.
  EXPECT_TRUE(plat::QuitRequested());
  EXPECT_FALSE(plat::QuitRequested());
}

}  // namespace
