/*
 * Keeps two lists that the per-frame service ages on each pass. Comment lines get a background box
 * and are erased after 180 passes. Score popups rise a quarter unit per pass, fade out and go
 * after 120 passes. Gimme also adds the points to score.
 */
#include "engine/comments.h"

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/text.h"
#include "game/game_globals.h"
#include "platform/draw.h"

namespace {

constexpr int kCommentLife = 180;  // passes, three seconds at 60 a second
constexpr int kHighlighted = 60;   // passes shown black on yellow
constexpr int kLineStep = 14;
constexpr int kPopupLife = 120;

}  // namespace

void AddComment(const std::string& text, int kind) {
  ment line;
  line.txt = text;
  line.c = kind;
  comments.push_back(line);
}

void DrawComments() {
  // Lines are stacked upward 14 units apart, starting at the bottom, so the oldest line sits
  // lowest.
  int y = VorScrh - 16;
  SetSize(1, 1);
  SetFontSlot(3);
  for (auto it = comments.begin(); it != comments.end();) {
    ment& line = *it;
    ++line.tick;
    const bool fresh = line.tick < kHighlighted;
    if (fresh) SetCol(255, 255, 0, 0.7f);
    else SetCol(0, 0, 0, 0.7f);
    plat::DrawRect(0, float(y), float(plat::TextWidth(line.txt)), float(plat::TextHeight(line.txt)));
    if (fresh) SetCol(0, 0, 0, 1);
    else SetCol(255, 255, 255, 1);
    Text(0, y, line.txt, AlignStart, AlignStart);
    y -= kLineStep;
    // Erasing returns the next element, so the loop keeps going while the line leaves on its 180th
    // draw.
    it = line.tick >= kCommentLife ? comments.erase(it) : std::next(it);
  }
}

void Gimme(int points, int x, int y, int r, int g, int b) {
  score += points;
  ore popup;
  popup.n = points;
  popup.x = float(x);
  popup.y = float(y);
  popup.t = kPopupLife;
  popup.r = r;
  popup.g = g;
  popup.b = b;
  scoreget.push_back(popup);
}

void DrawScores() {
  SetFontSlot(3);
  ResetDraw();
  for (auto it = scoreget.begin(); it != scoreget.end();) {
    ore& popup = *it;
    --popup.t;
    popup.y -= 0.25f;
    // Alpha falls with the passes left: at t = 60 it is 60 / 120 = 0.5.
    SetCol(float(popup.r), float(popup.g), float(popup.b), float(popup.t) / float(kPopupLife));
    // Only x is shifted by scrx. The popup's y is used as a screen position as it stands.
    Text(int(popup.x - scrx), int(popup.y), Str(popup.n), AlignCentre, AlignCentre);
    it = popup.t <= 0 ? scoreget.erase(it) : std::next(it);
  }
}
