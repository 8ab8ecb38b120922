// Keeps the console quiet on machines without a sound device: OpenAL Soft logs nothing unless the
// user asks for it, and ALSA, which OpenAL Soft loads for its ALSA back-end, reports its errors
// through return codes only. Silence is then the game's own news: start-up logs it in Debug.txt.
#include <dlfcn.h>

#include <cstdlib>

#include "platform/real/audio_state.h"

namespace plat::real::audio {

namespace {

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void QuietAudioLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // a level the user set stays
  // The same library instance OpenAL Soft opens later; without ALSA there is nothing to quiet.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(DropAlsaMessage);
}

}  // namespace plat::real::audio
