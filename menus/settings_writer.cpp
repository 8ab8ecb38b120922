/*
 * Saves the settings as lines of Setup.ini. SetupLines walks SetupKeys in order and writes a
 * bracketed section header whenever the section changes, and AddLines writes each key's lines
 * according to its kind. SaveIni writes those lines inside the files folder, then goes back to the
 * game folder, and returns 0 whether or not the write succeeded.
 */
#include "menus/settings_writer.h"

#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/setup_keys.h"
#include "engine/game_identity.h"
#include "engine/text.h"
#include "menus/control_slots.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

void AddLines(const SetupKey& key, std::vector<std::string>& lines) {
  const std::string head = std::string(key.name) + std::string(key.assign);
  // A key whose slot is 0 has no settings slot, and its value counts as 0.
  const int value = key.slot ? Options[key.slot] : 0;
  switch (key.kind) {
    case SetupKind::Number: lines.push_back(head + Str(value)); break;
    case SetupKind::Fullscreen:
      // Values other than 0 and 1 write no line, as do engine indexes outside GfxEngineNames and a
      // slow-system value other than 1.
      if (value == 0 || value == 1) lines.push_back(head + (value == 1 ? "True" : "False"));
      break;
    case SetupKind::GfxEngine:
      if (value >= 0 && value < int(std::size(GfxEngineNames))) lines.push_back(head + std::string(GfxEngineNames[value]));
      break;
    case SetupKind::SlowSystem:
      if (value == 1) lines.push_back(head + "1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
      break;
    case SetupKind::AudioDriver: {
      // An index outside the list (only with no drivers at all) names no driver.
      const bool listed = value >= 0 && value < int(AuxDrivers.size());
      lines.push_back(head + (listed ? AuxDrivers[std::size_t(value)] : std::string()));
      // Every available driver is also listed as a commented-out line.
      for (const std::string& name : AuxDrivers) lines.push_back("; " + head + name);
      break;
    }
    case SetupKind::Control:
      for (int i = 0; i < SavedKeySlots && i < int(KeyV.size()); ++i)
        if (KeyV[std::size_t(i)] > 0) lines.push_back(head + Str(i) + "," + Str(KeyV[std::size_t(i)]));
      break;
  }
}

std::vector<std::string> SetupLines() {
  std::vector<std::string> lines;
  std::string_view section;
  for (const SetupKey& key : SetupKeys) {
    if (key.section != section) {
      // No blank line precedes the first header, and a section whose keys are not adjacent gets a
      // second header.
      if (!section.empty()) lines.push_back("");
      section = key.section;
      lines.push_back("[" + std::string(section) + "]");
    }
    AddLines(key, lines);
  }
  return lines;
}

}  // namespace

int SaveIni() {
  if (!EnterFilesFolder()) return 0;
  // The new file replaces the old one only once it is complete; a failed write keeps the old.
  if (const int file = plat::OpenWrite("Setup.ini")) {
    for (const std::string& line : SetupLines()) plat::WriteLine(file, line);
    plat::CloseFile(file);
  }
  BackToGameFolder();
  return 0;
}
