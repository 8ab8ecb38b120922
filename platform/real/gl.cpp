/*
 * Defines one null function pointer for each entry in ZIBBO_GL_FUNCTIONS. Load fills each one by
 * looking up "gl" plus its name in the current context, reporting every missing entry point rather
 * than stopping at the first.
 */
#include "platform/real/gl.h"

#include <SDL.h>

#include <cstdio>

namespace plat::real::gl {

#define ZIBBO_GL_DEFINE(type, name) type name = nullptr;
ZIBBO_GL_FUNCTIONS(ZIBBO_GL_DEFINE)
#undef ZIBBO_GL_DEFINE

bool Load() {
  bool complete = true;
#define ZIBBO_GL_LOAD(type, name)                                                \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));              \
  if (!name) {                                                                   \
    std::fprintf(stderr, "OpenGL entry point gl%s is missing\n", #name);         \
    complete = false;                                                            \
  }
  ZIBBO_GL_FUNCTIONS(ZIBBO_GL_LOAD)
#undef ZIBBO_GL_LOAD
  return complete;
}

}  // namespace plat::real::gl
