/*
 * Storage for channel, effect and sequencer tables, sized by CreateEngineTables.
 */
#include "engine/sound_slots.h"

std::vector<int> Channel;
std::vector<int> sfx;
std::vector<std::string> MBeat;
std::vector<int> MBeatAt;
std::vector<int> MBeatOn;
std::vector<int> MDrum;
