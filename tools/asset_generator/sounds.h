// The sounds the game loads, each synthesised from code.
#pragma once

#include "sound.h"

Sound MakeSoundEffect(int n);  // 1..9 of the typing game
Sound MakeBadgeJingle();
Sound MakeDrum(int n);         // 1..6 of the step sequencer's kit
Sound MakeTrainTune();         // stereo music that loops end to start
