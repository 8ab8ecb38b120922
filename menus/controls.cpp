/*
 * Turns control codes into held states, captures them for binding and names them. Codes up to 254
 * are keys read directly; 300..499 hold a stick as code / 50 - 5 and a part as code % 50: parts
 * 0..11 are axis directions measured from the stick's rest value, 20..28 hat directions, 30 on
 * buttons. key and PlayKey test a bound code, GetKey captures the first held input, KeyName labels
 * a code.
 */
#include "menus/controls.h"

#include <map>

#include "engine/joysticks.h"
#include "engine/text.h"
#include "menus/control_slots.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "platform/key_codes.h"

namespace {

// An axis counts only 0.3 past its recorded rest value, so a stick idling off centre does not
// fire.
constexpr float kDeadZone = 0.3f;
constexpr int kHatUp = 20, kHatLeft = 23, kHatRight = 25, kHatDown = 28;
constexpr int kButtons = 30;

// Parts 0..11 in pairs (minus, plus) of the axes Y, X, Z, U, V, R.
float AxisValue(int stick, int pair) {
  static const plat::JoyAxis axes[6] = {plat::JoyAxis::Y, plat::JoyAxis::X, plat::JoyAxis::Z,
                                        plat::JoyAxis::U, plat::JoyAxis::V, plat::JoyAxis::R};
  // Platform sticks count from 0, the game's sticks from 1.
  return plat::JoyAxisValue(stick - 1, axes[pair]);
}

float AxisRest(int stick, int pair) {
  const std::vector<float>* rests[6] = {&StickY, &StickX, &StickZ, &StickU, &StickV, &StickR};
  // The rest values are indexed by the game's stick number, unlike the live reading.
  return (*rests[pair])[std::size_t(stick)];
}

bool AxisActive(int stick, int part) {
  const int pair = part / 2;
  const float value = AxisValue(stick, pair), rest = AxisRest(stick, pair);
  // Even parts are the minus side: with a rest of 0.1, part 2 (X-) fires below -0.2 and part 3
  // (X+) above 0.4.
  return part % 2 == 0 ? value < rest - kDeadZone : value > rest + kDeadZone;
}

// Diagonals count for both of their directions.
bool HatActive(float hat, int part) {
  switch (part) {
    // The hat reads as a fraction of a turn from up, as CapturedHat's values show; 0.85 counts as
    // up and left, 0.15 as up and right, and a negative reading matches no direction.
    case kHatUp: return hat >= 0 && (hat > 0.8f || hat < 0.2f);
    case kHatRight: return hat > 0.1f && hat < 0.4f;
    case kHatDown: return hat > 0.3f && hat < 0.7f;
    case kHatLeft: return hat > 0.6f && hat < 0.9f;
  }
  return false;
}

bool StickEnabled(int stick) {
  // A code naming a stick beyond StickCount or beyond StickOn reads as released.
  return stick >= 1 && stick <= StickCount && stick < int(StickOn.size()) && StickOn[std::size_t(stick)] != 0;
}

int JoystickKey(int stick, int part) {
  if (part <= 11) return AxisActive(stick, part) ? 1 : 0;
  if (part == kHatUp || part == kHatLeft || part == kHatRight || part == kHatDown) {
    if (StickHat[std::size_t(stick)] != 1) return 0;
    return HatActive(plat::JoyHat(stick - 1), part) ? 1 : 0;
  }
  // Part 30 is button 0, so code 331 is stick 1's button 1; parts 12..19 and the gaps between hat
  // parts read 0.
  if (part >= kButtons) return plat::JoyButtonDown(part - kButtons, stick - 1) ? 1 : 0;
  return 0;
}

// Only the four straight directions are captured, never a diagonal.
int CapturedHat(float hat) {
  if (hat == 0.f) return kHatUp;
  if (hat == 0.25f) return kHatRight;
  if (hat == 0.5f) return kHatDown;
  if (hat == 0.75f) return kHatLeft;
  return 0;
}

int CaptureStick(int stick) {
  // Stick 1's codes start at 300 and stick 4's at 450, the inverse of key's code / 50 - 5.
  const int base = 250 + 50 * stick;
  for (int part = 0; part <= 11; ++part)
    if (AxisActive(stick, part)) return base + part;
  if (StickHat[std::size_t(stick)] == 1)
    if (const int part = CapturedHat(plat::JoyHat(stick - 1))) return base + part;
  const int caps = StickBut[std::size_t(stick)];
  // Only buttons 0..18 whose bit is set in StickBut are tried: caps 5 tries buttons 0 and 2.
  for (int b = 0; b <= 18; ++b)
    if ((caps >> b & 1) && plat::JoyButtonDown(b, stick - 1)) return base + kButtons + b;
  return 0;
}

const std::map<int, std::string>& KeyNames() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> n = {
        {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
        {8, "Backspace"},        {9, "Tab"},               {12, "Clear"},
        {13, "Return"},          {19, "Pause"},            {20, "CapsLock"},
        {27, "Escape"},          {32, "Space"},            {33, "Page Up"},
        {34, "Page Down"},       {35, "End"},              {36, "Home"},
        {37, "Left"},            {38, "Up"},               {39, "Right"},
        {40, "Down"},            {41, "Select"},           {42, "Print"},
        {43, "Execute"},         {44, "Screen"},           {45, "Insert"},
        {46, "Delete"},          {47, "Help"},             {91, "Sys Left"},
        {92, "Sys Right"},       {106, "*"},               {107, "+"},
        {109, "-"},              {110, "."},               {111, "/"},
        {144, "NumLock"},        {145, "ScrollLock"},      {160, "LShift"},
        {161, "RShift"},         {162, "LControl"},        {163, "RControl"},
        {164, "LAlt"},           {165, "RAlt"},            {173, "Mute"},
        {174, "Volume Down"},    {175, "Volume Up"},       {186, ";"},
        {187, "="},              {188, ","},               {189, "-"},
        {190, "."},              {191, "/"},               {192, "'"},
        {219, "["},              {220, "\\"},              {221, "]"},
        {222, "#"},              {223, "`"},               {226, "\\"},
    };
    for (int d = 0; d <= 9; ++d) {
      n[48 + d] = std::string(1, char('0' + d));
      n[96 + d] = std::string(1, char('0' + d));  // keypad digits read the same
    }
    for (int c = 'A'; c <= 'Z'; ++c) n[c] = std::string(1, char(c));
    for (int f = 1; f <= 12; ++f) n[plat::KeyF1 + f - 1] = "F" + Str(f);
    return n;
  }();
  return names;
}

}  // namespace

