// Font sizes by display width, and choosing a font of the second table by face and size.
#include "engine/font_slots.h"
#include "engine/shared_assets.h"
#include "platform/draw.h"

namespace {

struct Factors {
  double a, b;
};

// Small displays get larger text, so it stays readable once scaled down.
Factors FactorsFor(int displayWidth) {
  Factors f{1, 1};
  if (displayWidth < 900) f = {1.2, 1.4};
  if (displayWidth < 600) f = {1.5, 2.0};
  return f;
}

struct Slot {
  int base;
  char factor;  // 'a', 'b' or '-' (never scaled)
};
constexpr Slot kSlots[14] = {{0, '-'},  {24, 'a'}, {16, 'b'}, {16, 'b'}, {20, 'a'}, {96, 'a'}, {72, 'a'},
                             {32, 'a'}, {32, 'a'}, {14, 'a'}, {112, '-'}, {96, '-'}, {32, '-'}, {20, '-'}};
constexpr int kFontbBase[9] = {8, 12, 18, 24, 32, 40, 52, 64, 96};

}  // namespace

int FontSlotSize(int slot, int displayWidth) {
  if (slot < 1 || slot > 13) return 0;
  const Factors f = FactorsFor(displayWidth);
  const Slot& s = kSlots[slot];
  const double factor = s.factor == 'a' ? f.a : s.factor == 'b' ? f.b : 1.0;
  return int(s.base * factor);
}

int FontbSize(int index, int displayWidth) {
  const int face = index / 10, size = index % 10;
  if (index < 0 || face > 2 || size > 8) return 0;
  return int(kFontbBase[size] * FactorsFor(displayWidth).a);
}

int UseFont(int face, int size) {
  if (face < 1 || face > 3) face = 1;
  if (size < 0 || size > 8) size = 0;
  plat::SetImageFont(Fontb[(face - 1) * 10 + size]);
  return 0;
}
