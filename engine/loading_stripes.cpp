#include "engine/loading_stripes.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/draw.h"
#include "platform/draw.h"

namespace {

constexpr float kTurn = -45;     // degrees, about each stripe's top-left corner
constexpr float kLeft = -100;    // every stripe starts here
constexpr float kHeight = 30;    // a stripe's full height
constexpr float kSpacing = 30;   // from one stripe's start to the next, straight down
constexpr int kRowStep = 10;     // the stripes' counter steps by this up to the design height

// How far a design point lies across the stripes, along their turned height.
float Across(float x, float y) {
  const float radians = kTurn * 3.14159265f / 180;
  return -std::sin(radians) * x + std::cos(radians) * y;
}

}  // namespace

// The stripes are opaque and cover the screen, each one partly under the next: a stripe is drawn
// only as deep as the next one leaves it, stripes wholly off the screen not at all, and none
// blended. The picture is the same; on a software renderer it costs what the screen's pixels
// cost, not half as much again. (The far end of a stripe, which the next one does not reach, lies
// off the screen for any design width below 4000.)
void DrawLoadingStripes(float redFrom) {
  SetRot(kTurn);
  Blend(BlendSolid);
  const float shown = std::min(kHeight, Across(0, kSpacing));
  const float corners[4] = {Across(0, 0), Across(float(VorScrw), 0), Across(0, float(VorScrh)),
                            Across(float(VorScrw), float(VorScrh))};
  const float screenFrom = *std::min_element(corners, corners + 4);
  const float screenTo = *std::max_element(corners, corners + 4);
  for (int fx = 0, k = 0; fx <= VorScrh; fx += kRowStep, ++k) {
    const float y = float(3 * fx);
    const float height = fx + kRowStep <= VorScrh ? shown : kHeight;
    const float top = Across(kLeft, y);
    if (top >= screenTo || top + height <= screenFrom) continue;
    const float blue = 50 + 0.5f * float(k + 1);
    SetCol(redFrom - blue, 0, blue);
    plat::DrawRect(kLeft, y, float(VorScrw + 1800), height);
  }
}
