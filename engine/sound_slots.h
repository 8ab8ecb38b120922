// Channel slots, the loaded sound effects and the drum sequencer's tables.
#pragma once
#include <string>
#include <vector>

constexpr int ChannelSlots = 260;
constexpr int ChannelMusic = 1;
constexpr int ChannelJingle = 256;
constexpr int LastSound = 200;      // sound effects 1..LastSound
constexpr int BeatTracks = 4;       // sequencer tracks 1..BeatTracks
constexpr int DrumSounds = 6;       // drums 1..DrumSounds
constexpr int DrumSlots = 8;

inline std::vector<int> Channel;        // channel handles by slot
inline std::vector<int> sfx;            // sound effect n at index n
inline std::vector<std::string> MBeat;  // the step pattern of each track
inline std::vector<int> MBeatAt;        // each track's current step
inline std::vector<int> MBeatOn;        // 1 while a track plays this cycle
inline std::vector<int> MDrum;          // drum sounds by number
