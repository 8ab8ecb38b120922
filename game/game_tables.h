// The game's start-up step: its engine settings, arrays, lists and the rhyme table.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "game/scene_objects.h"
#include "results/scores.h"

inline int MouseInput = 0;        // 1 would mean mouse play; this game keeps 0
inline int AvailablePlayers = 0;  // players whose bindings the options panel shows
inline int GameBadges = 0;        // badges this game defines

// Per-game counters, slots 1..BestSlots - 1.
constexpr int BestCoins = 1;
constexpr int BestHits = 2;
constexpr int BestMisses = 3;
constexpr int BestLines = 4;
constexpr int BestComplete = 30;  // 1 shows "Complete!" in the results panel; no game here sets it
inline std::vector<int> MyBest;  // BestSlots entries

constexpr int LineSlots = 1024;
constexpr int TrainStrips = 32;
constexpr int BridgeCells = 101;

inline std::vector<std::string> line;  // the rhyme from 1, empty after it
inline int endhere = 0;                // the first entry after the rhyme
inline std::vector<int> bump;          // lift of each train strip, 0 the front
inline std::vector<int> obj;           // 1 where a coin floats over the bridge cell
inline std::list<oke> smoke;           // the train's smoke puffs
inline std::list<een> green;           // the scenery bushes

void InitGameTables();
