// The keys of "Setup.ini" in the order they are written, shared by the reader (engine/settings)
// and the writer (menus/settings_writer). A number key holds its settings slot as it stands; the
// other kinds have lines of their own shape, read and written by code of their own.
#pragma once
#include <string_view>

#include "engine/settings.h"

enum class SetupKind { Number, Fullscreen, GfxEngine, SlowSystem, AudioDriver, Control };

struct SetupKey {
  std::string_view section;  // the heading it is written under, without brackets
  std::string_view name;     // as written; the reader compares it in capitals
  std::string_view assign;   // "=" or " = ", as written
  SetupKind kind;
  int slot;                  // its Options slot, 0 for the controls
  std::string_view alias;    // a second spelling the reader takes, in capitals
};

inline constexpr SetupKey SetupKeys[] = {
    {"Graphics", "Fullscreen", " = ", SetupKind::Fullscreen, OptFullscreen, {}},
    {"Graphics", "GFX Engine", " = ", SetupKind::GfxEngine, OptGfxEngine, "GFXENGINE"},
    {"Graphics", "Width", "=", SetupKind::Number, OptWidth, {}},
    {"Graphics", "Height", "=", SetupKind::Number, OptHeight, {}},
    {"Graphics", "ESS", "=", SetupKind::SlowSystem, OptFrameskip, {}},
    {"Audio", "Master", " = ", SetupKind::Number, OptMaster, {}},
    {"Audio", "Sound", " = ", SetupKind::Number, OptSound, {}},
    {"Audio", "Music", " = ", SetupKind::Number, OptMusic, {}},
    {"Audio", "AudioDriver", " = ", SetupKind::AudioDriver, OptAudioDriver, {}},
    {"Controls", "Key", "=", SetupKind::Control, 0, {}},
};

// The values of OptGfxEngine by their number.
inline constexpr std::string_view GfxEngineNames[] = {"OpenGL", "DX9", "DX7"};
