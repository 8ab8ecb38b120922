// Font handles by slot (Font 1..13) and by face and size (Fontb), and their sizes by display width.
#pragma once
#include <vector>

constexpr int FontSlots = 20;    // Font 1..LastFontSlot in use
constexpr int LastFontSlot = 13;
constexpr int FontFaces = 3;     // Fontb faces 1..3: main, second, display
constexpr int FontSizes = 9;     // Fontb size indices 0..8
constexpr int FontbSlots = 100;  // Fontb: (face - 1) * 10 + size index

constexpr int FontbIndex(int face, int size) { return (face - 1) * 10 + size; }

inline std::vector<int> Font;
inline std::vector<int> Fontb;

// Makes the font of a slot current; a slot outside the table selects the built-in font.
void SetFontSlot(int slot);
// Face 1..3 (main, second, display) at size index 0..8 of the base sizes 8 .. 96.
int UseFont(int face, int size);

// Pixel size of font slot 1..13, and of Fontb entry face * 10 + size index, at a display width.
int FontSlotSize(int slot, int displayWidth);
int FontbSize(int index, int displayWidth);
