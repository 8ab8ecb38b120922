// The assets every game of the series shares: fonts, icons, logos, jingle, badges, sound effects.
#pragma once
#include <string>

extern const std::string MainFont;  // face of font slots 1-4, 8, 9 and Fontb 0-8
extern const std::string SubFont;   // face of font slots 5-7 and Fontb 10-18

extern int CommonIconsF;  // the 16x16 icon sheet, filtered (glows, pointer, chart points)
extern int CommonIcons;   // the same sheet unfiltered (widgets, the engine test's sprite)
extern int logo, BrimLogo;
extern int BadgeGet;      // the badge jingle
extern int BadgeIcons;    // 64x64 badge images of the game

// Pixel size of font slot 1..13, and of Fontb entry face * 10 + size index, at a display width.
int FontSlotSize(int slot, int displayWidth);
int FontbSize(int index, int displayWidth);

// Loads everything above afresh for the display just opened (the first call also shows the
// loading picture and plays the jingle), then re-reads the results file. Returns to the game folder.
int LoadCommon();
// Face 1..3 (main, second, display) at size index 0..8 of the base sizes 8 .. 96.
int UseFont(int face, int size);
