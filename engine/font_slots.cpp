/*
 * Makes fonts current from the Font and Fontb handle tables and computes their pixel sizes. Each
 * size is a base from a table times one of two factors, which FactorsFor picks by display width,
 * so narrower displays get bigger text.
 */
#include "engine/font_slots.h"

#include "platform/draw.h"

namespace {

struct Factors {
  double a, b;
};

// Small displays get larger text, so it stays readable once scaled down.
Factors FactorsFor(int displayWidth) {
  Factors f{1, 1};
  // The checks run in order, so a width of 500 passes both and ends with {1.5, 2.0}, while 700
  // stops at {1.2, 1.4}.
  if (displayWidth < 900) f = {1.2, 1.4};
  if (displayWidth < 600) f = {1.5, 2.0};
  return f;
}

struct Slot {
  int base;
  char factor;  // 'a', 'b' or '-' (never scaled)
};
constexpr Slot kSlots[LastFontSlot + 1] = {{0, '-'},  {24, 'a'}, {16, 'b'}, {16, 'b'}, {20, 'a'}, {96, 'a'}, {72, 'a'},
                           {32, 'a'}, {32, 'a'}, {14, 'a'}, {112, '-'}, {96, '-'}, {32, '-'}, {20, '-'}};
constexpr int kFontbBase[FontSizes] = {8, 12, 18, 24, 32, 40, 52, 64, 96};
static_assert(LastFontSlot < FontSlots);

}  // namespace

void SetFontSlot(int slot) { plat::SetImageFont(slot >= 0 && slot < int(Font.size()) ? Font[std::size_t(slot)] : 0); }

int UseFont(int face, int size) {
  if (face < 1 || face > FontFaces) face = 1;
  if (size < 0 || size >= FontSizes) size = 0;
  const int index = FontbIndex(face, size);
  // Face 4 becomes 1 and size 9 becomes 0, giving index 0; a Fontb table not filled that far
  // selects handle 0.
  plat::SetImageFont(index < int(Fontb.size()) ? Fontb[std::size_t(index)] : 0);
  return 0;
}

int FontSlotSize(int slot, int displayWidth) {
  if (slot < 1 || slot > LastFontSlot) return 0;
  const Factors f = FactorsFor(displayWidth);
  const Slot& s = kSlots[slot];
  const double factor = s.factor == 'a' ? f.a : s.factor == 'b' ? f.b : 1.0;
  return int(s.base * factor);
}

int FontbSize(int index, int displayWidth) {
  // Index 25 is face 3 at size index 5, so its size is base 40 times factor a.
  const int face = index / 10 + 1, size = index % 10;
  if (index < 0 || face > FontFaces || size >= FontSizes) return 0;
  return int(kFontbBase[size] * FactorsFor(displayWidth).a);
}
