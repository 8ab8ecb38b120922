// The one batching sprite renderer: every image, rectangle, line and glyph becomes a textured quad
// in one stream vertex buffer, flushed only when the texture or the blend mode changes. It draws
// straight into the window's back buffer, design units mapped onto the display's box in it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw.h"
#include "platform/real/draw_state.h"

namespace plat::real {

struct Vertex {
  float x, y, u, v;
  std::uint32_t rgba;
};

// The frame being drawn, recorded: its vertices in drawing order, and runs of them that share a
// texture and a blend mode, with any clears between them. Nothing reaches OpenGL until the frame
// is handed over (Flush), so the previous frame's buffer swap can wait until then while the
// software rasteriser finishes it in its own threads.
struct Batch {
  unsigned texture = 0;  // of the run being collected
  BlendMode blend = BlendMode::Mask;
  std::vector<Vertex> vertices;  // storage; the first count are in use, four per quad
  std::size_t count = 0;
  std::size_t runFrom = 0;  // where the run being collected starts
};
extern Batch batch;

// Once a context is current: shaders, buffers, the white texture. False when the context cannot do it.
bool RendererInit();
bool RendererReady();

struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;
};
Letterbox FitInside(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

// A display of width x height real pixels shown in a drawable of the given size, keeping its shape.
void SetTarget(int width, int height, int drawableWidth, int drawableHeight);
void SetDesignSize(float width, float height);

// Hands the recorded drawing to OpenGL, after the buffer swap of the frame before.
void Flush();
// The same, and has the GPU start on it without waiting for it.
void Submit();

void EndRun();
// Starts a new run when the texture or the blend mode differs from the one being collected.
inline void UseBatch(unsigned texture, BlendMode blend) {
  if (texture != batch.texture || blend != batch.blend) {
    EndRun();
    batch.texture = texture;
    batch.blend = blend;
  }
}

void GrowBatch();

// A local rectangle (x0, y0)-(x1, y1) about the drawing point and the texels it shows.
struct Quad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

// Appends the quad scaled, turned and tinted by the drawing state and moved to (ox, oy). The
// caller has chosen the batch.
inline void PushQuad(float ox, float oy, const Quad& q, const DrawState& s) {
  if (batch.count + 4 > batch.vertices.size()) GrowBatch();
  const float x0 = q.x0 * s.sx, x1 = q.x1 * s.sx, y0 = q.y0 * s.sy, y1 = q.y1 * s.sy;
  const float c = s.cosR, n = s.sinR;
  Vertex* v = batch.vertices.data() + batch.count;
  v[0] = {ox + x0 * c - y0 * n, oy + x0 * n + y0 * c, q.u0, q.v0, s.rgba};
  v[1] = {ox + x1 * c - y0 * n, oy + x1 * n + y0 * c, q.u1, q.v0, s.rgba};
  v[2] = {ox + x1 * c - y1 * n, oy + x1 * n + y1 * c, q.u1, q.v1, s.rgba};
  v[3] = {ox + x0 * c - y1 * n, oy + x0 * n + y1 * c, q.u0, q.v1, s.rgba};
  batch.count += 4;
}

unsigned WhiteTexture();
// RGBA, or one coverage byte per pixel read as white with that alpha.
unsigned CreateTexture(int width, int height, const std::uint8_t* pixels, bool filtered,
                       bool coverage);
void UpdateTexture(unsigned texture, int width, int height, const std::uint8_t* rgba);
void DeleteTexture(unsigned texture);

// Clears the display's box to the colour, and the drawable around it to black (recorded).
void ClearTarget(int r, int g, int b);
// Real pixels of the display drawn so far, rows top to bottom, alpha 255; parts outside stay untouched.
void ReadTarget(int x, int y, int width, int height, std::uint8_t* rgba);

// The kept frame: a copy of the display taken from the back buffer before a swap, drawn back into
// the new back buffer when something draws or reads there before a clear. Only made when asked for.
void KeepCopy();
bool HasKeptCopy();
void DropKeptCopy();
// After a swap the back buffer's contents are undefined.
void BackBufferSwapped();
void RestoreKeptCopy();

}  // namespace plat::real
