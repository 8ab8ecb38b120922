/*
 * Keeps the single current drawing state and the calls that change it; draw routines read
 * drawState directly. Each colour setter clamps channels to 0..255, and colour and alpha setters
 * repack rgba so the vertex colour always matches r, g, b and alpha. SetRotation caches sine and
 * cosine, so draws skip the trigonometry. ResetDrawState restores every default.
 */
#include "platform/real/draw_state.h"

#include <algorithm>
#include <cmath>

namespace plat::real {

DrawState drawState;

namespace {

void PackColour() {
  // Alpha is clamped to 0..1, so adding a half rounds.
  auto a = static_cast<std::uint32_t>(drawState.alpha * 255.0f + 0.5f);
  // Red sits in the low byte and alpha in the top byte: r 255, g 0, b 0, alpha 0.5 gives a = 128
  // and rgba 0x800000ff.
  drawState.rgba = std::uint32_t(drawState.r) | std::uint32_t(drawState.g) << 8 |
                   std::uint32_t(drawState.b) << 16 | a << 24;
}

int Channel(int v) { return std::clamp(v, 0, 255); }

}  // namespace

void ResetDrawState() { drawState = DrawState{}; }

}  // namespace plat::real

namespace plat {

using real::drawState;

void SetColor(int r, int g, int b) {
  drawState.r = real::Channel(r);
  drawState.g = real::Channel(g);
  drawState.b = real::Channel(b);
  real::PackColour();
}

void GetColor(int& r, int& g, int& b) {
  r = drawState.r;
  g = drawState.g;
  b = drawState.b;
}

void SetAlpha(float alpha) {
  // NaN is caught first because clamping it gives no usable value; it becomes fully transparent.
  drawState.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
  real::PackColour();
}

float GetAlpha() { return drawState.alpha; }

void SetBlend(BlendMode mode) { drawState.blend = mode; }
BlendMode GetBlend() { return drawState.blend; }

void SetRotation(float degrees) {
  drawState.rotation = degrees;
  ::sincosf(degrees * (3.14159265358979323846f / 180.0f), &drawState.sinR, &drawState.cosR);
}

float GetRotation() { return drawState.rotation; }

void SetScale(float sx, float sy) {
  drawState.sx = sx;
  drawState.sy = sy;
}

void GetScale(float& sx, float& sy) {
  sx = drawState.sx;
  sy = drawState.sy;
}

void SetClsColor(int r, int g, int b) {
  drawState.clsR = real::Channel(r);
  drawState.clsG = real::Channel(g);
  drawState.clsB = real::Channel(b);
}

}  // namespace plat
