// The game's start-up step: its engine settings, arrays, lists and the rhyme table.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "game/scene_objects.h"

extern int MouseInput;        // 1 would mean mouse play; this game keeps 0
extern int AvailablePlayers;  // players whose bindings the options panel shows
extern int GameBadges;        // badges this game defines

// Per-game counters, slots 1..30.
constexpr int BestCoins = 1;
constexpr int BestHits = 2;
constexpr int BestMisses = 3;
constexpr int BestLines = 4;
extern std::vector<int> MyBest;  // 31 entries

extern std::vector<std::string> line;  // 1024 entries: the rhyme from 1, empty after it
extern int endhere;                    // the first entry after the rhyme
extern std::vector<int> bump;          // 32 entries: lift of each train strip, 0 the front
extern std::vector<int> obj;           // 101 entries: 1 where a coin floats over the bridge
extern std::list<oke> smoke;           // the train's smoke puffs
extern std::list<een> green;           // the scenery bushes

void InitGameTables();
