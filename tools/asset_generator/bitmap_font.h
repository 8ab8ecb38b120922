// A tiny 5x7 capitals font for lettering the logos and badges pixel by pixel.
#pragma once

#include <functional>
#include <string_view>

constexpr int kGlyphW = 5, kGlyphH = 7;

// Whether the glyph of ch has its pixel (x, y) set; unknown characters are blank.
bool GlyphPixel(char ch, int x, int y);

// Width in font pixels of a text at the given spacing between letters.
int TextCells(std::string_view text, int spacing = 1);

// Calls plot(x, y) in font pixels for every set pixel of the text, starting at (0, 0).
void ForEachTextPixel(std::string_view text, int spacing, const std::function<void(int, int)>& plot);

// Whether the text's font pixel (x, y) is set, with letters laid out at the given spacing.
bool GlyphPixelAt(std::string_view text, int spacing, int x, int y);
