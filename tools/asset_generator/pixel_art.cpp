/*
 * Provides Rgba colour arithmetic, shape fills on an Image through img.set, and passes over a
 * whole image. Shapes test each pixel's centre (x+0.5, y+0.5), so a pixel is painted only when its
 * centre lies inside. Shapes do not clip; off-image coordinates go straight to img.set and
 * img.opaque. Outline and Bevel read a copy, so pixels changed during a pass do not affect their
 * neighbours. ShadeBall and Recolour repaint only opaque pixels and keep their alpha, so they act
 * on shapes that are already filled.
 */
#include "pixel_art.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamps, then rounds to the nearest value: 254.6 becomes 255 and -3 becomes 0.
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
// Per-pixel thresholds, picked by the parity of x and y, that decide when PickDither rounds up to
// the next ramp colour.
constexpr float kBayer2[2][2] = {{0.125f, 0.625f}, {0.875f, 0.375f}};
}  // namespace

// Interpolates each channel linearly, alpha included: halfway between 0 and 255 gives 127.5, which
// rounds to 128.
Rgba Mix(Rgba a, Rgba b, float t) {
  return Rgba{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
              Clamp8(a.a + (b.a - a.a) * t)};
}

Rgba Shade(Rgba c, float f) {
  if (f <= 1) return Rgba{Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a};
  // Lightening is capped at f = 2 (pure white). At f = 1.5, a red of 100 moves halfway to 255,
  // giving 177.5, which rounds to 178.
  const float t = std::min(f - 1, 1.0f);
  return Rgba{Clamp8(c.r + (255 - c.r) * t), Clamp8(c.g + (255 - c.g) * t), Clamp8(c.b + (255 - c.b) * t), c.a};
}

Rgba WithAlpha(Rgba c, int a) { return Rgba{c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(a, 0, 255))}; }

Rgba Pick(const Ramp& ramp, float t) {
  const int n = static_cast<int>(ramp.size());
  // With 4 colours, t = 0.5 gives index 2. A t at or above 1 takes the last colour, and a negative
  // t takes the first.
  const int i = std::clamp(static_cast<int>(t * n), 0, n - 1);
  return ramp[i];
}

Rgba PickDither(const Ramp& ramp, float t, int x, int y) {
  const int n = static_cast<int>(ramp.size());
  // The half-step shift centres each colour on its band. For n = 4 and t = 0.3, f is 0.7, so i is
  // 0 and frac is 0.7. Three of the four threshold cells lie below 0.7, so three pixels in each
  // 2x2 take colour 1 and one keeps colour 0.
  const float f = std::clamp(t, 0.0f, 0.9999f) * n - 0.5f;
  int i = static_cast<int>(std::floor(f));
  const float frac = f - i;
  if (frac > kBayer2[y & 1][x & 1]) ++i;
  return ramp[std::clamp(i, 0, n - 1)];
}

// A zero or negative width or height draws nothing.
void FillRect(Image& img, int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.set(i, j, c);
}

void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c) {
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) img.set(x, y, c);
    }
}

void FillCircle(Image& img, float cx, float cy, float r, Rgba c) { FillEllipse(img, cx, cy, r, r, c); }

void Ring(Image& img, float cx, float cy, float r_out, float r_in, Rgba c) {
  const int x0 = static_cast<int>(std::floor(cx - r_out)), x1 = static_cast<int>(std::ceil(cx + r_out));
  const int y0 = static_cast<int>(std::floor(cy - r_out)), y1 = static_cast<int>(std::ceil(cy + r_out));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d2 = dx * dx + dy * dy;
      // A pixel is drawn when its centre is within r_out and strictly beyond r_in.
      if (d2 <= r_out * r_out && d2 > r_in * r_in) img.set(x, y, c);
    }
}

void FillPolygon(Image& img, const Points& pts, Rgba c) {
  if (pts.size() < 3) return;
  float ymin = pts[0].second, ymax = pts[0].second;
  for (const auto& p : pts) ymin = std::min(ymin, p.second), ymax = std::max(ymax, p.second);
  // Fills by scanline. Each row's centre line collects the x where edges cross it. The half-open
  // test counts a vertex shared by two edges once and skips horizontal edges.
  for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
    const float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      const auto& b = pts[(i + 1) % pts.size()];
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up even-odd. Pixel x is filled when its centre lies between the pair:
    // crossings 2.3 and 5.6 fill pixels 2 to 5.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x + 0.5f <= xs[i + 1]; ++x) img.set(x, y, c);
  }
}

void Line(Image& img, int x0, int y0, int x1, int y1, Rgba c) {
  // Bresenham's line with one combined error term, with dy kept negative. It works in every octant
  // and draws both endpoints.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    img.set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void ThickLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::sqrt(dx * dx + dy * dy);
  // A zero-length line becomes a dot as wide as the line.
  if (len == 0) return FillCircle(img, x0, y0, width / 2, c);
  // The normal is scaled to half the width. Both endpoints are pushed out on each side, so the
  // ends are square.
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillPolygon(img, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Outline(Image& img, Rgba ink, bool diagonal) {
  // Reading from the copy keeps newly inked pixels from counting as opaque, so the outline is
  // exactly one pixel thick.
  const Image src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (src.opaque(x, y)) continue;
      bool touch = src.opaque(x - 1, y) || src.opaque(x + 1, y) || src.opaque(x, y - 1) || src.opaque(x, y + 1);
      if (diagonal)
        touch = touch || src.opaque(x - 1, y - 1) || src.opaque(x + 1, y - 1) || src.opaque(x - 1, y + 1) ||
                src.opaque(x + 1, y + 1);
      if (touch) img.set(x, y, ink);
    }
}

void ShadeBall(Image& img, float cx, float cy, float r, const Ramp& ramp, bool dither) {
  const int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
  const int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
  // The light comes from the upper left and toward the viewer. lit is its dot product with the
  // sphere normal (dx, dy, dz).
  const float lx = -0.45f, ly = -0.55f, lz = 0.7f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
      const float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f || !img.opaque(x, y)) continue;
      const float dz = std::sqrt(1.0f - d2);
      // At the disc's centre dz is about 1, so lit ≈ 0.15 + 0.85 × 0.7 = 0.745. Faces turned away
      // bottom out at 0.
      const float lit = std::clamp(0.15f + 0.85f * (dx * lx + dy * ly + dz * lz), 0.0f, 1.0f);
      const Rgba c = dither ? PickDither(ramp, lit, x, y) : Pick(ramp, lit);
      img.set(x, y, WithAlpha(c, img.get(x, y).a));
    }
}

void Bevel(Image& img, float light, float dark) {
  const Image src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!src.opaque(x, y)) continue;
      // The light edge is tested first. A pixel open on both sides, such as in a one-pixel-wide
      // line, is lightened.
      if (!src.opaque(x, y - 1) || !src.opaque(x - 1, y))
        img.set(x, y, Shade(src.get(x, y), light));
      else if (!src.opaque(x, y + 1) || !src.opaque(x + 1, y))
        img.set(x, y, Shade(src.get(x, y), dark));
    }
}

void Recolour(Image& img, Rgba c) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.opaque(x, y)) img.set(x, y, WithAlpha(c, img.get(x, y).a));
}
