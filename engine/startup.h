// The program's entry: title, tables, joysticks, log, settings, game folder, first display set-up,
// then the game's own start and the title screen.
#pragma once
#include <string>

constexpr int GameZindle = 234;  // the game's number in the series
inline const std::string GameName1 = "Zibbo";
inline const std::string GameName2 = "Rattlebang";
inline std::string GameName;  // "#234 : Zibbo Rattlebang"
inline int SplashDeadline = 0;  // the title screen waits for this clock reading

// "234/": the last three digits of the game's number and a slash.
std::string GameFolder();
// The engine's global tables, created zero-filled with their defaults.
void CreateEngineTables();
// Enters "Files/", opens the log and writes its banner.
void OpenDebugLog();
[[noreturn]] void StartUp();
