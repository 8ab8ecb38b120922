#include "sounds.h"
Sound MakeSoundEffect(int) { Sound s; s.samples.assign(4410, 0); return s; }
Sound MakeBadgeJingle() { Sound s; s.samples.assign(4410, 0); return s; }
