// Display set-up: the list of offered sizes, the size and depth to open, the design resolution by
// the display's shape, and reloading everything that belongs to the display.
#pragma once
#include <vector>

constexpr int ResolutionSlots = 2500;

inline std::vector<int> ResolutionW, ResolutionH;  // listed sizes from 1
inline int MostResses = 0;                 // number of listed sizes
inline int MyScrw = 800, MyScrh = 600;     // the open display in real pixels
inline int VorScrw = 1280, VorScrh = 960;  // the design resolution
inline int FirstRun = 0;                   // 1 once a display is open

// Sizes of the platform's modes with a 16:10, 16:9 or 4:3 shape, each once, in the platform's order.
void ListResolutions();
// First of 32, 24 and 16 with a full-screen mode of the size; 0 (a window) when none exists.
int FullscreenDepth(int width, int height);
// Sets VorScrw x VorScrh and OptWidescreen from the size just opened.
void ChooseDesignResolution();
int ChangeRes();
