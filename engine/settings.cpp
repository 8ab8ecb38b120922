/*
 * Sets the option defaults, reads Setup.ini line by line into Options and KeyV, and picks an audio
 * driver. Each line is matched to a SetupKeys entry and handled by that entry's kind.
 * ReadSetupIni's result tells ChooseAudioDriver whether the file already named a driver.
 */
#include "engine/settings.h"

#include "engine/debug_log.h"
#include "engine/setup_keys.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "menus/control_slots.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/system.h"

void SetDefaultOptions() {
  Options[OptFullscreen] = 0;
  Options[OptWidth] = 800;
  Options[OptHeight] = 600;
  Options[OptFrameskip] = 0;
  Options[OptMaster] = 50;
  Options[OptSound] = 50;
  Options[OptMusic] = 50;
}

namespace {

const SetupKey* FindSetupKey(const std::string& key) {
  for (const SetupKey& k : SetupKeys)
    if (key == Upper(std::string(k.name)) || (!k.alias.empty() && key == k.alias)) return &k;
  return nullptr;
}

void ApplyAudioDriver(const std::string& value) {
  for (std::size_t i = 0; i < AuxDrivers.size(); ++i)
    if (AuxDrivers[i] == value) {
      Options[OptAudioDriver] = int(i);
      return;
    }
}

void ApplyFullscreen(const std::string& upperValue) {
  // Any other value leaves the setting alone, so this never switches fullscreen off.
  if (upperValue == "TRUE" || upperValue == "ON") {
    Options[OptFullscreen] = 1;
    Debug("\tSetting to Fullscreen");
  }
}

// Only the two DirectX names change the setting; "OpenGL" is the default already.
void ApplyGfxEngine(const std::string& upperValue) {
  if (upperValue == Upper(std::string(GfxEngineNames[1]))) {
    Options[OptGfxEngine] = 1;
    Debug("\tDirectX 9 Mode");
  } else if (upperValue == Upper(std::string(GfxEngineNames[2]))) {
    Options[OptGfxEngine] = 2;
    Debug("\tDirectX 7 Mode");
  }
}

void ApplyControl(const std::string& value) {
  const int slot = AbsInt(ParseInt(SplitText(value, ",", 1)));
  const int code = AbsInt(ParseInt(SplitText(value, ",", 2)));
  // A slot outside 0..SavedKeySlots-1 is dropped without effect.
  if (slot >= 0 && slot < SavedKeySlots) KeyV[std::size_t(slot)] = code;
}

// Applies one line; returns true when it named the audio driver.
bool ApplySetupLine(const std::string& line) {
  const SetupKey* key = FindSetupKey(IniLeft(line));
  if (!key) return false;
  const std::string value = IniRight(line);
  switch (key->kind) {
    case SetupKind::Number: Options[key->slot] = AbsInt(ParseInt(value)); break;
    case SetupKind::Fullscreen: ApplyFullscreen(Upper(value)); break;
    case SetupKind::GfxEngine: ApplyGfxEngine(Upper(value)); break;
    case SetupKind::SlowSystem:
      // Set to 1 whatever the line's value is.
      Options[key->slot] = 1;
      Debug("\tAssuming Emergency Slow System values.");
      break;
    case SetupKind::AudioDriver: ApplyAudioDriver(value); break;
    case SetupKind::Control: ApplyControl(value); break;
  }
  // True for any audio-driver line, even one whose name matched no driver, so ChooseAudioDriver
  // then skips its own choice.
  return key->kind == SetupKind::AudioDriver;
}

bool StartsWith(const std::string& name, const std::string& prefix) {
  // The prefix must already be upper case, since only the start of the name is converted.
  return Upper(LeftPart(name, int(prefix.size()))) == prefix;
}

}  // namespace

bool ReadSetupIni() {
  bool configured = false;
  if (plat::FileType("Setup.ini") == 0) return false;
  const int file = plat::OpenRead("Setup.ini");
  if (!file) return false;
  Debug("\tReading Setup File");
  do {
    if (ApplySetupLine(plat::ReadLine(file))) configured = true;
  } while (!plat::Eof(file));
  plat::CloseFile(file);
  return configured;
}

void ChooseAudioDriver(bool configured) {
  if (!configured) {
    bool chosen = false;
    for (std::size_t i = 0; i < AuxDrivers.size(); ++i) {
      const std::string& name = AuxDrivers[i];
      // OpenAL is taken only if nothing was chosen yet, while SOFT and DIRECT names overwrite the
      // choice every time. For a list of OpenAL followed by DirectSound, the choice ends at index
      // 1.
      if (StartsWith(name, "OPENAL") && !chosen) Options[OptAudioDriver] = int(i), chosen = true;
      if (StartsWith(name, "SOFT")) Options[OptAudioDriver] = int(i), chosen = true;
      if (StartsWith(name, "DIRECT")) Options[OptAudioDriver] = int(i), chosen = true;
    }
  }
  Debug("Setting Audio Driver");
  // An empty list or an index outside it selects nothing: sound stays with the silent driver.
  const int index = Options[OptAudioDriver];
  std::string wanted;
  if (index >= 0 && index < int(AuxDrivers.size())) {
    const std::string& name = AuxDrivers[std::size_t(index)];
    wanted = name;
    if (plat::AudioDriverExists(name)) {
      // An OpenAL driver is set only after EnableOpenALAudio succeeds; any other driver is set
      // directly once it exists.
      if (!StartsWith(name, "OPENAL")) plat::SetAudioDriver(name);
      else if (plat::EnableOpenALAudio()) plat::SetAudioDriver(name);
    }
  }
  // A player who chose the silent driver knows; anyone else learns here why the game is quiet.
  if (plat::CurrentAudioDriver() == "Null" && wanted != "Null") Debug("\tNo sound device: the game plays silently");
  Debug("Set Audio Driver");
  Debug("");
}
