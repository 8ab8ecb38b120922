// The one batching sprite renderer: every image, rectangle, line and glyph becomes a textured quad
// in one stream vertex buffer, flushed only when the texture or the blend mode changes. Everything
// is drawn into an offscreen framebuffer of the display's size, in design units.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace plat::real {

struct Vertex {
  float x, y, u, v;
  std::uint32_t rgba;
};

struct Batch {
  unsigned texture = 0;
  BlendMode blend = BlendMode::Mask;
  std::vector<Vertex> vertices;  // four per quad
};
extern Batch batch;

// Once a context is current: shaders, buffers, the white texture. False when the context cannot do it.
bool RendererInit();
bool RendererReady();

// A framebuffer of the display's size, cleared to black; design units map onto all of it.
bool ResizeTarget(int width, int height);
void SetDesignSize(float width, float height);

void Flush();
// Hands everything drawn so far to the GPU without waiting for it.
void Submit();

// Starts a new batch when the texture or the blend mode differs from the one being collected.
inline void UseBatch(unsigned texture, BlendMode blend) {
  if (texture != batch.texture || blend != batch.blend) {
    Flush();
    batch.texture = texture;
    batch.blend = blend;
  }
}

// Appends the local rectangle (x0, y0)-(x1, y1), scaled by (sx, sy), turned by (cosR, sinR) and
// moved to (ox, oy). The caller has chosen the batch.
inline void PushQuad(float ox, float oy, float x0, float y0, float x1, float y1, float sx, float sy,
                     float cosR, float sinR, float u0, float v0, float u1, float v1,
                     std::uint32_t rgba) {
  x0 *= sx;
  x1 *= sx;
  y0 *= sy;
  y1 *= sy;
  auto& v = batch.vertices;
  v.push_back({ox + x0 * cosR - y0 * sinR, oy + x0 * sinR + y0 * cosR, u0, v0, rgba});
  v.push_back({ox + x1 * cosR - y0 * sinR, oy + x1 * sinR + y0 * cosR, u1, v0, rgba});
  v.push_back({ox + x1 * cosR - y1 * sinR, oy + x1 * sinR + y1 * cosR, u1, v1, rgba});
  v.push_back({ox + x0 * cosR - y1 * sinR, oy + x0 * sinR + y1 * cosR, u0, v1, rgba});
}

unsigned WhiteTexture();
// RGBA, or one coverage byte per pixel read as white with that alpha.
unsigned CreateTexture(int width, int height, const std::uint8_t* pixels, bool filtered,
                       bool coverage);
void UpdateTexture(unsigned texture, int width, int height, const std::uint8_t* rgba);
void DeleteTexture(unsigned texture);

void ClearTarget(int r, int g, int b);
// Real pixels of the framebuffer, rows top to bottom, alpha 255; parts outside it stay untouched.
void ReadTarget(int x, int y, int width, int height, std::uint8_t* rgba);
// Scales the framebuffer into the current drawable keeping its shape, black around it.
void BlitTarget(int drawableWidth, int drawableHeight);

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;
};
Letterbox FitInside(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

}  // namespace plat::real
