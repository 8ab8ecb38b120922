#include "engine/loading_stripes.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "platform/draw.h"

void DrawLoadingStripes(float redFrom) {
  SetRot(-45);
  for (int fx = 0, k = 0; fx <= VorScrh; fx += 10, ++k) {
    const float blue = 50 + 0.5f * float(k + 1);
    SetCol(redFrom - blue, 0, blue);
    plat::DrawRect(-100, float(3 * fx), float(VorScrw + 1800), 30);
  }
}
