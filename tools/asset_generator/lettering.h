// Chunky logo lettering from the bitmap font: gradient face, 3D extrusion and outline.
#pragma once

#include <string_view>

#include "image.h"

struct LetterStyle {
  int block = 3;        // screen pixels per font pixel
  int spacing = 1;      // font pixels between letters
  Rgba top, bottom;     // face gradient
  Rgba extrude;         // colour of the depth, drawn down and to the right
  int depth = 2;
  Rgba ink;             // outline round everything
  bool shine = true;    // a light line along the top of each letter stroke
};

int LetteringWidth(std::string_view text, const LetterStyle& style);
// Draws text with its face's top-left at (x, y) onto img (outline and depth extend past it).
void DrawLettering(Image& img, std::string_view text, int x, int y, const LetterStyle& style);
