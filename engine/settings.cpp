#include "engine/settings.h"

#include "menus/control_slots.h"
#include "engine/debug_log.h"
#include "engine/text.h"
#include "engine/utilities.h"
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

// Applies one line; returns true when it named the audio driver.
bool ApplySetupLine(const std::string& line) {
  const std::string key = IniLeft(line);
  const std::string value = IniRight(line);
  const std::string upperValue = Upper(value);
  if (key == "AUDIODRIVER") {
    for (std::size_t i = 0; i < AuxDrivers.size(); ++i)
      if (AuxDrivers[i] == value) {
        Options[OptAudioDriver] = int(i);
        break;
      }
    return true;
  }
  if (key == "FULLSCREEN") {
    if (upperValue == "TRUE" || upperValue == "ON") {
      Options[OptFullscreen] = 1;
      Debug("\tSetting to Fullscreen");
    }
  } else if (key == "GFX ENGINE" || key == "GFXENGINE") {
    if (upperValue == "DX9") {
      Options[OptGfxEngine] = 1;
      Debug("\tDirectX 9 Mode");
    } else if (upperValue == "DX7") {
      Options[OptGfxEngine] = 2;
      Debug("\tDirectX 7 Mode");
    }
  } else if (key == "WIDTH") {
    Options[OptWidth] = AbsInt(ParseInt(value));
  } else if (key == "HEIGHT") {
    Options[OptHeight] = AbsInt(ParseInt(value));
  } else if (key == "ESS") {
    Options[OptFrameskip] = 1;
    Debug("\tAssuming Emergency Slow System values.");
  } else if (key == "KEY") {
    const int slot = AbsInt(ParseInt(SplitText(value, ",", 1)));
    const int code = AbsInt(ParseInt(SplitText(value, ",", 2)));
    if (slot >= 0 && slot < SavedKeySlots) KeyV[std::size_t(slot)] = code;
  } else if (key == "MASTER") {
    Options[OptMaster] = AbsInt(ParseInt(value));
  } else if (key == "SOUND") {
    Options[OptSound] = AbsInt(ParseInt(value));
  } else if (key == "MUSIC") {
    Options[OptMusic] = AbsInt(ParseInt(value));
  }
  return false;
}

bool StartsWith(const std::string& name, const std::string& prefix) {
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
      if (!StartsWith(name, "OPENAL")) plat::SetAudioDriver(name);
      else if (plat::EnableOpenALAudio()) plat::SetAudioDriver(name);
    }
  }
  // A player who chose the silent driver knows; anyone else learns here why the game is quiet.
  if (plat::CurrentAudioDriver() == "Null" && wanted != "Null") Debug("\tNo sound device: the game plays silently");
  Debug("Set Audio Driver");
  Debug("");
}
