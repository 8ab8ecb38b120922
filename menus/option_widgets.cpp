#include "menus/option_widgets.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/draw.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "menus/control_slots.h"
#include "menus/controls.h"
#include "menus/options_panel.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/key_codes.h"

namespace {

constexpr int kChoices = 6;
constexpr int kLabelGap = 38;  // icon plus a gap, before the label

constexpr int kKeyIcon = 3, kHatIcon = 8, kAxisIcon = 9, kButtonIcon = 10;
constexpr int kTrackLeft = 21, kTrackRight = 22, kKnob = 23;

// The label, on one line or split at its "|"; returns the text the button's width is measured by.
std::string DrawLabel(const std::string& text, int x, int y) {
  SetSize(1);
  SetFontSlot(2);
  if (text.find('|') == std::string::npos) {
    Text(x + kLabelGap, y + 16, text, AlignStart, AlignCentre);
    return text;
  }
  const std::string first = SplitText(text, "|", 1);
  Text(x + kLabelGap, y + 8, first, AlignStart, AlignCentre);
  Text(x + kLabelGap, y + 24, SplitText(text, "|", 2), AlignStart, AlignCentre);
  return first;
}

struct BindingLook {
  int icon = 0;          // 0: nothing is drawn
  bool centred = true;   // name on the button's centre, else on its top-left corner
};

BindingLook LookOf(int binding) {
  if (binding == 0 || (binding >= 9 && binding <= 254)) return {kKeyIcon, true};
  if (binding < 300) return {};
  const int part = binding % 50;
  if (part <= 11) return {kAxisIcon, false};
  if (part >= 20 && part <= 29) return {kHatIcon, false};
  if (part >= 30) return {kButtonIcon, true};
  return {};
}

// An offset added to a place on the screen: values read from a settings file can be anything, and
// what lies beyond the screen is only drawn out of sight.
int Beside(int x, long long offset) {
  return int(std::clamp<long long>(x + offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int OptionButton(int slot, int x, int y, int iconFrame, const std::string& label0, const std::string& label1,
                 const std::string& label2, const std::string& label3, const std::string& label4,
                 const std::string& label5) {
  std::array<std::string, kChoices> labels{label0, label1, label2, label3, label4, label5};
  if (labels[0] == "AUDIO") {
    const int drivers = std::min(int(AuxDrivers.size()), kChoices);
    for (int i = 0; i < drivers; ++i) labels[std::size_t(i)] = "Audio Driver|" + AuxDrivers[std::size_t(i)];
  }
  int choices = 1;
  for (int i = 0; i < kChoices; ++i)
    if (!labels[std::size_t(i)].empty()) choices = i + 1;

  const int value = Options[std::size_t(slot)];
  const bool labelled = value >= 0 && value < kChoices && !labels[std::size_t(value)].empty();
  const int top = y + optin;
  const std::string measured = DrawLabel(labels[labelled ? std::size_t(value) : 0], x, top);

  SetSize(2);
  if (Mousein(x, top, plat::TextWidth(measured) + kLabelGap, 32) == 0) {
    drawimg(CommonIcons, x, top, iconFrame + value, LayerMain);
    return 0;
  }
  GlowImage(CommonIcons, x, top, iconFrame + value, CommonIconsF, 1.1f, 0.8f);
  if (mh1 != 0) Options[std::size_t(slot)] = (value + 1) % choices;
  return 1;
}

int OptionSlider(int value, int x, int y, const std::string& label) {
  SetCol(80, 255, 80);
  SetSize(3.1f, 1.5f);
  drawimg(CommonIcons, x - 2, y, kTrackLeft, LayerMain);
  drawimg(CommonIcons, x + 48, y, kTrackRight, LayerMain);
  SetCol(255, 80, 80);
  SetSize(1, 1.5f);
  drawimg(CommonIcons, Beside(x, value - 9LL), y, kKnob, LayerMain);

  SetCol(80, 180, 255);
  if (Mousein(x - 2, y - 4, 100, 24) != 0 && plat::MouseDown(1)) value = mx - (x - 2);
  SetSize(1);
  Text(x, y + 20, label + " : " + Str(value));
  return value;
}

int ControlButton(int binding, int x, int y) {
  if (binding < 0 || binding >= int(KeyV.size())) return 0;
  int& code = KeyV[std::size_t(binding)];
  float lit = 0;
  // Bindings follow whatever is held while the pointer rests here, once the panel is fully open.
  if (Mousein(x, y, 48, 48) != 0 && optin >= 0) {
    lit = 1;
    const int held = GetKey();
    if (held > plat::KeyBackspace) code = held;
    if (held == plat::KeyBackspace) code = 0;
  }
  if (key(code) != 0) lit = 1;

  const BindingLook look = LookOf(code);
  if (look.icon == 0) return 0;
  SetSize(3);
  GlowImg(CommonIcons, x, y, look.icon, CommonIconsF, 1.1f, lit);
  SetSize(1);
  const std::string name = code == 0 ? "?!" : KeyName(code);
  if (look.centred) Text(x + 24, y + 24, name, AlignCentre, AlignCentre);
  else Text(x, y, name, AlignCentre, AlignCentre);
  return 0;
}
