/*
 * Brings the program up in a fixed order: platform and title, the zero-filled tables with default
 * bindings and options, joysticks, the log in the data folder, the settings file and audio driver,
 * then the first display, the game's tables and the title screen. The tables come first because
 * the settings reader, the log lines and the later steps write into them.
 */
#include "engine/startup.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/game_identity.h"
#include "engine/draw_layers.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/game_tables.h"
#include "game/title_screen.h"
#include "menus/control_slots.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/system.h"
#include "results/scores.h"

void CreateEngineTables() {
  // Tracks count from 1, so each track table has BeatTracks + 1 entries, entry 0 unused.
  MBeat.assign(BeatTracks + 1, "");
  MBeatAt.assign(BeatTracks + 1, 0);
  MBeatOn.assign(BeatTracks + 1, 0);
  MDrum.assign(DrumSlots, 0);
  DrawMax.assign(DrawLayers, 0);
  DrawCount.assign(DrawLayers, 0);
  DrawMax[LayerMain] = 50000;
  DrawMax[LayerGlow] = 50000;
  Options.assign(OptionSlots, 0);
  ResolutionW.assign(ResolutionSlots, 0);
  ResolutionH.assign(ResolutionSlots, 0);
  Font.assign(FontSlots, 0);
  Fontb.assign(FontbSlots, 0);
  CreateJoystickTables();
  CreateResultTables();
  KeyV.assign(KeySlots, 0);
  SetDefaultBindings();
  // Options and KeyV must already be sized here, since the default routines fill them.
  SetDefaultOptions();
  Channel.assign(ChannelSlots, 0);
  sfx.assign(LastSound + 1, 0);
}

// A kill during a save leaves the save's temporary file behind, and only the next save of the
// same file would replace it.
void RemoveUnfinishedSaves() {
  plat::RemoveUnfinishedReplace("Setup.ini");
  plat::RemoveUnfinishedReplace(GameFolder() + "scores.dat");
}

void OpenDebugLog() {
  // Without the data folder nothing is removed and no log file is opened.
  if (!EnterDataFolder()) return;
  RemoveUnfinishedSaves();
  DebugFile = plat::OpenWrite("Debug.txt", plat::WriteMode::Direct);
  const std::string rule(28, '-');
  Debug("Wendlemar's Plonkfest Engine");
  Debug(rule);
  Debug("Zindle #" + Str(GameZindle));
  Debug(rule);
  Debug(GameName);
  Debug(rule);
  Debug("");
  Debug("Loading");
}

void StartUp() {
  plat::Init();
  GameName = "#" + Str(GameZindle) + " : " + GameName1 + " " + GameName2;
  plat::SetAppTitle(GameName);
  plat::HidePointer();
  LastFrame = MMillisecs();
  CreateEngineTables();
  ProbeJoysticks();
  plat::SetManualCollection();

  OpenDebugLog();
  AuxDrivers = plat::AudioDrivers();
  // Without "Files/" there is no settings file to read: the defaults hold.
  ChooseAudioDriver(InFilesFolder() && ReadSetupIni());
  Debug("\tRequested Resolution : " + Str(Options[OptWidth]) + "x" + Str(Options[OptHeight]));
  Debug("\tSetup Loaded");
  Debug("");
  Debug("Grabbing Previous Scores");
  Debug("");

  BackToGameFolder();
  // The deadline is 2500 ms after this moment, taken before the display set-up, so that set-up's
  // time counts toward it.
  SplashDeadline = MMillisecs() + 2500;
  ChangeRes();
  InitGameTables();
  TitleScreen();
  // Reached when the title screen returns; the program ends here.
  plat::EndProgram(0);
}
