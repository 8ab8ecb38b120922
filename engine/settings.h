// The settings table and the reader of "Setup.ini".
#pragma once
#include <string>
#include <vector>

constexpr int OptionSlots = 100;

inline std::vector<int> Options;  // settings by slot
inline std::vector<std::string> AuxDrivers;  // audio driver names, read once at start-up

constexpr int OptFullscreen = 1;
constexpr int OptWidescreen = 2;
constexpr int OptGfxEngine = 3;
constexpr int OptResIndex = 4;
constexpr int OptWidth = 5;
constexpr int OptHeight = 6;
constexpr int OptFrameskip = 7;
constexpr int OptMaster = 11;
constexpr int OptSound = 12;
constexpr int OptMusic = 13;
constexpr int OptAudioDriver = 14;

void SetDefaultOptions();
// Reads "Setup.ini" from the current folder; true when an "AUDIODRIVER" line was read.
bool ReadSetupIni();
// Picks the driver unless the file named one, then selects it on the platform.
void ChooseAudioDriver(bool configured);
