/*
 * Drawing is recorded first and sent to OpenGL later: quads go into the shared batch and clears go
 * into r.steps. Flush then uploads all the frame's vertices in one call and replays each step with
 * one indexed draw. GlCache sits between the renderer and OpenGL so that repeated state settings
 * cost nothing. Texture updates and deletions flush first, so quads recorded earlier still see the
 * old texture. The kept-frame functions copy the display's box out of the back buffer into a
 * texture and draw it back after a swap, unless the next frame begins with a clear.
 */
#include "platform/real/renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/real/gl.h"
#include "platform/real/window.h"

namespace plat::real {

// PushQuad in the header writes straight into this; RendererInit sizes its storage to four
// vertices per quad the index buffer covers.
Batch batch;

namespace {

// uScale is (2/designWidth, -2/designHeight), so design (0,0) lands at the top-left corner. For
// example, with a 640x480 design the point (320,240) maps to clip (0,0), the centre.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// Three fragment programs, so the common case pays for no test: plain (solid, alpha, light);
// mask, which drops the transparent half and draws the rest opaque; shade, which fades a
// multiplied source towards white by its alpha, so transparent texels leave the destination alone.
// Each comes twice: sampling the batch's texture, and flat for rectangles and lines, whose white
// texel would only cost a texture fetch per pixel.
const char* kFragmentHeads[2] = {R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
#define SOURCE (texture(uTexture, vUv) * vColour)
)",
                                 R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
#define SOURCE vColour
)"};
// Indexed by Program, so the order must match kPlain, kMask, kShade.
const char* kFragmentBodies[3] = {
    "void main() { fragColour = SOURCE; }\n",
    R"(void main() {
  vec4 c = SOURCE;
  if (c.a < 0.5) discard;
  fragColour = vec4(c.rgb, 1.0);
}
)",
    R"(void main() {
  vec4 c = SOURCE;
  fragColour = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
}
)"};
// The last enumerator of each is the count, used to size the program tables.
enum Program { kPlain, kMask, kShade, kPrograms };
enum Source { kTextured, kFlat, kSources };

// Every change of OpenGL state goes through here, so nothing is set twice and nothing is assumed.
struct GlCache {
  // The starting values are OpenGL's defaults: no program, texture 0, blending and scissor off,
  // blend factors ONE and ZERO.
  GLuint program = 0;
  GLuint texture = 0;
  bool blending = false;
  GLenum blendSource = GL_ONE, blendDestination = GL_ZERO;
  Letterbox viewport, scissor;
  bool scissoring = false;

  void UseProgram(GLuint p) {
    if (p == program) return;
    gl::UseProgram(p);
    program = p;
  }
  void BindTexture(GLuint t) {
    if (t == texture) return;
    gl::BindTexture(GL_TEXTURE_2D, t);
    texture = t;
  }
  // A deleted name may come back from GenTextures, so the cache must not keep claiming it is
  // bound.
  void Forget(GLuint t) {
    if (t == texture) texture = 0;
  }
  // While blending is off the factors are not sent. OpenGL keeps its factors while disabled, so
  // comparing against the cached pair stays correct.
  void Blend(bool on, GLenum source = GL_ONE, GLenum destination = GL_ZERO) {
    if (on != blending) {
      on ? gl::Enable(GL_BLEND) : gl::Disable(GL_BLEND);
      blending = on;
    }
    if (on && (source != blendSource || destination != blendDestination)) {
      gl::BlendFunc(source, destination);
      blendSource = source;
      blendDestination = destination;
    }
  }
  void Viewport(const Letterbox& box) {
    if (box.x == viewport.x && box.y == viewport.y && box.width == viewport.width &&
        box.height == viewport.height)
      return;
    gl::Viewport(box.x, box.y, box.width, box.height);
    viewport = box;
  }
  // The box is used only when on is true; turning the test off leaves the cached box as it was.
  void Scissor(bool on, const Letterbox& box = {}) {
    if (on != scissoring) {
      on ? gl::Enable(GL_SCISSOR_TEST) : gl::Disable(GL_SCISSOR_TEST);
      scissoring = on;
    }
    if (on && (box.x != scissor.x || box.y != scissor.y || box.width != scissor.width ||
               box.height != scissor.height)) {
      gl::Scissor(box.x, box.y, box.width, box.height);
      scissor = box;
    }
  }
};

