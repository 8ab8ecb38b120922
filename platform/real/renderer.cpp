#include "platform/real/renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/real/gl.h"

namespace plat::real {

Batch batch;

namespace {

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
const char* kFragmentHead = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
)";
const char* kFragmentBodies[3] = {
    "void main() { fragColour = texture(uTexture, vUv) * vColour; }\n",
    R"(void main() {
  vec4 c = texture(uTexture, vUv) * vColour;
  if (c.a < 0.5) discard;
  fragColour = vec4(c.rgb, 1.0);
}
)",
    R"(void main() {
  vec4 c = texture(uTexture, vUv) * vColour;
  fragColour = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
}
)"};
enum Program { kPlain, kMask, kShade };

bool ready = false;
GLuint programs[3] = {}, vao = 0, vbo = 0, ibo = 0, white = 0;
GLint uScale[3] = {-1, -1, -1};
std::size_t indexQuads = 0;  // quads the index buffer covers
GLuint fbo = 0, fboTexture = 0;
int targetWidth = 0, targetHeight = 0;
float designWidth = 1, designHeight = 1;
BlendMode appliedBlend = BlendMode::Mask;
bool blendApplied = false;
GLuint boundTexture = 0;
std::vector<std::uint32_t> indexScratch;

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

void ApplyBlend(BlendMode mode) {
  if (blendApplied && mode == appliedBlend) return;
  blendApplied = true;
  appliedBlend = mode;
  switch (mode) {
    case BlendMode::Mask:
    case BlendMode::Solid:
      gl::Disable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      gl::Enable(GL_BLEND);
      gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Shade:
      gl::Enable(GL_BLEND);
      gl::BlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    case BlendMode::Light:
      gl::Enable(GL_BLEND);
      gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
  Program program = mode == BlendMode::Mask ? kMask : mode == BlendMode::Shade ? kShade : kPlain;
  gl::UseProgram(programs[program]);
}

void EnsureIndices(std::size_t quads) {
  if (quads <= indexQuads) return;
  std::size_t capacity = std::max<std::size_t>(indexQuads * 2, 32768);
  while (capacity < quads) capacity *= 2;
  indexScratch.resize(capacity * 6);
  for (std::size_t q = 0; q < capacity; ++q) {
    auto base = static_cast<std::uint32_t>(q * 4);
    std::uint32_t* i = &indexScratch[q * 6];
    i[0] = base, i[1] = base + 1, i[2] = base + 2, i[3] = base, i[4] = base + 2, i[5] = base + 3;
  }
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch.size() * sizeof(std::uint32_t)),
                 indexScratch.data(), GL_STATIC_DRAW);
  std::vector<std::uint32_t>().swap(indexScratch);
  indexQuads = capacity;
}

void BindTexture(GLuint texture) {
  if (texture == boundTexture) return;
  gl::BindTexture(GL_TEXTURE_2D, texture);
  boundTexture = texture;
}

void Parameters(bool filtered) {
  GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

bool RendererInit() {
  if (ready) return true;
  if (!gl::Load()) return false;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, nullptr);
  if (!vs) return false;
  for (int p = 0; p < 3; ++p) {
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentHead, kFragmentBodies[p]);
    programs[p] = fs ? Link(vs, fs) : 0;
    if (fs) gl::DeleteShader(fs);
    if (!programs[p]) return false;
    gl::UseProgram(programs[p]);
    uScale[p] = gl::GetUniformLocation(programs[p], "uScale");
    gl::Uniform1i(gl::GetUniformLocation(programs[p], "uTexture"), 0);
  }
  gl::DeleteShader(vs);

  gl::GenVertexArrays(1, &vao);
  gl::BindVertexArray(vao);
  gl::GenBuffers(1, &vbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  gl::GenBuffers(1, &ibo);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  EnsureIndices(1);
  batch.vertices.reserve(indexQuads * 4);

  gl::ActiveTexture(GL_TEXTURE0);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  ready = true;
  white = CreateTexture(1, 1, pixel, false, false);
  blendApplied = false;
  ApplyBlend(BlendMode::Mask);
  return true;
}

bool RendererReady() { return ready; }

unsigned WhiteTexture() { return white; }

