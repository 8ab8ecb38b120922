#include "engine/draw.h"

#include "engine/draw_layers.h"
#include "engine/frame.h"
#include "engine/settings.h"
#include "engine/utilities.h"
#include "platform/draw.h"

namespace {

// One comparison per image: a full layer drops the image silently.
bool TakeFromBudget(int layer) {
  if (!ValidLayer(layer) || DrawCount[layer] >= DrawMax[layer]) return false;
  ++DrawCount[layer];
  return true;
}

// Images carry their handle at the centre, so shifting by half the scaled frame puts the
// top-left corner of the unrotated frame on (x, y).
void PlaceAt(int image, int x, int y, float sx, float sy, float& px, float& py) {
  px = float(x) + float(plat::ImageWidth(image)) * sx / 2;
  py = float(y) + float(plat::ImageHeight(image)) * sy / 2;
}

}  // namespace

bool DrawnFrame() {
  const int frameskip = OptFrameskip < int(Options.size()) ? Options[OptFrameskip] : 0;
  return frameskip == 0 || SkipDraw == 0;
}

// The offsets come from the unscaled metrics even when the text is drawn scaled; layouts rely on it.
void Text(int x, int y, const std::string& txt, int alignX, int alignY) {
  const int w = plat::TextWidth(txt);
  const int h = plat::TextHeight(txt);
  if (alignX == AlignCentre) x -= w / 2;
  else if (alignX == AlignEnd) x -= w;
  if (alignY == AlignCentre) y -= h / 2;
  else if (alignY == AlignEnd) y -= h;
  plat::DrawText(txt, float(x), float(y));
}

void SetSize(float x) { plat::SetScale(x, x); }
void SetSize(float x, float y) { plat::SetScale(x, y); }

void SetRot(float angle) { plat::SetRotation(angle); }

void ResetDraw() {
  plat::SetRotation(0);
  plat::SetScale(1, 1);
  plat::SetColor(255, 255, 255);
  plat::SetAlpha(1);
  Blend(BlendAlpha);
}

void Blend(int blend) {
  switch (blend) {
    case BlendSolid: plat::SetBlend(plat::BlendMode::Solid); break;
    case BlendAlpha: plat::SetBlend(plat::BlendMode::Alpha); break;
    case BlendShade: plat::SetBlend(plat::BlendMode::Shade); break;
    case BlendLight: plat::SetBlend(plat::BlendMode::Light); break;
    default: break;
  }
}

void SetCol(float r, float g, float b) {
  plat::SetColor(int(LimitF(r, 0, 255)), int(LimitF(g, 0, 255)), int(LimitF(b, 0, 255)));
}

void SetCol(float r, float g, float b, float alpha) {
  SetCol(r, g, b);
  plat::SetAlpha(LimitF(alpha, 0, 1));
}

void drawimg(int image, int x, int y, int frame, int layer) {
  if (!DrawnFrame()) return;
  float sx, sy;
  plat::GetScale(sx, sy);
  if (!TakeFromBudget(layer)) return;
  float px, py;
  PlaceAt(image, x, y, sx, sy, px, py);
  plat::DrawImage(image, px, py, frame);
}

void GlowImg(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha) {
  if (!DrawnFrame()) return;
  float sx, sy;
  plat::GetScale(sx, sy);
  const float alpha = plat::GetAlpha();
  const plat::BlendMode mode = plat::GetBlend();
  float px, py;
  PlaceAt(image, x, y, sx, sy, px, py);

  if (TakeFromBudget(LayerMain)) plat::DrawImage(image, px, py, frame);

  plat::SetScale(sx * glowScale, sy * glowScale);
  plat::SetAlpha(alpha * glowAlpha);
  Blend(BlendLight);
  if (TakeFromBudget(LayerGlow)) plat::DrawImage(glowImage != 0 ? glowImage : image, px, py, frame);

  // Restored directly: the saved mode may be one Blend cannot select.
  plat::SetScale(sx, sy);
  plat::SetAlpha(alpha);
  plat::SetBlend(mode);
}

void GlowImage(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha) {
  GlowImg(image, x, y, frame, glowImage, glowScale, glowAlpha);
}

void CLS3d(int clear) {
  if (clear == 1) plat::Cls();
  for (int layer = 1; layer <= 10 && ValidLayer(layer); ++layer) DrawCount[layer] = 0;
}
