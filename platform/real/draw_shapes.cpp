// Clearing, rectangles and lines through the sprite batch with a white texel.
#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/real/draw_state.h"
#include "platform/real/renderer.h"
#include "platform/real/window.h"

namespace plat {

using namespace real;

void Cls() { ClearTarget(drawState.clsR, drawState.clsG, drawState.clsB); }

void DrawRect(float x, float y, float width, float height) {
  if (!RendererReady()) return;
  UseBatch(WhiteTexture(), drawState.blend);
  PushQuad(x, y, {0, 0, width, height, 0.5f, 0.5f, 0.5f, 0.5f}, drawState);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  if (!RendererReady()) return;
  // The end point turns and scales about the start like a rectangle's corner.
  float dx = (x2 - x1) * drawState.sx, dy = (y2 - y1) * drawState.sy;
  float ex = dx * drawState.cosR - dy * drawState.sinR;
  float ey = dx * drawState.sinR + dy * drawState.cosR;
  float length = std::sqrt(ex * ex + ey * ey);
  // One design unit thick, but never thinner than a real pixel.
  float pixel = VirtualWidth() > 0 && DisplayWidth() > 0 ? VirtualWidth() / float(DisplayWidth()) : 1;
  float thick = std::max(1.0f, pixel);
  float c = length > 0 ? ex / length : 1, s = length > 0 ? ey / length : 0;
  // A quad a pixel wide along the line through the pixel centres, covering both end pixels.
  float h = thick * 0.5f;
  UseBatch(WhiteTexture(), drawState.blend);
  DrawState along = drawState;
  along.sx = along.sy = 1;
  along.cosR = c;
  along.sinR = s;
  PushQuad(x1 + h, y1 + h, {-h, -h, length + h, h, 0.5f, 0.5f, 0.5f, 0.5f}, along);
}

}  // namespace plat
