// The title screen: the program's main loop, which never returns.
#pragma once

// State of the title loop, all 0 when the loop is entered.
struct TitleState {
  int TitleSlide = 0;   // slide-in counter 0..32, back to 0 when a game starts
  int SpaceSample = 0;  // Space was held at the previous pass's sampling point
  int SpaceLatch = 0;   // set at the end of a game until Space is sampled released
  int EscLatch = 0;     // set at the end of a game until Escape is seen released
};

inline int SplashDeadline = 0;  // set by start-up: the title screen waits for this clock reading

// The web line at the foot of the title: the community site, then the maker's own.
inline const char* const TitleWebLine = "www.brimquay.example | www.wendlemar.example";

// Spins on the clock, drawing and polling nothing, until it reaches SplashDeadline.
void WaitForSplash();
// One pass of the title: draws it, may start a game, ends in fps. True when Escape asks to leave.
bool TitlePass(TitleState& state);
[[noreturn]] void TitleScreen();