// One recorded step of the frame: a run of quads, or a clear.
struct Step {
  // A clear uses only the colour fields; a run uses texture, blend, from and count.
  bool clear = false;
  unsigned texture = 0;
  BlendMode blend = BlendMode::Mask;
  std::size_t from = 0, count = 0;  // vertices of a run
  int red = 0, green = 0, blue = 0;  // of a clear
};

struct Renderer {
  bool ready = false;
  std::vector<Step> steps;  // recorded, not yet handed to OpenGL
  GlCache cache;
  // Indexed [Source][Program]; a zero entry means linking failed.
  GLuint programs[kSources][kPrograms] = {};
  GLint uScale[kSources][kPrograms] = {};
  GLuint vao = 0, vbo = 0, ibo = 0, white = 0;
  std::size_t indexQuads = 0;  // quads the index buffer covers
  int width = 0, height = 0;   // the display, in real pixels
  int drawableWidth = 0, drawableHeight = 0;
  // Set by SetTarget, where y is flipped from the top-left result of FitInside.
  Letterbox box;  // the display inside the drawable, rows counted from the bottom
  float designWidth = 1, designHeight = 1;
  GLuint kept = 0;  // texture of the kept frame, 0 when none
  int keptWidth = 0, keptHeight = 0;
  bool keptPending = false;  // the back buffer lost the kept frame and nothing has cleared it since
};
Renderer r;

