// The key codes the program names: Windows virtual-key numbers, as every input query takes them.
#pragma once

namespace plat {

constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;
constexpr int KeyArrowLeft = 37;
constexpr int KeyArrowUp = 38;
constexpr int KeyArrowRight = 39;
constexpr int KeyArrowDown = 40;
constexpr int KeyF1 = 112;  // F1..F12 follow one another
constexpr int KeyF4 = 115;
constexpr int KeyF11 = 122;
constexpr int KeyF12 = 123;
constexpr int KeyLeftShift = 160;
constexpr int KeyLeftAlt = 164;
constexpr int KeyRightAlt = 165;

}  // namespace plat
