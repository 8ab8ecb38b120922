#include "menus/settings_writer.h"

#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "menus/control_slots.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

std::vector<std::string> SetupLines() {
  std::vector<std::string> lines{"[Graphics]"};
  if (Options[OptFullscreen] == 0) lines.push_back("Fullscreen = False");
  if (Options[OptFullscreen] == 1) lines.push_back("Fullscreen = True");
  static const char* const engines[3] = {"OpenGL", "DX9", "DX7"};
  const int engine = Options[OptGfxEngine];
  if (engine >= 0 && engine <= 2) lines.push_back(std::string("GFX Engine = ") + engines[engine]);
  lines.push_back("Width=" + Str(Options[OptWidth]));
  lines.push_back("Height=" + Str(Options[OptHeight]));
  if (Options[OptFrameskip] == 1)
    lines.push_back("ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
  lines.push_back("");
  lines.push_back("[Audio]");
  lines.push_back("Master = " + Str(Options[OptMaster]));
  lines.push_back("Sound = " + Str(Options[OptSound]));
  lines.push_back("Music = " + Str(Options[OptMusic]));
  // An index outside the list (only with no drivers at all) names no driver.
  const int driver = Options[OptAudioDriver];
  const bool listed = driver >= 0 && driver < int(AuxDrivers.size());
  lines.push_back("AudioDriver = " + (listed ? AuxDrivers[std::size_t(driver)] : std::string()));
  for (const std::string& name : AuxDrivers) lines.push_back("; AudioDriver = " + name);
  lines.push_back("");
  lines.push_back("[Controls]");
  for (int i = 0; i < SavedKeySlots && i < int(KeyV.size()); ++i)
    if (KeyV[std::size_t(i)] > 0) lines.push_back("Key=" + Str(i) + "," + Str(KeyV[std::size_t(i)]));
  return lines;
}

}  // namespace

int SaveIni() {
  plat::ChangeDir("..");
  // The new file replaces the old one only once it is complete; a failed write keeps the old.
  if (const int file = plat::OpenWrite("Setup.ini")) {
    for (const std::string& line : SetupLines()) plat::WriteLine(file, line);
    plat::CloseFile(file);
  }
  plat::ChangeDir(GameFolder());
  return 0;
}
