// OpenGL 3.3 core entry points, loaded through SDL once a context exists (gl::Clear, gl::DrawElements, ...).
#pragma once
#include <GL/glcorearb.h>

// This single list drives the extern declarations here and both the pointer definitions and the
// lookups in gl.cpp. Each X(type, name) pairs a pointer type from glcorearb.h with the function
// name minus its gl prefix, so adding an entry point takes one line. The name must match the real
// function after "gl", since Load looks up "gl" followed by it; a mismatch leaves that pointer
// null and makes Load return false.
#define ZIBBO_GL_FUNCTIONS(X)                                                            \
  X(PFNGLVIEWPORTPROC, Viewport)                                                         \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                     \
  X(PFNGLCLEARPROC, Clear)                                                               \
  X(PFNGLENABLEPROC, Enable)                                                             \
  X(PFNGLDISABLEPROC, Disable)                                                           \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                                       \
  X(PFNGLSCISSORPROC, Scissor)                                                           \
  X(PFNGLCOPYTEXSUBIMAGE2DPROC, CopyTexSubImage2D)                                       \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                   \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                     \
  X(PFNGLFLUSHPROC, Flush)                                                               \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                   \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                             \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                   \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                     \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                               \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                               \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                     \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                     \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                     \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                           \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                           \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                           \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                   \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                 \
  X(PFNGLDRAWELEMENTSBASEVERTEXPROC, DrawElementsBaseVertex)                             \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                 \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                 \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                               \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                   \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                         \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                 \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                               \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                 \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                   \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                 \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                       \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                     \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                     \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                       \
  X(PFNGLUNIFORM2FPROC, Uniform2f)

namespace plat::real::gl {

// Every pointer is null until Load runs with a context current, so no call may come before it.
// Living in namespace gl, gl::Clear and the rest do not clash with the gl-prefixed C names that
// glcorearb.h declares.
#define ZIBBO_GL_DECLARE(type, name) extern type name;
ZIBBO_GL_FUNCTIONS(ZIBBO_GL_DECLARE)
#undef ZIBBO_GL_DECLARE

// Fills the entry points from the current context; false when one is missing.
bool Load();

}  // namespace plat::real::gl
