// One pass of the scene's own steps in the game's order, without the game's rules and text, for
// tests that look at the scene alone.
#pragma once
#include "engine/draw.h"
#include "game/scene.h"

inline void RunScenePass(bool withMusic = true) {
  CLS3d(1);
  SkyStep();
  ResetDraw();
  if (withMusic) MusicStep();
  BackBushesStep();
  ResetDraw();
  TrainStep();
  SmokeStep();
  HopStep();
  BridgeStep();
  ScrollStep();
  FrontBushesStep();
}
