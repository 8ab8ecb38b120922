#include "game/play_game.h"

#include <memory>

#include "engine/aim_for.h"
#include "engine/draw.h"
#include "engine/frame.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "game/game_globals.h"
#include "game/game_over.h"
#include "game/game_tables.h"
#include "game/hud.h"
#include "game/scene.h"
#include "game/typing_rules.h"
#include "platform/display.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/system.h"
#include "results/results_file.h"
#include "results/scores.h"
#include "results/time_stamps.h"

namespace {

constexpr int ClosingPauseMs = 1500;

void EndTests(GameState& game) {
  if (game.curline == endhere) game.done = GameFinished;
  if (game.timeleft <= 0) game.done = GameFinished;
}

void StopMusic() {
  const int music = Channel[ChannelMusic];
  if (music != 0 && plat::ChannelPlaying(music)) plat::StopChannel(music);
}

ScoresRef ResultRecord(const GameState& game) {
  auto record = std::make_shared<Scores>();
  record->Score = score;
  record->Timestamp = Timestamp("");
  record->Badges = Mybadges;
  record->Name = MyName;
  for (int k = 1; k <= 30; ++k) record->Best[std::size_t(k)] = MyBest[std::size_t(k)];
  record->Level = GameLevel;
  record->GameMode = GameMode;
  record->GameFlags = GameFlags;
  if (game.done == GameQuit) record->Quit = 1;
  return record;
}

}  // namespace

int StartingClock(int mode) {
  if (mode == 2) return 5400;
  if (mode == 3) return 3600;
  return 7200;
}

void SetUpGame(GameState& game) {
  // Nothing typed or pressed on the title screen reaches the game.
  plat::FlushKeys();
  score = 0;
  Mybadges = 0;
  for (int k = 1; k <= 30; ++k) MyBest[std::size_t(k)] = 0;
  for (int& lift : bump) lift = 0;
  inline_.clear();
  game = GameState{};
  SceneSetUp();
  speed = 0;
  game.timeleft = StartingClock(GameMode);
  wavephase = 0;
  hop = 0;
  sway = 0;
}

bool GamePass(GameState& game) {
  // A pass that is not shown leaves the last shown frame in place, so a game ending on one shows
  // that frame under the banner.
  CLS3d(DrawnFrame() ? 1 : 0);
  SkyStep();
  ResetDraw();
  MusicStep();
  BackBushesStep();
  ResetDraw();
  TrainStep();
  SmokeStep();
  Blend(BlendAlpha);
  HopStep();
  DrawHud(game);
  BridgeStep();
  ScrollStep();
  TypedCharacter(game);
  SpeedRules();
  FrontBushesStep();
  EndTests(game);
  const int answer = fps(UseFPS, 1, 0);
  if (answer == PauseQuit) game.done = GameQuit;
  // What was typed or pressed in the pause menu stays there.
  if (answer != PauseNone) plat::FlushKeys();
  if (game.done == 0) return false;
  ShowGameOverBanner();
  return true;
}

void EndSequence(const GameState& game) {
  PlaySFX(SfxVerse, 1, 1, 0);
  StopMusic();
  Highscores.push_back(ResultRecord(game));
  SortHighscores();
  // On disk at once, so no later Apply, crash or power cut can lose the game.
  SaveScores();
  plat::Delay(ClosingPauseMs);
}

int PlayGame() {
  GameState game;
  SetUpGame(game);
  // The banner at the end goes over the last shown frame, whichever pass ends the game.
  plat::KeepFrames(true);
  while (!GamePass(game)) {
  }
  plat::KeepFrames(false);
  EndSequence(game);
  return 0;
}
