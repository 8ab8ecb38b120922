// Audio drivers: "OpenAL" (the default device), one "OpenAL <device>" per output device once
// OpenAL is enabled, and the silent "Null". Sound goes to the silent driver until a driver is
// selected, and whenever opening a device fails.
#include <AL/alext.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/audio.h"
#include "platform/real/audio_shutdown.h"
#include "platform/real/audio_state.h"

namespace plat::real::audio {

State& S() {
  static State state;
  return state;
}

namespace {

const std::string kDevicePrefix = "OpenAL ";

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper((unsigned char)x) == std::toupper((unsigned char)y);
         });
}

const std::string* FindDriver(const std::string& name) {
  for (const std::string& d : S().drivers)
    if (SameName(d, name)) return &d;
  return nullptr;
}

void CloseDevice() {
  ReleaseAlObjects();
  State& s = S();
  s.active = false;
  if (s.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
  }
  if (s.device) alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
  s.deviceName.clear();
  s.openDefault = false;
}

// nullptr opens the default device. Keeps an open device that already is the one asked for.
bool OpenDevice(const char* name) {
  State& s = S();
  if (s.device && (name ? s.deviceName == name : s.openDefault)) return s.context != nullptr;
  CloseDevice();
  QuietAudioLibraries();
  ALCdevice* device = alcOpenDevice(name);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  s.device = device;
  s.context = context;
  s.openDefault = name == nullptr;
  const ALCchar* opened = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
  if (!opened || !*opened) opened = alcGetString(device, ALC_DEVICE_SPECIFIER);
  s.deviceName = opened ? opened : "";
  ALCint mono = 0;
  alcGetIntegerv(device, ALC_MONO_SOURCES, 1, &mono);
  s.sourceLimit = std::clamp(int(mono), 16, 256);
  return true;
}

void ListDevices() {
  State& s = S();
  if (s.devicesListed) return;
  s.devicesListed = true;
  QuietAudioLibraries();
  const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
  const ALCchar* list = alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
  for (const ALCchar* p = list; p && *p; p += std::strlen(p) + 1) {
    const std::string name = kDevicePrefix + p;
    if (!FindDriver(name)) s.drivers.push_back(name);
  }
}

}  // namespace

bool DeviceUsable() {
  State& s = S();
  if (!s.active) return false;
  ALCint connected = 1;
  if (alcIsExtensionPresent(s.device, "ALC_EXT_disconnect")) alcGetIntegerv(s.device, ALC_CONNECTED, 1, &connected);
  if (connected) return true;
  // The device went away: new sounds go to the silent driver, the game runs on.
  s.active = false;
  s.current = "Null";
  return false;
}

}  // namespace plat::real::audio

namespace plat {

using real::audio::S;

std::vector<std::string> AudioDrivers() { return S().drivers; }

bool AudioDriverExists(const std::string& name) { return real::audio::FindDriver(name) != nullptr; }

bool EnableOpenALAudio() {
  real::audio::ListDevices();
  return real::audio::OpenDevice(nullptr);
}

bool SetAudioDriver(const std::string& name) {
  using namespace real::audio;
  const std::string* driver = FindDriver(name);
  if (!driver) return false;
  State& s = S();
  const std::string chosen = *driver;
  bool opened = true;
  if (chosen == "Null")
    s.active = false;
  else
    s.active = opened = OpenDevice(chosen == "OpenAL" ? nullptr : chosen.c_str() + kDevicePrefix.size());
  s.current = opened ? chosen : "Null";
  return opened;
}

std::string CurrentAudioDriver() { return S().current; }

}  // namespace plat

namespace plat::real {

void ShutdownAudio() {
  audio::CloseDevice();
  audio::State& s = audio::S();
  s.sounds.clear();
  s.channels.clear();
  s.current = "Null";
}

}  // namespace plat::real
