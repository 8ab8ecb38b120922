#include "sounds.h"
Sound MakeTrainTune() { Sound s; s.channels=2; s.samples.assign(44100*2, 0); return s; }
