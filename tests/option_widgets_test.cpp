/*
 * Calls the options panel's widgets OptionButton, OptionSlider and ControlButton one at a time on
 * the headless platform. It checks the draw calls they record and the settings they change. The
 * pointer comes from the PanelTest fixture, and held keys and buttons come from the headless
 * input. Clicks are faked by setting mh1 directly. SetUp sets the panel offset optin to 20 and
 * font slot 2; the expected positions of buttons and sliders show that offset added to their y.
 */
#include "menus/option_widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "menus/control_slots.h"
#include "menus/options_panel.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "tests/support/panel_fixture.h"

namespace {

namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;


class OptionWidgets : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    optin = 20;
    SetFontSlot(2);
    hl::ClearRecorded();
  }
  // The texts drawn, in order.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const DrawCall& call : Calls(CallKind::Text)) texts.push_back(call.text);
    return texts;
  }
  // The unscaled text height in the call's own font, as Text aligned it.
  static int CentreY(const DrawCall& call) {
    plat::SetImageFont(call.font);
    return int(call.y) + plat::TextHeight(call.text) / 2;
  }
  // Fakes a left click for the next widget call without going through the headless input.
  static void Click() { mh1 = 1; }
  static void Away() {
    // Far beyond any widget, so nothing is hovered.
    PointAt(5000, 5000);
    mh1 = 0;
  }
};