bool ResizeTarget(int width, int height) {
  if (!ready) return false;
  Flush();
  if (width == targetWidth && height == targetHeight && fbo) {
    ClearTarget(0, 0, 0);
    return true;
  }
  if (fbo) gl::DeleteFramebuffers(1, &fbo);
  if (fboTexture) DeleteTexture(fboTexture);
  fbo = 0;
  fboTexture = CreateTexture(width, height, nullptr, false, false);
  gl::GenFramebuffers(1, &fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboTexture, 0);
  if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    std::fprintf(stderr, "offscreen framebuffer %dx%d incomplete\n", width, height);
    return false;
  }
  targetWidth = width;
  targetHeight = height;
  gl::Viewport(0, 0, width, height);
  ClearTarget(0, 0, 0);
  return true;
}

void SetDesignSize(float width, float height) {
  designWidth = width;
  designHeight = height;
  if (!ready) return;
  Flush();
  // Every program gets the scale; the one in use stays in use.
  GLint current = 0;
  gl::GetIntegerv(GL_CURRENT_PROGRAM, &current);
  for (int p = 0; p < 3; ++p) {
    gl::UseProgram(programs[p]);
    gl::Uniform2f(uScale[p], width != 0 ? 2.0f / width : 0.0f, height != 0 ? -2.0f / height : 0.0f);
  }
  gl::UseProgram(GLuint(current));
}

void Flush() {
  if (batch.vertices.empty()) return;
  if (!ready || !fbo) {
    batch.vertices.clear();
    return;
  }
  std::size_t quads = batch.vertices.size() / 4;
  EnsureIndices(quads);
  ApplyBlend(batch.blend);
  BindTexture(batch.texture);
  // A fresh store each time: the driver orphans the old one instead of waiting for it.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(Vertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
  gl::DrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
  batch.vertices.clear();
}

void Submit() {
  if (!ready) return;
  Flush();
  gl::Flush();
}

unsigned CreateTexture(int width, int height, const std::uint8_t* pixels, bool filtered,
                       bool coverage) {
  if (!ready) return 0;
  GLuint texture = 0;
  gl::GenTextures(1, &texture);
  BindTexture(texture);
  Parameters(filtered);
  if (coverage) {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  } else {
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels);
  }
  return texture;
}

void UpdateTexture(unsigned texture, int width, int height, const std::uint8_t* rgba) {
  if (!ready || !texture) return;
  if (batch.texture == texture) Flush();
  BindTexture(texture);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void DeleteTexture(unsigned texture) {
  if (!ready || !texture) return;
  if (batch.texture == texture) {
    Flush();
    batch.texture = 0;
  }
  if (boundTexture == texture) boundTexture = 0;
  gl::DeleteTextures(1, &texture);
}

void ClearTarget(int r, int g, int b) {
  if (!ready || !fbo) return;
  Flush();
  gl::ClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT);
}

void ReadTarget(int x, int y, int width, int height, std::uint8_t* rgba) {
  if (!ready || !fbo || width <= 0 || height <= 0) return;
  Flush();
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, targetWidth), y1 = std::min(y + height, targetHeight);
  if (x0 >= x1 || y0 >= y1) return;
  int w = x1 - x0, h = y1 - y0;
  std::vector<std::uint8_t> rows(std::size_t(w) * h * 4);
  // The framebuffer's rows run bottom to top.
  gl::ReadPixels(x0, targetHeight - y1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* src = &rows[std::size_t(h - 1 - row) * w * 4];
    std::uint8_t* dst = rgba + (std::size_t(y0 - y + row) * width + (x0 - x)) * 4;
    std::memcpy(dst, src, std::size_t(w) * 4);
    for (int i = 0; i < w; ++i) dst[i * 4 + 3] = 255;
  }
}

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

void BlitTarget(int drawableWidth, int drawableHeight) {
  if (!ready || !fbo) return;
  Flush();
  Letterbox box = FitInside(drawableWidth, drawableHeight, targetWidth, targetHeight);
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT);
  bool same = box.width == targetWidth && box.height == targetHeight;
  gl::BlitFramebuffer(0, 0, targetWidth, targetHeight, box.x, drawableHeight - box.y - box.height,
                      box.x + box.width, drawableHeight - box.y, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
}

}  // namespace plat::real
