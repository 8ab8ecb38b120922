/*
 * Runs the GetPlayerName screen on the headless clock, with typing, keys and mouse buttons
 * scheduled through hl::At. Each test checks the name left in MyName, when the screen ends, or
 * what it draws. Run schedules a Return tap and returns the clock time at which the screen gave
 * control back.
 */
#include "results/name_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "menus/options_panel.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "results/scores.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;


class NameEntry : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const std::string face = (BuiltRuntimeFolder() / "Files" / "Common" / "Blue Highway.ttf").string();
    // Slots 5 and 6 are the name and prompt fonts, as the drawing test checks.
    Font[5] = plat::LoadImageFont(face, 96, plat::kFontSmooth);
    Font[6] = plat::LoadImageFont(face, 72, plat::kFontSmooth);
    DebugMode = 0;
    OptionScreen = 0;
    // -300 keeps the options panel shut.
    optin = -300;
    MyName = "Player";
    LastFrame = 0;  // the pacing of an earlier test's clock would swallow the script
  }
  // Runs the screen with a Return tap scripted at confirmAt; returns the clock when it ended.
  int Run(int confirmAt) {
    hl::At(confirmAt, [] { hl::TapKey(plat::KeyReturn); });
    GetPlayerName();
    return plat::Millisecs();
  }
};

TEST_F(NameEntry, TypingAddsToTheName) {
  hl::At(100, [] { hl::TypeText(u"x"); });
  const int ended = Run(300);
  EXPECT_EQ(MyName, "Playerx");
  EXPECT_GE(ended, 300);
  EXPECT_LT(ended, 400);  // the pass that sees the hit ends the screen
}

TEST_F(NameEntry, BackspaceTakesOneCharacterAPass) {
  const struct {
    std::string start;
    int taps;
    std::string end;
  } cases[] = {{"", 1, ""}, {"a", 1, ""}, {"abc", 3, "ab"}};
  for (const auto& c : cases) {
    MyName = c.start;
    // Several taps land at the same moment, yet only one character goes, one per pass; an empty
    // name stays empty.
    hl::At(plat::Millisecs() + 100, [n = c.taps] {
      for (int i = 0; i < n; ++i) hl::TapKey(plat::KeyBackspace);
    });
    Run(plat::Millisecs() + 300);
    EXPECT_EQ(MyName, c.end) << c.start;
  }
}

TEST_F(NameEntry, KeepsOnlyCharactersTheResultsFileCanHold) {
  // Only a, b, é, the space and c survive: the bar, the tab and the characters beyond one byte are
  // dropped, and é is stored as the single byte 0xE9.
  hl::At(100, [] { hl::TypeText(u"a|b\u00e9\u0151\U0001F600 c\t"); });
  Run(600);
  EXPECT_EQ(MyName, "Playerab\xE9 c");
}

TEST_F(NameEntry, ReturnHeldWhenItOpensDoesNotConfirm) {
  hl::SetKeyDown(plat::KeyReturn, true);
  // Return is down when the screen opens and is released at 200, so the tap at 500 is the first
  // that counts.
  hl::At(200, [] { hl::SetKeyDown(plat::KeyReturn, false); });
  const int ended = Run(500);
  EXPECT_GE(ended, 500);
  // Presents keep coming while the held key is ignored.
  EXPECT_GT(hl::PresentCount(), 10);
}

TEST_F(NameEntry, EscapeOrTheLeftButtonConfirmsAndIsWaitedOut) {
  for (bool escape : {true, false}) {
    const int now = plat::Millisecs();
    // Either input pressed at +100 confirms, but the screen returns only after the release at
    // +400, leaving the name unchanged.
    hl::At(now + 100, [escape] { escape ? hl::SetKeyDown(plat::KeyEscape, true) : hl::SetMouseButton(1, true); });
    hl::At(now + 400, [escape] { escape ? hl::SetKeyDown(plat::KeyEscape, false) : hl::SetMouseButton(1, false); });
    GetPlayerName();
    EXPECT_GE(plat::Millisecs(), now + 400) << escape;
    EXPECT_EQ(MyName, "Player");
  }
}

TEST_F(NameEntry, DrawsThePromptAndTheNameCentred) {
  // Clearing at 100 keeps only the passes just before the Return at 130.
  hl::At(100, [] { hl::ClearRecorded(); });
  Run(130);
  const hl::DrawCall *prompt = nullptr, *name = nullptr;
  int stripes = 0;
  for (const hl::DrawCall& c : hl::Recorded()) {
    if (c.kind == hl::CallKind::Text && c.text == "Enter Your Name") prompt = &c;
    if (c.kind == hl::CallKind::Text && c.text.rfind("Player", 0) == 0) name = &c;
    // The stripes are the -45 degree rectangles whose red equals 100 minus blue.
    if (c.kind == hl::CallKind::Rect && c.rotation == -45 && c.r == 100 - c.b) ++stripes;
  }
  ASSERT_NE(prompt, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::vector<int>({prompt->g, prompt->r, prompt->font}), std::vector<int>({255, 0, Font[6]}));
  // The prompt is green with no red, centred on x 640.
  EXPECT_EQ(int(prompt->x + prompt->w / 2), 640);
  EXPECT_EQ(name->font, Font[5]);
  SetFontSlot(5);
  EXPECT_EQ(name->x, 640 - plat::TextWidth("Player") / 2);  // the cursor trails the centred name
  EXPECT_GE(stripes, 97);
}

}  // namespace
