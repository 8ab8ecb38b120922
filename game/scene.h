// The scene of the typing game: sky, music, bushes, train, smoke, hop, bridge and scroll. The game's
// pass calls these steps in a fixed order; they read the game's `speed` and add coin pick-ups to
// `score` and `MyBest`.
#pragma once

// Scene state kept between the passes of one game. The game's set-up zeroes `wavephase`, `hop` and
// `sway` (the scene set-up does too); `bump`, `obj`, `smoke` and `green` live with the game tables,
// `scrx` with the game's globals.
inline int wavephase = 0;  // ripple phase of the train in degrees, +12 a pass
inline int hop = 0;        // angle of the current hop: 0 resting, 8..176 hopping
inline int sway = 0;       // passes counted for the bridge's sway
inline int tx = 0;         // x of the front strip of the train

// Once per game, inside the game's set-up: empties smoke and bushes, plants the bushes (count from
// the main layer's budget), puts the train in the middle and the scroll at 0. Coins stay.
void SceneSetUp();

// The steps of one pass, in the order the game calls them.
void SkyStep();          // right after the screen is cleared: the tilted bands of the sky
void MusicStep();        // after ResetDraw: starts the music whenever none is playing
void BackBushesStep();   // sorts, moves and wraps all bushes; draws depth layers 1..4
void TrainStep();        // after ResetDraw: ripple, 32 strips, lift hand-over, smoke, coin pick-ups
void SmokeStep();        // rises, grows and fades the puffs; leaves the blend at BlendAlpha
void HopStep();          // Space starts a hop with the horn; lifts the front strip
void BridgeStep();       // the swaying deck, its coins and supports
void ScrollStep();       // after the HUD, before the typing: moves the bridge, shifts the coin slots
void FrontBushesStep();  // last drawing of the pass: depth layers 5..8

// The number of bushes a game plants for a main-layer budget: a quarter of it, 250..1000.
int BushCount(int mainBudget);
// Empties the bushes and plants count new ones across the screen and to its left.
void PlantBushes(int count);
