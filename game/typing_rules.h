// The rules of a typed character, of a completed line and of the train's speed.
#pragma once

struct GameState;

constexpr int SfxHit = 1;
constexpr int SfxMiss = 2;
constexpr int SfxLineFirst = 3;  // one of 3..6 for a completed line
constexpr int SfxLineLast = 6;
constexpr int SfxVerse = 7;      // a verse end, and the end of a game

// Takes at most one typed character and judges it against the next one of the current line.
void TypedCharacter(GameState& game);
// Top speed, friction, the floor, then the Backspace brake.
void SpeedRules();
