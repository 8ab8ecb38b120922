// The program's entry: title, tables, joysticks, log, settings, game folder, first display set-up,
// then the game's own start and the title screen.
#pragma once

// The engine's global tables, created zero-filled with their defaults.
void CreateEngineTables();
// Enters "Files/" (creating it and the game folder when missing), removes what a save killed
// half-way left there, opens the log and writes its banner. Without a usable "Files/" nothing is
// logged and the program stays where it is.
void OpenDebugLog();
[[noreturn]] void StartUp();
