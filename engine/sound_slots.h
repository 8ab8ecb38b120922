// Channel slots, the loaded sound effects and the drum sequencer's tables.
#pragma once
#include <string>
#include <vector>

extern std::vector<int> Channel;  // 260 channel handles
extern std::vector<int> sfx;      // 201: sound effect n at index n
extern std::vector<std::string> MBeat;  // 5: the pattern of tracks 1..4
extern std::vector<int> MBeatAt;        // 5
extern std::vector<int> MBeatOn;        // 5
extern std::vector<int> MDrum;          // 8: drum sounds 1..6

constexpr int ChannelMusic = 1;
constexpr int ChannelJingle = 256;
