// The pictures the game loads, each drawn from code.
#pragma once

#include "image.h"

Image MakeIcons();          // 8x8 cells of 16x16
Image MakeWendlemarLogo();  // the maker's logo
Image MakeBrimquayLogo();   // the community site's logo
Image MakeBadges();         // 4x4 cells of 64x64
Image MakeTrain();          // 32 strips of 16x32 side by side
Image MakeBridgeSheet();    // 16x16 cells of 16x16: deck, coin, support, smoke
Image MakeBushes();         // 4 cells of 64x64
