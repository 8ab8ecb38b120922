// Stand in until the drawing routines and the per-frame service exist: the bare minimum to draw,
// pace and present.
#include "engine/draw.h"
#include "engine/frame.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

// Alignment is ignored, so the text always starts at x, y.
void Text(int x, int y, const std::string& txt, int, int) { plat::DrawText(txt, float(x), float(y)); }
void SetSize(float x) { plat::SetScale(x, x); }
void SetSize(float x, float y) { plat::SetScale(x, y); }
void SetRot(float angle) { plat::SetRotation(angle); }
void ResetDraw() {}
void Blend(int) {}
// Sets the colour only and leaves the platform's alpha as it was.
void SetCol(float r, float g, float b) { plat::SetColor(int(r), int(g), int(b)); }
void SetCol(float r, float g, float b, float alpha) {
  plat::SetColor(int(r), int(g), int(b));
  plat::SetAlpha(alpha);
}
// The layer is ignored, so no budget is counted or enforced.
void drawimg(int image, int x, int y, int frame, int) { plat::DrawImage(image, float(x), float(y), frame); }
// The glow image, scale and alpha are dropped, and only the base image is drawn.
void GlowImg(int image, int x, int y, int frame, int, float, float) { plat::DrawImage(image, float(x), float(y), frame); }
void GlowImage(int image, int x, int y, int frame, int, float, float) { plat::DrawImage(image, float(x), float(y), frame); }
void CLS3d(int clear) {
  if (clear == 1) plat::Cls();
}
bool DrawnFrame() { return true; }

// Pacing is a flat 15 ms delay before presenting; all arguments are ignored, and the pause menu
// never runs.
int fps(int, int, int) {
  plat::Delay(15);
  plat::Present(0);
  return PauseNone;
}
