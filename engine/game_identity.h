// Who the game is in the series, and the moves between its folders under "Files/": the game
// folder "Files/234/" where it runs, "Files/" above it and the shared folders beside it. Every
// move is checked; one that fails leaves the program in the folder it was in.
#pragma once
#include <string>

constexpr int GameZindle = 234;  // the game's number in the series
inline const std::string GameName1 = "Zibbo";
inline const std::string GameName2 = "Rattlebang";
inline std::string GameName;  // "#234 : Zibbo Rattlebang"

// "234/": the last three digits of the game's number and a slash.
std::string GameFolder();

// From the run-time folder: creates "Files/" and the game folder when missing, then enters "Files/".
bool EnterDataFolder();
bool InFilesFolder();
bool InGameFolder();
// Up from the game folder to "Files/" (or already there).
bool EnterFilesFolder();
// A folder beside the game folder, such as "Common/" or "Instruments/".
bool EnterFolderBeside(const std::string& folder);
bool EnterCommonFolder();
// Into the game folder from "Files/" or a folder beside it; true when the game folder is current.
bool BackToGameFolder();
