#include "menus/control_slots.h"

void SetDefaultBindings() {
  KeyV[SlotUp] = 38;
  KeyV[SlotLeft] = 37;
  KeyV[SlotRight] = 39;
  KeyV[SlotDown] = 40;
  KeyV[SlotButton1] = 90;
  KeyV[SlotButton2] = 88;
  KeyV[SlotButton3] = 67;
  KeyV[SlotButton4] = 86;
}