// The vertex shader passes a null body and is sent as one part. On failure the log is printed and
// 0 is returned.
GLuint Compile(GLenum kind, const char* head, const char* body) {
  GLuint shader = gl::CreateShader(kind);
  const char* parts[2] = {head, body};
  gl::ShaderSource(shader, body ? 2 : 1, parts, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader: %s\n", log);
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

// Returns 0 after printing the link log. The caller still deletes the shaders it passed in.
GLuint Link(GLuint vs, GLuint fs) {
  GLuint program = gl::CreateProgram();
  gl::AttachShader(program, vs);
  gl::AttachShader(program, fs);
  gl::LinkProgram(program);
  GLint ok = 0;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl::GetProgramInfoLog(program, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader program: %s\n", log);
    return 0;
  }
  return program;
}

// Shade multiplies the destination by the source colour. Its program pushes low-alpha texels
// towards white, so alpha 0 leaves the destination unchanged. Light adds the source scaled by its
// alpha. A run on the white texture uses the flat program, since sampling a white texel only
// multiplies by 1.
void ApplyBlend(BlendMode mode, GLuint texture) {
  switch (mode) {
    case BlendMode::Mask:
    case BlendMode::Solid: r.cache.Blend(false); break;
    case BlendMode::Alpha: r.cache.Blend(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Shade: r.cache.Blend(true, GL_DST_COLOR, GL_ZERO); break;
    case BlendMode::Light: r.cache.Blend(true, GL_SRC_ALPHA, GL_ONE); break;
  }
  Program program = mode == BlendMode::Mask ? kMask : mode == BlendMode::Shade ? kShade : kPlain;
  r.cache.UseProgram(r.programs[texture == r.white ? kFlat : kTextured][program]);
}

// Each quad's vertices 0-3 become triangles 0,1,2 and 0,2,3. Runs are drawn with a base vertex, so
// the buffer only has to cover the longest run. Capacity starts at 32768 quads and doubles; for
// example, needing 40000 gives 65536. The upload goes to the element buffer bound in the vertex
// array.
void EnsureIndices(std::size_t quads) {
  if (quads <= r.indexQuads) return;
  std::size_t capacity = std::max<std::size_t>(r.indexQuads * 2, 32768);
  while (capacity < quads) capacity *= 2;
  std::vector<std::uint32_t> indices(capacity * 6);
  for (std::size_t q = 0; q < capacity; ++q) {
    auto base = static_cast<std::uint32_t>(q * 4);
    std::uint32_t* i = &indices[q * 6];
    i[0] = base, i[1] = base + 1, i[2] = base + 2, i[3] = base, i[4] = base + 2, i[5] = base + 3;
  }
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  r.indexQuads = capacity;
}

// Applies to the texture currently bound, so callers bind first.
void Parameters(bool filtered) {
  GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool BoxFillsDrawable() {
  return r.box.x == 0 && r.box.y == 0 && r.box.width == r.drawableWidth &&
         r.box.height == r.drawableHeight;
}

}  // namespace

// Builds two sources times three programs from one vertex shader. Any failure returns false and
// leaves ready false.
bool RendererInit() {
  if (r.ready) return true;
  if (!gl::Load()) return false;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, nullptr);
  if (!vs) return false;
  for (int source = 0; source < kSources; ++source)
    for (int p = 0; p < kPrograms; ++p) {
      GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentHeads[source], kFragmentBodies[p]);
      GLuint& program = r.programs[source][p];
      program = fs ? Link(vs, fs) : 0;
      if (fs) gl::DeleteShader(fs);
      if (!program) return false;
      r.cache.UseProgram(program);
      r.uScale[source][p] = gl::GetUniformLocation(program, "uScale");
      // This works because the cache just made the program current; uniforms apply to the program
      // in use.
      if (source == kTextured) gl::Uniform1i(gl::GetUniformLocation(program, "uTexture"), 0);
    }
  gl::DeleteShader(vs);

  gl::GenVertexArrays(1, &r.vao);
  gl::BindVertexArray(r.vao);
  gl::GenBuffers(1, &r.vbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, r.vbo);
  gl::GenBuffers(1, &r.ibo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.ibo);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  // The minimum capacity is 32768 quads, so the batch starts with 131072 vertices.
  EnsureIndices(1);
  batch.vertices.resize(r.indexQuads * 4);

  gl::ActiveTexture(GL_TEXTURE0);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  // Set before CreateTexture, which returns 0 while the renderer is not ready.
  r.ready = true;
  r.white = CreateTexture(1, 1, pixel, false, false);
  // Texture 0 is not the white texture, so this makes the textured mask program current.
  ApplyBlend(BlendMode::Mask, 0);
  return true;
}

bool RendererReady() { return r.ready; }

unsigned WhiteTexture() { return r.white; }

void GrowBatch() { batch.vertices.resize(std::max<std::size_t>(batch.vertices.size() * 2, 4096)); }

// The inner shape is kept and the result is centred. For example, outer 1920x1080 and inner
// 640x480: 1920*480 > 1080*640, so height 1080, width 640*1080/480 = 1440, x 240, y 0. Any size at
// or below zero gives an all-zero box.
Letterbox FitInside(int outerWidth, int outerHeight, int innerWidth, int innerHeight) {
  Letterbox box;
  if (outerWidth <= 0 || outerHeight <= 0 || innerWidth <= 0 || innerHeight <= 0) return box;
  if (std::int64_t(outerWidth) * innerHeight <= std::int64_t(outerHeight) * innerWidth) {
    box.width = outerWidth;
    box.height = int(std::int64_t(innerHeight) * outerWidth / innerWidth);
  } else {
    box.height = outerHeight;
    box.width = int(std::int64_t(innerWidth) * outerHeight / innerHeight);
  }
  box.x = (outerWidth - box.width) / 2;
  box.y = (outerHeight - box.height) / 2;
  return box;
}

// Recorded steps are flushed first so they draw with the old viewport and scissor.
void SetTarget(int width, int height, int drawableWidth, int drawableHeight) {
  if (!r.ready) return;
  if (width == r.width && height == r.height && drawableWidth == r.drawableWidth &&
      drawableHeight == r.drawableHeight)
    return;
  Flush();
  r.width = width;
  r.height = height;
  r.drawableWidth = drawableWidth;
  r.drawableHeight = drawableHeight;
  r.box = FitInside(drawableWidth, drawableHeight, width, height);
  r.box.y = drawableHeight - r.box.y - r.box.height;  // OpenGL counts rows from the bottom
  r.cache.Viewport(r.box);
  // Nothing drawn spills over the bars around a display that does not fill its window.
  if (BoxFillsDrawable()) r.cache.Scissor(false);
  else r.cache.Scissor(true, r.box);
}

// Flushes first, since recorded vertices are in design units for the old scale. A zero size gives
// scale 0, which collapses everything onto the corner.
void SetDesignSize(float width, float height) {
  r.designWidth = width;
  r.designHeight = height;
  if (!r.ready) return;
  Flush();
  // Every program gets the scale; the one in use stays in use.
  GLuint current = r.cache.program;
  for (int source = 0; source < kSources; ++source)
    for (int p = 0; p < kPrograms; ++p) {
      r.cache.UseProgram(r.programs[source][p]);
      gl::Uniform2f(r.uScale[source][p], width != 0 ? 2.0f / width : 0.0f,
                    height != 0 ? -2.0f / height : 0.0f);
    }
  r.cache.UseProgram(current);
}

// An empty run records no step. runFrom always moves to count, so the next run starts after what
// is recorded.
void EndRun() {
  if (batch.count > batch.runFrom)
    r.steps.push_back({false, batch.texture, batch.blend, batch.runFrom, batch.count - batch.runFrom});
  batch.runFrom = batch.count;
}

namespace {

// The scissor box also limits glClear, so the bars can only be blackened with the test off; it is
// then restored to the box.
void ClearNow(int red, int green, int blue) {
  if (!BoxFillsDrawable()) {
    r.cache.Scissor(false);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    r.cache.Scissor(true, r.box);
  }
  gl::ClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT);
}

// Only the count resets; the vertex storage keeps its size.
void DropRecorded() {
  r.steps.clear();
  batch.count = batch.runFrom = 0;
}

}  // namespace

