// On-screen comment lines and score popups, drawn by the per-frame service on every pass.
#pragma once
#include <list>
#include <string>

// One comment line.
struct ment {
  int tick = 0;     // passes on which the line has been drawn
  std::string txt;  // the line
  int c = 0;        // kind, drawn alike
};

// One score popup.
struct ore {
  int n = 0;           // points shown
  float x = 0, y = 0;  // world position; y rises as the popup ages
  int t = 0;           // passes left
  int r = 0, g = 0, b = 0;
};

inline std::list<ment> comments;  // oldest first
inline std::list<ore> scoreget;   // oldest first

void AddComment(const std::string& text, int kind);
// Ages, draws and expires the comment lines, oldest at the bottom left.
void DrawComments();
// Adds the points to the score and leaves a rising number at a world position.
void Gimme(int points, int x, int y, int r, int g, int b);
// Ages, draws and expires the score popups.
void DrawScores();
