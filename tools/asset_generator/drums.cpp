#include "sounds.h"
Sound MakeDrum(int) { Sound s; s.samples.assign(4410, 0); return s; }