// CompletePresent comes first so the previous frame's swap is done before this frame touches the
// back buffer. If not ready, the recording is dropped.
void Flush() {
  CompletePresent();
  EndRun();
  if (r.steps.empty()) return;
  if (!r.ready) {
    DropRecorded();
    return;
  }
  // A frame that starts with a clear does not need the kept frame the back buffer lost.
  if (r.keptPending && !r.steps.front().clear) RestoreKeptCopy();
  r.keptPending = false;
  std::size_t longest = 0;
  // Longest run in quads, for example 8 vertices is 2 quads.
  for (const Step& step : r.steps) longest = std::max(longest, step.count / 4);
  EnsureIndices(longest);
  // The whole frame in one fresh store: the driver orphans the old one instead of waiting for it.
  if (batch.count > 0)
    gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.count * sizeof(Vertex)), batch.vertices.data(),
                   GL_STREAM_DRAW);
  for (const Step& step : r.steps) {
    if (step.clear) {
      ClearNow(step.red, step.green, step.blue);
      continue;
    }
    // The program is chosen from the step's own texture, so runs on the white texture use the flat
    // program.
    ApplyBlend(step.blend, step.texture);
    r.cache.BindTexture(step.texture);
    // Six indices per quad; step.from shifts the indices onto the run's vertices.
    gl::DrawElementsBaseVertex(GL_TRIANGLES, GLsizei(step.count / 4 * 6), GL_UNSIGNED_INT, nullptr,
                               GLint(step.from));
  }
  DropRecorded();
}

// Does nothing before RendererInit.
void Submit() {
  if (!r.ready) return;
  Flush();
  gl::Flush();
}

// Null pixels make an uninitialised texture, as KeepCopy uses. A coverage texture is stored as one
// red byte and swizzled to (1,1,1,red). The new texture is left bound.
unsigned CreateTexture(int width, int height, const std::uint8_t* pixels, bool filtered,
                       bool coverage) {
  if (!r.ready) return 0;
  GLuint texture = 0;
  gl::GenTextures(1, &texture);
  r.cache.BindTexture(texture);
  Parameters(filtered);
  if (coverage) {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels);
  }
  return texture;
}

namespace {

// A texture changes or goes only after the drawing recorded with it.
bool Recorded() { return batch.count > 0 || !r.steps.empty(); }

}  // namespace

