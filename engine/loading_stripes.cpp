#include "engine/loading_stripes.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/utilities.h"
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
// blended. Blue rises half a step a stripe, so neighbours often share a colour: those are one
// rectangle, since a software renderer pays for every edge. The picture is the same; it costs
// what the screen's pixels cost. (The far end of a stripe, which the next one does not reach, lies
// off the screen for any design width below 4000.)
void DrawLoadingStripes(float redFrom) {
  SetRot(kTurn);
  Blend(BlendSolid);
  const float shown = std::min(kHeight, Across(0, kSpacing));
  const float corners[4] = {Across(0, 0), Across(float(VorScrw), 0), Across(0, float(VorScrh)),
                            Across(float(VorScrw), float(VorScrh))};
  const float screenFrom = *std::min_element(corners, corners + 4);
  const float screenTo = *std::max_element(corners, corners + 4);
  const float width = float(VorScrw + 1800);

  struct Band {
    float y = 0, depth = 0;
    int red = -1, blue = -1;
    int nextStripe = -1;
  } band;
  auto drawBand = [&] {
    if (band.depth <= 0) return;
    SetCol(float(band.red), 0, float(band.blue));
    plat::DrawRect(kLeft, band.y, width, band.depth);
  };
  for (int fx = 0, k = 0; fx <= VorScrh; fx += kRowStep, ++k) {
    const float y = float(3 * fx);
    const float height = fx + kRowStep <= VorScrh ? shown : kHeight;
    const float top = Across(kLeft, y);
    if (top >= screenTo || top + height <= screenFrom) continue;
    const float blue = 50 + 0.5f * float(k + 1);
    // The colour as it is drawn, in whole steps.
    const int red = int(LimitF(redFrom - blue, 0, 255)), wholeBlue = int(LimitF(blue, 0, 255));
    if (k == band.nextStripe && red == band.red && wholeBlue == band.blue) {
      band.depth += height;
      band.nextStripe = k + 1;
      continue;
    }
    drawBand();
    band = {y, height, red, wholeBlue, k + 1};
  }
  drawBand();
}
