// The badge sheet: 16 medals of 64x64, each a shaded medallion with its own emblem.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "bitmap_font.h"
#include "pixel_art.h"
#include "sheets.h"

namespace {

// Centre of a 64 x 64 cell, used by the medal and most emblems.
constexpr float kC = 32;
// Outline colour for the medal's rings and the emblem edges.
constexpr Rgba kInk = rgb(24, 18, 28);
constexpr Rgba kPale = rgb(255, 250, 236);
// Ramps run from dark to light: index 2 is the base fill, 0 the notches and 3 the highlights, as
// Medal and the emblems use them.
const Ramp kGold = {rgb(140, 84, 16), rgb(206, 146, 36), rgb(246, 200, 70), rgb(255, 240, 160)};
const Ramp kSilver = {rgb(100, 104, 120), rgb(160, 166, 182), rgb(210, 214, 226), rgb(250, 250, 255)};

using Emblem = std::function<void(Image&)>;

// Builds 2 * spikes points alternating outer and inner radius, starting straight up and stepping
// pi / spikes. With 5 spikes that is 10 points 36 degrees apart; turn rotates the whole star.
Points Star(float cx, float cy, float r_out, float r_in, int spikes, float turn = 0) {
  Points p;
  for (int i = 0; i < spikes * 2; ++i) {
    const float a = turn - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / spikes;
    const float r = i % 2 ? r_in : r_out;
    p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return p;
}

// Layers go back to front: an ink disc of radius 30, the shaded rim at 29, the notches, an ink
// ring at 24 and the shaded face at 23. Each later disc leaves a band of the one beneath showing.
// The face's own ramp is its colour scaled by 0.6, 0.8, 1 and 1.2.
Image Medal(const Ramp& rim, Rgba face, const Emblem& emblem) {
  Image c(64, 64);
  FillCircle(c, kC, kC, 30, kInk);
  FillCircle(c, kC, kC, 29, rim[2]);
  ShadeBall(c, kC, kC, 29, rim);
  // notches round the rim, like a struck medal
  for (int k = 0; k < 24; ++k) {
    const double a = k * std::numbers::pi / 12;
    c.set(static_cast<int>(kC + std::cos(a) * 27.5), static_cast<int>(kC + std::sin(a) * 27.5), rim[0]);
  }
  FillCircle(c, kC, kC, 24, kInk);
  FillCircle(c, kC, kC, 23, face);
  ShadeBall(c, kC, kC, 23, {Shade(face, 0.6f), Shade(face, 0.8f), face, Shade(face, 1.2f)});
  // The emblem is drawn on its own empty layer, so it can be outlined and copied as a shadow
  // before it meets the medal.
  Image art(64, 64);
  emblem(art);
  Outline(art, kInk, true);
  Image shadow = art;
  Recolour(shadow, rgb(0, 0, 0, 90));
  // The shadow, black at alpha 90, is pasted 2 pixels right and down first, so the emblem pasted
  // after it covers all of it but the offset edge.
  c.paste(shadow, 2, 2);
  c.paste(art, 0, 0);
  return c;
}

// Only the ramp's base colour is filled; the bevel then shades the shape.
void Fill(Image& a, const Points& p, const Ramp& ramp) {
  FillPolygon(a, p, ramp[2]);
  Bevel(a, 1.3f, 0.7f);
}

// A five-pointed star lowered 1 pixel from the centre.
void StarEmblem(Image& a) { Fill(a, Star(kC, kC + 1, 17, 7.5f, 5), kGold); }

void Bolt(Image& a) {
  FillPolygon(a, {{36, 11}, {22, 34}, {31, 34}, {26, 53}, {43, 27}, {34, 27}, {40, 11}}, rgb(255, 230, 80));
  Bevel(a);
}

void CoinStack(Image& a) {
  // Four coins from the bottom up, 6 pixels apart. For each coin, a darker ellipse 2 pixels below
  // a lighter one and a strip joining their sides make the edge.
  for (int k = 0; k < 4; ++k) {
    FillEllipse(a, kC, 44 - k * 6.0f, 13, 5, kGold[1]);
    FillEllipse(a, kC, 42 - k * 6.0f, 13, 5, kGold[2]);
    FillRect(a, 19, 42 - k * 6, 26, 2, kGold[1]);
  }
  // The top face of the highest coin sits at 24, where its lighter ellipse already lies (42 - 3 *
  // 6), with a smaller inner ellipse on it.
  FillEllipse(a, kC, 24, 13, 5, kGold[3]);
  FillEllipse(a, kC, 24, 8, 2.5f, kGold[2]);
}

void Clock(Image& a) {
  FillCircle(a, kC, kC, 16, kPale);
  Ring(a, kC, kC, 16, 14, rgb(200, 60, 60));
  // Twelve hour marks, 30 degrees apart, at radius 11.5.
  for (int k = 0; k < 12; ++k) {
    const double ang = k * std::numbers::pi / 6;
    a.set(static_cast<int>(kC + std::cos(ang) * 11.5), static_cast<int>(kC + std::sin(ang) * 11.5), kInk);
  }
  // Hands from the centre: one 10 pixels straight up, one to 7 right and 3 down.
  ThickLine(a, kC, kC, kC, kC - 10, 2.2f, kInk);
  ThickLine(a, kC, kC, kC + 7, kC + 3, 2.2f, kInk);
  FillCircle(a, kC, kC, 2, rgb(200, 60, 60));
}

void KeyEmblem(Image& a) {
  FillRect(a, 16, 16, 32, 32, rgb(170, 170, 186));
  FillRect(a, 19, 17, 26, 24, rgb(236, 236, 244));
  FillRect(a, 19, 17, 26, 2, rgb(255, 255, 255));
  // Each glyph pixel becomes a 3 x 2 block from 24, 21 on the key cap.
  ForEachTextPixel("A", 1, [&](int x, int y) { FillRect(a, 24 + x * 3, 21 + y * 2, 3, 2, rgb(60, 50, 120)); });
}

void Heart(Image& a) {
  // Two circles and a triangle below them form the heart before the bevel; the pale ellipse is
  // added afterwards as a highlight.
  FillCircle(a, 25, 26, 8.5f, rgb(240, 70, 90));
  FillCircle(a, 39, 26, 8.5f, rgb(240, 70, 90));
  FillPolygon(a, {{17, 29}, {47, 29}, {32, 48}}, rgb(240, 70, 90));
  Bevel(a);
  FillEllipse(a, 24, 23, 3, 2, rgb(255, 190, 200));
}

void Crown(Image& a) {
  FillPolygon(a, {{14, 44}, {14, 22}, {23, 32}, {32, 16}, {41, 32}, {50, 22}, {50, 44}}, kGold[2]);
  FillRect(a, 14, 40, 37, 5, kGold[1]);
  Bevel(a);
  // Three jewels on the band and three pale balls on the crown's points.
  for (int x : {20, 32, 44}) FillCircle(a, x, 42, 2, rgb(220, 40, 60));
  for (auto [x, y] : {std::pair{14, 21}, {32, 15}, {50, 21}}) FillCircle(a, x, y, 2.5f, kPale);
}

void Flame(Image& a) {
  FillPolygon(a, {{32, 10}, {42, 24}, {46, 36}, {42, 46}, {32, 51}, {22, 46}, {18, 36}, {24, 26}, {27, 33}},
              rgb(255, 120, 30));
  FillPolygon(a, {{32, 24}, {38, 36}, {37, 44}, {32, 48}, {27, 44}, {26, 37}}, rgb(255, 210, 60));
  FillEllipse(a, 32, 43, 3, 4, rgb(255, 250, 200));
}

// Two thick strokes that meet at 27, 44.
void Check(Image& a) { ThickLine(a, 17, 33, 27, 44, 7, kPale), ThickLine(a, 27, 44, 46, 19, 7, kPale); }

void LionFace(Image& a) {
  const Rgba mane = rgb(170, 80, 30), fur = rgb(240, 180, 80), light = rgb(255, 224, 150);
  // A 12-spike star with close radii forms the mane behind the face.
  Fill(a, Star(kC, kC, 19, 14, 12), {Shade(mane, 0.6f), mane, mane, Shade(mane, 1.3f)});
  FillCircle(a, kC, kC + 1, 12, fur);
  FillEllipse(a, kC, kC + 6, 7, 5, light);
  FillPolygon(a, {{28, 33}, {36, 33}, {32, 37}}, rgb(90, 40, 30));
  FillRect(a, 26, 26, 3, 3, kInk), FillRect(a, 35, 26, 3, 3, kInk);
  // One pale pixel in each 3 x 3 eye as a glint.
  a.set(26, 26, kPale), a.set(35, 26, kPale);
  Line(a, 32, 37, 32, 40, rgb(90, 40, 30));
  Line(a, 29, 41, 35, 41, rgb(90, 40, 30));
}

void Engine(Image& a) {
  // a locomotive seen from the front: round smokebox door, lamp, buffers
  FillRect(a, 29, 10, 7, 8, rgb(70, 70, 80));
  FillRect(a, 27, 9, 11, 3, rgb(100, 100, 112));
  // The smokebox door is drawn as nested circles, with the buffer beam, its buffers and a lamp
  // painted over them.
  FillCircle(a, kC, 31, 14, rgb(60, 140, 80));
  FillCircle(a, kC, 31, 11, rgb(70, 70, 84));
  FillCircle(a, kC, 31, 3, kGold[2]);
  FillRect(a, 14, 44, 36, 5, rgb(210, 50, 45));
  FillRect(a, 11, 45, 5, 3, rgb(180, 180, 190)), FillRect(a, 48, 45, 5, 3, rgb(180, 180, 190));
  FillCircle(a, kC, 21, 2.5f, rgb(255, 240, 150));
  Bevel(a);
}

void Note(Image& a) {
  FillEllipse(a, 23, 44, 6.5f, 5, kPale);
  FillEllipse(a, 42, 40, 6.5f, 5, kPale);
  FillRect(a, 27, 15, 3, 30, kPale), FillRect(a, 46, 11, 3, 30, kPale);
  // A slanted bar joins the tops of the two stems.
  FillPolygon(a, {{27, 15}, {49, 10}, {49, 17}, {27, 22}}, kPale);
  Bevel(a);
}

void Trophy(Image& a) {
  FillPolygon(a, {{18, 14}, {46, 14}, {43, 30}, {36, 36}, {28, 36}, {21, 30}}, kGold[2]);
  Ring(a, 18, 22, 7, 4.5f, kGold[2]), Ring(a, 46, 22, 7, 4.5f, kGold[2]);
  FillRect(a, 29, 36, 6, 6, kGold[1]);
  FillRect(a, 22, 42, 20, 7, kGold[1]);
  FillRect(a, 24, 44, 16, 3, rgb(120, 70, 20));
  Bevel(a);
  // The highlight strip is painted after the bevel.
  FillRect(a, 23, 16, 3, 10, kGold[3]);
}

void Hundred(Image& a) {
  // Each text pixel becomes a 2 x 3 block from 15, 22.
  ForEachTextPixel("100", 1, [&](int x, int y) { FillRect(a, 15 + x * 2, 22 + y * 3, 2, 3, kPale); });
  Bevel(a);
}

void Rocket(Image& a) {
  FillPolygon(a, {{32, 8}, {39, 20}, {39, 40}, {25, 40}, {25, 20}}, rgb(236, 236, 246));
  FillPolygon(a, {{25, 30}, {18, 44}, {25, 41}}, rgb(220, 50, 50));
  FillPolygon(a, {{39, 30}, {46, 44}, {39, 41}}, rgb(220, 50, 50));
  FillCircle(a, 32, 25, 3.5f, rgb(90, 170, 240));
  FillPolygon(a, {{27, 41}, {37, 41}, {32, 54}}, rgb(255, 170, 40));
  FillPolygon(a, {{29, 41}, {35, 41}, {32, 48}}, rgb(255, 240, 120));
  Bevel(a);
}

void ShieldEmblem(Image& a) {
  FillPolygon(a, {{16, 13}, {48, 13}, {48, 30}, {32, 51}, {16, 30}}, rgb(60, 90, 200));
  // The right half is painted pale over the blue, and the gold star goes over both halves after
  // the bevel.
  FillPolygon(a, {{32, 13}, {48, 13}, {48, 30}, {32, 51}}, rgb(230, 230, 240));
  Bevel(a);
  FillPolygon(a, Star(32, 29, 8, 3.5f, 5), kGold[3]);
}

}  // namespace

// Each of the sixteen medals has a rim ramp, a face colour and an emblem, and they go in order
// into a 4 x 4 sheet of 64 x 64 cells. The array order decides which cell each medal takes.
Image MakeBadges() {
  Sheet sheet(4, 4, 64, 64);
  const Image medals[16] = {
      Medal(kGold, rgb(200, 40, 50), StarEmblem),     Medal(kSilver, rgb(40, 90, 200), Bolt),
      Medal(kGold, rgb(40, 150, 70), CoinStack),      Medal(kSilver, rgb(30, 150, 160), Clock),
      Medal(kSilver, rgb(120, 60, 190), KeyEmblem),   Medal(kGold, rgb(250, 150, 180), Heart),
      Medal(kGold, rgb(90, 30, 140), Crown),          Medal(kSilver, rgb(60, 40, 70), Flame),
      Medal(kSilver, rgb(40, 170, 80), Check),        Medal(kGold, rgb(230, 150, 60), LionFace),
      Medal(kSilver, rgb(120, 190, 240), Engine),     Medal(kGold, rgb(220, 80, 160), Note),
      Medal(kGold, rgb(30, 40, 110), Trophy),         Medal(kGold, rgb(200, 40, 40), Hundred),
      Medal(kSilver, rgb(20, 30, 80), Rocket),        Medal(kSilver, rgb(150, 150, 170), ShieldEmblem),
  };
  for (int k = 0; k < 16; ++k) sheet.put(k, medals[k]);
  return sheet.image();
}
