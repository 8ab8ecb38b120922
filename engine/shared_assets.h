// The assets every game of the series shares: fonts, icons, logos, jingle, badges, sound effects.
#pragma once
#include <string>

inline const std::string MainFont = "SVBasicManual";  // face of font slots 1-4, 8, 9 and Fontb 0-8
inline const std::string SubFont = "Blue Highway";   // face of font slots 5-7 and Fontb 10-18

inline int CommonIconsF = 0;  // the 16x16 icon sheet, filtered (glows, pointer, chart points)
inline int CommonIcons = 0;   // the same sheet unfiltered (widgets, the engine test's sprite)
inline int logo = 0, BrimLogo = 0;
inline int BadgeGet = 0;      // the badge jingle
inline int BadgeIcons = 0;    // 64x64 badge images of the game

// Loads everything above afresh for the display just opened (the first call also shows the
// loading picture and plays the jingle and reads the results file). Returns to the game folder.
int LoadCommon();
