// Unpitched and drum voices shared by the drum kit, the sound effects and the music.
#pragma once

#include "voices.h"

Mono Kick(int rate);
Mono Snare(int rate);
Mono ClosedHat(int rate);
Mono OpenHat(int rate);
Mono Crash(int rate);
Mono Tom(double hz, int rate);
// One puff of a steam engine's exhaust: a breathy burst; seed varies each puff a little.
Mono Chuff(double seconds, int rate, unsigned seed);