int key(int code) {
  // Backspace and Tab (and the mouse codes) never act as controls, even when bound.
  if (code > plat::KeyTab && code <= 254 && plat::KeyDown(code)) return 1;
  // Every other code outside 300..499, 255 and the unreadable low codes included, is no control.
  if (code <= 299 || code >= 500) return 0;
  const int stick = code / 50 - 5;
  if (!StickEnabled(stick)) return 0;
  return JoystickKey(stick, code % 50);
}

int PlayKey(int slot, int player) {
  // Twenty slots a player: player 2's SlotDown is index 28; an index outside KeyV reads as
  // released.
  const int index = (player - 1) * 20 + slot;
  if (index < 0 || index >= int(KeyV.size())) return 0;
  return key(KeyV[std::size_t(index)]);
}

int GetKey() {
  // The screenshot and overlay keys are never captured, nor anything held with them.
  if (plat::KeyDown(plat::KeyF11) || plat::KeyDown(plat::KeyF12)) return 0;
  for (int c = 1; c <= 255; ++c)
    if (plat::KeyDown(c)) return c;
  for (int s = 1; s <= StickCount; ++s) {
    if (!StickEnabled(s)) continue;
    if (const int code = CaptureStick(s)) return code;
  }
  return 0;
}

std::string KeyName(int code) {
  const auto& names = KeyNames();
  // Codes without a key name are read by their part only, leaving out the stick: 331 gives the
  // button number 1, 320 gives "Up".
  if (const auto it = names.find(code); it != names.end()) return it->second;
  static const char* const parts[12] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+", "U-", "U+", "V-", "V+", "R-", "R+"};
  const int part = code % 50;
  if (part >= 0 && part <= 11) return parts[part];
  switch (part) {
    case kHatUp: return "Up";
    case kHatLeft: return "Left";
    case kHatRight: return "Right";
    case kHatDown: return "Down";
  }
  return Str(part - kButtons);
}
