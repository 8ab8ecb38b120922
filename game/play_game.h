// The typing game: one game from Space on the title screen to the "Game Over" banner.
#pragma once
// The game in progress, kept for one game; the globals it shares with the scene and the results
// live in their own headers.
struct GameState {
  int curline = 1;    // the line of the rhyme being typed
  int typedlen = 0;   // characters of it typed correctly
  int timeleft = 0;   // passes left on the clock
  int bonus = 30;     // seconds added at the next verse end
  int done = 0;       // 0 running, 1 finished (rhyme complete or clock out), 99 quit
};

constexpr int GameFinished = 1;
constexpr int GameQuit = 99;

// Passes on the clock at the start of a game of this difficulty.
int StartingClock(int mode);
// Everything a new game starts from; the coins on the bridge stay from the last game.
void SetUpGame(GameState& game);
// One pass of the game, ending in fps. True when the game has ended in this pass.
bool GamePass(GameState& game);
// After the last pass: sound, music off, the result record, the results file, the pause.
void EndSequence(const GameState& game);
// Plays one game; always 0.
int PlayGame();
