/*
 * Binds player 1's four direction slots to the arrow keys and its first four button slots to
 * letters.
 */
#include "menus/control_slots.h"

#include "platform/key_codes.h"

void SetDefaultBindings() {
  KeyV[SlotUp] = plat::KeyArrowUp;
  KeyV[SlotLeft] = plat::KeyArrowLeft;
  KeyV[SlotRight] = plat::KeyArrowRight;
  KeyV[SlotDown] = plat::KeyArrowDown;
  // Letter keys are their capital's character code.
  KeyV[SlotButton1] = 'Z';
  KeyV[SlotButton2] = 'X';
  KeyV[SlotButton3] = 'C';
  KeyV[SlotButton4] = 'V';
}