// Writes from the texture's origin, so width and height must fit inside it.
void UpdateTexture(unsigned texture, int width, int height, const std::uint8_t* rgba) {
  if (!r.ready || !texture) return;
  if (Recorded()) Flush();
  r.cache.BindTexture(texture);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// After the flush no recorded run can use the texture. Clearing batch.texture stops the batch from
// naming the deleted texture.
void DeleteTexture(unsigned texture) {
  if (!r.ready || !texture) return;
  if (Recorded()) Flush();
  if (batch.texture == texture) batch.texture = 0;
  r.cache.Forget(texture);
  gl::DeleteTextures(1, &texture);
}

// Ending the run first keeps the clear after the quads already pushed.
void ClearTarget(int red, int green, int blue) {
  if (!r.ready) return;
  EndRun();
  Step step;
  step.clear = true;
  step.red = red, step.green = green, step.blue = blue;
  r.steps.push_back(step);
}

// x and y are display pixels counted from the top. The request is clipped to the display, and the
// box must be non-empty.
void ReadTarget(int x, int y, int width, int height, std::uint8_t* rgba) {
  if (!r.ready || width <= 0 || height <= 0 || r.box.width <= 0 || r.box.height <= 0) return;
  Flush();
  // A pending kept frame is drawn back first, so the read sees the previous frame rather than
  // undefined contents.
  if (r.keptPending) RestoreKeptCopy();
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, r.width), y1 = std::min(y + height, r.height);
  if (x0 >= x1 || y0 >= y1) return;
  int w = x1 - x0, h = y1 - y0;
  const bool scaled = r.box.width != r.width || r.box.height != r.height;
  // The display's rows as the back buffer holds them, bottom to top: the whole box when it is scaled.
  int readX = scaled ? r.box.x : r.box.x + x0, readY = scaled ? r.box.y : r.box.y + (r.height - y1);
  int readW = scaled ? r.box.width : w, readH = scaled ? r.box.height : h;
  std::vector<std::uint8_t> rows(std::size_t(readW) * readH * 4);
  gl::ReadPixels(readX, readY, readW, readH, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int row = 0; row < h; ++row) {
    std::uint8_t* dst = rgba + (std::size_t(y0 - y + row) * width + (x0 - x)) * 4;
    if (!scaled) {
      std::memcpy(dst, &rows[std::size_t(h - 1 - row) * w * 4], std::size_t(w) * 4);
    } else {
      // Nearest sampling from the whole box, row counted from the bottom. For example, display
      // 640x480 in a 1440x1080 box: row 240 gives sy = 1079 - 540 = 539, and column 320 gives sx =
      // 720.
      int sy = readH - 1 - int(std::int64_t(y0 + row) * readH / r.height);
      for (int i = 0; i < w; ++i) {
        int sx = int(std::int64_t(x0 + i) * readW / r.width);
        std::memcpy(dst + i * 4, &rows[(std::size_t(sy) * readW + sx) * 4], 4);
      }
    }
    // The back buffer's alpha is not used; every pixel read comes out opaque.
    for (int i = 0; i < w; ++i) dst[i * 4 + 3] = 255;
  }
}

// The copy has the box's real-pixel size. A kept texture of another size is deleted and made
// again.
void KeepCopy() {
  if (!r.ready || r.box.width <= 0 || r.box.height <= 0) return;
  Flush();
  if (r.keptPending) RestoreKeptCopy();
  if (r.kept && (r.keptWidth != r.box.width || r.keptHeight != r.box.height)) DropKeptCopy();
  if (!r.kept) {
    r.kept = CreateTexture(r.box.width, r.box.height, nullptr, false, false);
    r.keptWidth = r.box.width;
    r.keptHeight = r.box.height;
  }
  r.cache.BindTexture(r.kept);
  // Copies from the current read buffer at the box's bottom-left corner into the texture's origin.
  gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, r.box.x, r.box.y, r.box.width, r.box.height);
}

bool HasKeptCopy() { return r.kept != 0; }

// Only marks a restore as needed when a copy exists.
void BackBufferSwapped() { r.keptPending = r.kept != 0; }

// Drawn on its own, not through the batch, which may hold the first quads of the new frame.
void RestoreKeptCopy() {
  // Cleared first, so a call that returns early still ends the pending state.
  r.keptPending = false;
  if (!r.ready || !r.kept) return;
  const std::uint32_t white = 0xffffffffu;
  // The copy's rows run bottom to top.
  const Vertex corners[4] = {{0, 0, 0, 1, white},
                             {r.designWidth, 0, 1, 1, white},
                             {r.designWidth, r.designHeight, 1, 0, white},
                             {0, r.designHeight, 0, 0, white}};
  // Solid turns blending off, so the copy replaces what is under it.
  ApplyBlend(BlendMode::Solid, r.kept);
  r.cache.BindTexture(r.kept);
  // This overwrites the vertex buffer. Flush calls this before its own upload, and ReadTarget and
  // KeepCopy call it after flushing, so no recorded vertices are lost. Drawing uses quad 0's six
  // indices.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof corners), corners, GL_STREAM_DRAW);
  gl::DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
}

void DropKeptCopy() {
  r.keptPending = false;
  if (!r.kept) return;
  // DeleteTexture may flush recorded drawing first.
  DeleteTexture(r.kept);
  r.kept = 0;
  r.keptWidth = r.keptHeight = 0;
}

}  // namespace plat::real