TEST_F(OptionWidgets, ChoiceButtonShowsTheValuesLabelAndMovesOnWithAClick) {
  Options[OptFullscreen] = 1;
  Away();
  // Not hovered, the button returns 0 and shows the label for the current value, 1.
  EXPECT_EQ(OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen"), 0);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Fullscreen"});
  const DrawCall label = Calls(CallKind::Text)[0];
  // The label starts 38 px right of the button's x: 20 + 38 = 58.
  EXPECT_EQ(label.x, 58);
  EXPECT_EQ(label.font, Font[2]);
  EXPECT_EQ(label.sx, 1);
  // The centre 66 is the offset 20 plus y 30 plus 16.
  EXPECT_EQ(CentreY(label), 20 + 30 + 16);
  // The icon frame is the given 13 plus the value.
  EXPECT_EQ(IconFrames(), std::vector<int>{14});
  const DrawCall icon = Calls(CallKind::Image)[0];
  EXPECT_EQ(icon.sx, 2);
  EXPECT_EQ(icon.x - 16, 20) << "the icon's top-left corner, with the panel's offset";
  EXPECT_EQ(icon.y - 16, 50);

  hl::ClearRecorded();
  PointAt(21, 51);
  Click();
  // A click on the icon returns 1 and flips the value, but the label was drawn before the change.
  EXPECT_EQ(OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen"), 1);
  EXPECT_EQ(Options[OptFullscreen], 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Fullscreen"}) << "the new value shows from the next call";
  const auto images = Calls(CallKind::Image);
  ASSERT_EQ(images.size(), 2u) << "hovered: the icon with its glow";
  EXPECT_EQ(images[1].image, CommonIconsF);
  EXPECT_FLOAT_EQ(images[1].sx, 2.2f);
  EXPECT_FLOAT_EQ(images[1].alpha, 0.8f);
  EXPECT_EQ(mh1, 1) << "the click stays for the other controls";

  hl::ClearRecorded();
  Away();
  OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen");
  EXPECT_EQ(Texts(), std::vector<std::string>{"Windowed"});
  EXPECT_EQ(IconFrames(), std::vector<int>{13});
}

TEST_F(OptionWidgets, TwoLineLabelAndItsHoverWidth) {
  Away();
  // A '|' splits a label into two lines, centred 8 and 24 px below the button's top.
  OptionButton(OptFrameskip, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System");
  const auto texts = Calls(CallKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Draw all Frames");
  EXPECT_EQ(texts[1].text, "Decent System");
  EXPECT_EQ(CentreY(texts[0]), 20 + 146 + 8);
  EXPECT_EQ(CentreY(texts[1]), 20 + 146 + 24);

  SetFontSlot(2);
  // The hover area is as wide as the wider line plus 38.
  const int width = plat::TextWidth("Draw all Frames") + 38;
  ASSERT_GT(plat::TextWidth("Draw all Frames"), plat::TextWidth("Decent System"));
  // Hover is strict at both ends: x 20 and 20 + width miss, while 21 and 19 + width hit.
  for (const auto& [x, hovered] : std::vector<std::pair<int, int>>{{20, 0}, {21, 1}, {19 + width, 1}, {20 + width, 0}}) {
    PointAt(x, 166 + 16);
    EXPECT_EQ(OptionButton(OptFrameskip, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"),
              hovered)
        << "pointer at x " << x;
  }
}

TEST_F(OptionWidgets, AudioDriverLabelsComeFromTheDriverListAndOnlySixCanBeChosen) {
  AuxDrivers = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7"};
  Options[OptAudioDriver] = 7;
  Away();
  OptionButton(OptAudioDriver, 1000, 20, 24, "AUDIO");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Audio Driver", "D0"})) << "an unlabelled value shows the first label";
  EXPECT_EQ(IconFrames(), std::vector<int>{31});

  PointAt(1001, 41);
  Click();
  OptionButton(OptAudioDriver, 1000, 20, 24, "AUDIO");
  EXPECT_EQ(Options[OptAudioDriver], 2) << "(7 + 1) modulo 6";
  std::vector<int> seen;
  // mh1 stays set and the pointer stays on the button, so each further call steps again: 3, 4, 5,
  // then back round to 0.
  for (int i = 0; i < 6; ++i) {
    OptionButton(OptAudioDriver, 1000, 20, 24, "AUDIO");
    seen.push_back(Options[OptAudioDriver]);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 0, 1, 2}));

  hl::ClearRecorded();
  AuxDrivers.clear();
  Options[OptAudioDriver] = 0;
  // The earlier click is still set, yet with the plain label and a single choice the value stays
  // 0.
  OptionButton(OptAudioDriver, 1000, 20, 24, "AUDIO");
  EXPECT_EQ(Texts(), std::vector<std::string>{"AUDIO"});
  EXPECT_EQ(Options[OptAudioDriver], 0) << "one choice";
}

TEST_F(OptionWidgets, SliderTrackKnobAndDragValues) {
  Away();
  EXPECT_EQ(OptionSlider(40, 1000, 90, "Sounds"), 40);
  const auto images = Calls(CallKind::Image);
  ASSERT_EQ(images.size(), 3u);
  // Frames 21 and 22 are the track's ends, drawn 3.1 by 1.5; frame 23 is the knob.
  EXPECT_EQ(images[0].frame, 21);
  EXPECT_EQ(images[1].frame, 22);
  EXPECT_EQ(images[2].frame, 23);
  EXPECT_FLOAT_EQ(images[0].sx, 3.1f);
  EXPECT_FLOAT_EQ(images[0].sy, 1.5f);
  // Less half its scaled width, the track runs from x - 2 = 998 to x + 48 = 1048.
  EXPECT_FLOAT_EQ(images[0].x - 8 * 3.1f, 998);
  EXPECT_FLOAT_EQ(images[1].x - 8 * 3.1f, 1048);
  // Less 8, the knob stands at x + value - 9 = 1031.
  EXPECT_FLOAT_EQ(images[2].x - 8, 1000 + 40 - 9);
  EXPECT_EQ(images[2].r, 255);
  EXPECT_EQ(images[2].g, 80);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Sounds : 40"});
  const DrawCall text = Calls(CallKind::Text)[0];
  EXPECT_EQ(text.x, 1000);
  // The caption sits at the offset plus y: 20 + 90.
  EXPECT_EQ(text.y, 110);
  EXPECT_EQ(text.b, 255);

  struct Case {
    int pointerX;
    bool held;
    int value;
  } cases[] = {{999, true, 1}, {1097, true, 99}, {1050, true, 52}, {998, true, 40}, {1098, true, 40}, {1050, false, 40}};
  // While the button is held, the value is the pointer's x minus 998, accepted only from 1 to 99,
  // so 1050 gives 52. At 998 and 1098, and with the button up, the passed 40 comes back.
  for (const Case& c : cases) {
    hl::SetMouseButton(1, c.held);
    PointAt(c.pointerX, 95);
    EXPECT_EQ(OptionSlider(40, 1000, 90, "Sounds"), c.value) << "pointer at " << c.pointerX;
  }
  hl::SetMouseButton(1, false);
}

TEST_F(OptionWidgets, BindingButtonCapturesWhatIsHeldOnlyWithThePanelFullyOpen) {
  const int binding = 20 + SlotButton1;
  PointAt(300, 300);
  hl::SetKeyDown('Z', true);
  // -12 and -44 are offsets the panel passes through while sliding open.
  for (int offset : {-12, -44}) {
    optin = offset;
    ControlButton(binding, 280, 280);
    EXPECT_EQ(KeyV[binding], 0) << "while sliding, at " << offset;
  }
  // At offset 0 the held Z binds, and its name is drawn in the same call.
  optin = 0;
  hl::ClearRecorded();
  ControlButton(binding, 280, 280);
  EXPECT_EQ(KeyV[binding], 'Z');
  EXPECT_EQ(Texts(), std::vector<std::string>{"Z"}) << "shown at once";

  hl::SetKeyDown('A', true);
  ControlButton(binding, 280, 280);
  EXPECT_EQ(KeyV[binding], 'A') << "the lower code of two held together";
  hl::SetKeyDown('A', false);
  hl::SetKeyDown('Z', false);
  // Backspace clears the binding, and the button shows "?!".
  hl::SetKeyDown(plat::KeyBackspace, true);
  hl::ClearRecorded();
  ControlButton(binding, 280, 280);
  EXPECT_EQ(KeyV[binding], 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"?!"});
  hl::SetKeyDown(plat::KeyBackspace, false);

  hl::SetKeyDown('Z', true);
  PointAt(10, 10);
  ControlButton(binding, 280, 280);
  EXPECT_EQ(KeyV[binding], 0) << "the pointer elsewhere binds nothing";
  hl::SetKeyDown('Z', false);
}

TEST_F(OptionWidgets, BindingButtonGlowsWhileItsInputIsHeldWhereverThePointerIs) {
  Away();
  KeyV[SlotButton1] = 'Z';
  // The glow's alpha follows whether the bound key is down, even with the pointer away.
  for (bool held : {false, true}) {
    hl::SetKeyDown('Z', held);
    hl::ClearRecorded();
    ControlButton(SlotButton1, 280, 280);
    const auto images = Calls(CallKind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, CommonIcons);
    EXPECT_FLOAT_EQ(images[0].sx, 3);
    EXPECT_EQ(images[1].image, CommonIconsF);
    EXPECT_FLOAT_EQ(images[1].alpha, held ? 1.f : 0.f);
  }
  hl::SetKeyDown('Z', false);
}

TEST_F(OptionWidgets, BindingButtonIconAndNameByKind) {
  struct Case {
    int code;
    int icon;  // -1: nothing drawn
    std::string name;
    bool centred;
  } cases[] = {
      {0, 3, "?!", true},        {90, 3, "Z", true},       {13, 3, "Return", true},    {300, 9, "Y-", false},
      {361, 9, "R+", false},     {320, 8, "Up", false},    {378, 8, "Down", false},    {331, 10, "1", true},
      {499, 10, "19", true},     {5, -1, "", true},        {8, -1, "", true},          {255, -1, "", true},
      {299, -1, "", true},       {312, -1, "", true},      {369, -1, "", true},        {-4, -1, "", true},
  };
  Away();
  // Each kind of code picks its own icon and name. The text is centred on 304 (280 + 24) or set at
  // 280, and the last seven codes draw nothing at all.
  for (const Case& c : cases) {
    KeyV[40] = c.code;
    hl::ClearRecorded();
    ControlButton(40, 280, 280);
    if (c.icon < 0) {
      EXPECT_TRUE(hl::Recorded().empty()) << c.code;
      continue;
    }
    EXPECT_EQ(IconFrames(), std::vector<int>{c.icon}) << c.code;
    const auto texts = Calls(CallKind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.code;
    EXPECT_EQ(texts[0].text, c.name);
    EXPECT_EQ(texts[0].sx, 1);
    SetFontSlot(2);
    const int centreX = int(texts[0].x) + plat::TextWidth(c.name) / 2;
    EXPECT_EQ(centreX, c.centred ? 304 : 280) << c.code;
    EXPECT_EQ(CentreY(texts[0]), c.centred ? 304 : 280) << c.code;
  }
}

}  // namespace
