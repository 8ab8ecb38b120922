// The step sequencer's drum kit d1..d6: kick, snare, closed and open hi-hat, crash, tom.
#include "percussion.h"
#include "sounds.h"
#include "synth.h"

Sound MakeDrum(int n) {
  Sound s;
  s.rate = 44100;
  Mono m;
  switch (n) {
    case 1: m = Kick(s.rate); break;
    case 2: m = Snare(s.rate); break;
    case 3: m = ClosedHat(s.rate); break;
    case 4: m = OpenHat(s.rate); break;
    case 5: m = Crash(s.rate); break;
    default: m = Tom(110, s.rate); break;
  }
  Normalize(m, n <= 2 || n == 6 ? 0.9f : 0.6f);
  s.samples = std::move(m);
  return s;
}
