// The result record of one game and the result history, held newest first.
#pragma once
#include <memory>
#include <string>
#include <vector>

constexpr int BestSlots = 31;   // per-game counters 1..30
constexpr int BadgeSlots = 16;  // badges 1..15
constexpr int HighTableSize = 50;

struct Scores {
  long long Score = 0;
  long long Timestamp = 0;
  int Badges = 0;
  std::string Name;
  std::vector<int> Best = std::vector<int>(BestSlots, 0);
  int Level = 0;
  int GameMode = 0;  // 1 Easy, 2 Medium, 3 Hard
  int GameFlags = 0;
  int Quit = 0;  // 1 when the pause menu's Quit ended the game

  // Below 0 when this record is newer than the other, 0 for equal stamps, 1 for no record.
  int Compare(const Scores* other) const;
};

using ScoresRef = std::shared_ptr<Scores>;

inline std::vector<ScoresRef> Highscores;  // the result history, newest first
inline ScoresRef High;                     // the record at hand
inline std::string MyName = "Player";      // the player name
inline std::vector<ScoresRef> HighTable;   // the results chart's best table
inline std::vector<std::string> BadgeT;    // badge titles by number; this game has none

// Creates the empty history, the best table and the player name of a fresh start.
void CreateResultTables();
// Stable: records with equal stamps keep their order.
void SortHighscores();
// Removes exactly these records, given in history order, in one sweep; other records with the same
// stamps stay.
void RemoveHighscores(const std::vector<const Scores*>& records);
