// The train: 512x32 pixels cut into 32 strips of 16x32 (strip 0 the front, facing left).
// A green steam locomotive, its coal tender, two passenger carriages, a circus wagon with a
// caged lion, a goods wagon and a guard's van. Rows 30 and 31 sit behind the rails.
#include <algorithm>
#include <cmath>

#include "pixel_art.h"
#include "sheets.h"

namespace {

constexpr Rgba kInk = rgb(24, 18, 26);
constexpr Rgba kSteel = rgb(150, 150, 160);
constexpr Rgba kSteelLight = rgb(200, 200, 210);
constexpr Rgba kIron = rgb(58, 56, 66);
constexpr Rgba kIronLight = rgb(96, 94, 108);
constexpr Rgba kBrass = rgb(232, 182, 62);
constexpr Rgba kBrassLight = rgb(255, 232, 140);
constexpr Rgba kRed = rgb(196, 42, 40);
constexpr Rgba kRedDark = rgb(130, 24, 30);
constexpr Rgba kRedLight = rgb(240, 96, 80);

// Four-step colour ramps, dark to light.
const Ramp kGreen = {rgb(18, 62, 40), rgb(32, 110, 62), rgb(62, 156, 84), rgb(150, 214, 140)};
const Ramp kSmoke = {rgb(34, 34, 42), rgb(54, 54, 64), rgb(80, 80, 92), rgb(130, 130, 146)};
const Ramp kCream = {rgb(170, 140, 100), rgb(214, 190, 142), rgb(238, 222, 180), rgb(255, 248, 220)};
const Ramp kBlue = {rgb(22, 40, 100), rgb(40, 72, 160), rgb(76, 116, 206), rgb(150, 190, 250)};
const Ramp kWood = {rgb(84, 50, 28), rgb(124, 78, 42), rgb(164, 110, 60), rgb(204, 150, 90)};
const Ramp kCircus = {rgb(120, 20, 40), rgb(180, 34, 52), rgb(226, 70, 70), rgb(255, 140, 120)};

// A horizontal cylinder's shading: t from its top (0) to its bottom (1).
float CylinderLight(float t) { return std::clamp(1.0f - std::fabs(t - 0.28f) * 1.6f, 0.0f, 1.0f); }

void ShadedBand(Image& img, int x, int y, int w, int h, const Ramp& ramp, bool cylinder) {
  for (int j = 0; j < h; ++j) {
    const float t = h > 1 ? j / float(h - 1) : 0.5f;
    const float lit = cylinder ? CylinderLight(t) : 0.85f - 0.7f * t;
    for (int i = 0; i < w; ++i)
      img.set(x + i, y + j, cylinder ? PickDither(ramp, lit, x + i, y + j) : Pick(ramp, lit));
  }
}

// A spoked wheel with a steel tyre; the counterweight marks a driving wheel.
void Wheel(Image& img, float cx, float cy, float r, Rgba body, int spokes, bool counterweight) {
  FillCircle(img, cx, cy, r + 1, kInk);
  FillCircle(img, cx, cy, r, kSteel);
  FillCircle(img, cx, cy, r - 1, kIron);
  FillCircle(img, cx, cy, r - 1.6f, body);
  for (int k = 0; k < spokes; ++k) {
    const double a = 2 * 3.14159265358979 * k / spokes + 0.3;
    Line(img, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(std::lround(cx + std::cos(a) * (r - 1.5f))),
         static_cast<int>(std::lround(cy + std::sin(a) * (r - 1.5f))), Shade(body, 0.55f));
  }
  if (counterweight) FillEllipse(img, cx - r * 0.35f, cy + r * 0.35f, r * 0.35f, r * 0.3f, Shade(body, 0.6f));
  FillCircle(img, cx, cy, std::max(1.0f, r * 0.28f), kSteelLight);
  img.set(static_cast<int>(cx - r * 0.5f), static_cast<int>(cy - r * 0.6f), kSteelLight);
}

void Coupling(Image& img, int x0, int x1, int y) {
  FillRect(img, x0, y, x1 - x0, 2, kIron);
  FillRect(img, x0, y, x1 - x0, 1, kIronLight);
}

// -- locomotive, x 0..111 ----------------------------------------------------------------

void Locomotive(Image& img) {
  // cowcatcher: slanted bars in front of the buffer beam
  FillPolygon(img, {{1, 31}, {11, 31}, {11, 22}, {7, 22}}, kRedDark);
  for (int x = 3; x <= 10; x += 2) Line(img, x, 30, x + 2, 23, kRed);
  FillRect(img, 3, 19, 9, 4, kRed);          // buffer beam
  FillRect(img, 3, 19, 9, 1, kRedLight);
  FillRect(img, 0, 20, 3, 2, kSteel);        // buffer
  FillRect(img, 0, 20, 1, 2, kSteelLight);

  // boiler with smokebox, bands and handrail
  ShadedBand(img, 8, 9, 70, 13, kGreen, true);
  ShadedBand(img, 8, 9, 13, 13, kSmoke, true);
  FillRect(img, 7, 10, 1, 11, kSmoke[1]);    // smokebox door rim
  for (int bx : {21, 36, 52, 68}) {
    for (int y = 9; y < 22; ++y) img.set(bx, y, y < 13 ? kBrassLight : kBrass);
  }
  for (int x = 10; x < 78; ++x)
    if (x % 6 != 0) img.set(x, 12, Shade(kSteelLight, 1.1f));
  // headlamp
  FillRect(img, 3, 12, 5, 5, kIron);
  FillRect(img, 2, 13, 2, 3, rgb(255, 240, 150));
  img.set(2, 13, rgb(255, 255, 230));
  // chimney with a flared cap, where the smoke comes out
  FillRect(img, 10, 2, 5, 8, kSmoke[1]);
  FillRect(img, 10, 2, 1, 8, kSmoke[3]);
  FillRect(img, 13, 2, 2, 8, kSmoke[0]);
  FillRect(img, 9, 1, 7, 2, kSmoke[2]);
  FillRect(img, 9, 1, 7, 1, kSmoke[3]);
  // steam dome, sand box and whistle
  Image dome(img.width(), img.height());
  FillEllipse(dome, 43, 9.5f, 5.5f, 5, kBrass);
  ShadeBall(dome, 43, 9.5f, 5.5f, {rgb(160, 110, 30), kBrass, kBrassLight, rgb(255, 250, 210)});
  FillRect(dome, 0, 9, img.width(), 23, kClear);   // only the part above the boiler
  FillRect(dome, 36, 8, 15, 1, rgb(180, 130, 40));  // its flange
  img.paste(dome, 0, 0);
  FillRect(img, 57, 6, 6, 4, kGreen[1]);
  FillRect(img, 57, 6, 6, 1, kGreen[3]);
  FillRect(img, 56, 5, 8, 1, kGreen[2]);
  FillRect(img, 75, 5, 2, 4, kBrass), img.set(75, 5, kBrassLight), FillRect(img, 74, 4, 4, 1, kBrassLight);

  // running board and valance
  FillRect(img, 8, 21, 104, 2, kIron);
  FillRect(img, 8, 21, 104, 1, kRed);
  // cylinder with its piston rod
  ShadedBand(img, 12, 22, 14, 5, kGreen, true);
  FillRect(img, 12, 22, 1, 5, kBrass), FillRect(img, 25, 22, 1, 5, kBrass);

  // cab
  ShadedBand(img, 80, 6, 30, 16, kGreen, false);
  FillRect(img, 78, 3, 34, 3, kSmoke[1]);   // roof
  FillRect(img, 78, 3, 34, 1, kSmoke[3]);
  FillRect(img, 80, 6, 30, 1, kGreen[0]);
  FillRect(img, 80, 20, 30, 1, kRed);       // red lining
  FillRect(img, 82, 8, 1, 11, kRed), FillRect(img, 108, 8, 1, 11, kRed);
  // window with the driver
  FillRect(img, 86, 8, 16, 8, kInk);
  FillRect(img, 87, 9, 14, 6, rgb(150, 210, 240));
  FillRect(img, 87, 9, 14, 1, rgb(210, 240, 255));
  FillCircle(img, 93, 13, 3, rgb(250, 196, 150));           // Zibbo's face
  FillRect(img, 90, 9, 7, 2, rgb(60, 60, 160));             // his cap
  FillRect(img, 89, 11, 3, 1, rgb(40, 40, 120));            // its peak, facing forward
  img.set(91, 13, kInk);                                    // eye
  FillRect(img, 90, 15, 7, 1, rgb(240, 120, 40));           // neckerchief
  img.set(91, 14, rgb(220, 100, 90));                       // grin
  img.set(90, 14, rgb(220, 100, 90));
  FillRect(img, 99, 9, 2, 6, rgb(190, 230, 250));
  // cab number plate
  FillRect(img, 92, 17, 9, 3, kBrass);
  FillRect(img, 93, 18, 7, 1, kRedDark);

  // frames and wheels
  FillRect(img, 12, 23, 98, 3, kIron);
  Wheel(img, 18, 27.5f, 3.5f, kRed, 4, false);   // pony wheel
  for (float cx : {37.0f, 53.0f, 69.0f}) Wheel(img, cx, 25, 6.2f, kRed, 8, true);
  Wheel(img, 96, 27.5f, 3.5f, kRed, 4, false);   // trailing wheel under the cab
  // coupling rod across the drivers, and the connecting rod from the cylinder
  FillRect(img, 37, 27, 33, 2, kSteel);
  FillRect(img, 37, 27, 33, 1, kSteelLight);
  for (float cx : {37.0f, 53.0f, 69.0f}) FillRect(img, static_cast<int>(cx) - 1, 26, 3, 3, kSteelLight);
  Line(img, 24, 24, 53, 27, kSteelLight);
  Line(img, 24, 25, 53, 28, kSteel);
  // steps under the cab
  FillRect(img, 104, 23, 5, 1, kSteel);
  Coupling(img, 110, 116, 22);
}

// -- tender, x 112..159 ------------------------------------------------------------------

void Tender(Image& img) {
  const int x = 114, w = 44;
  // coal heaped above the sides
  FillEllipse(img, x + w / 2.0f, 10, 21, 5, kSmoke[0]);
  for (int i = 0; i < 26; ++i) {
    const int cx = x + 3 + (i * 37) % (w - 6), cy = 7 + (i * 11) % 5;
    img.set(cx, cy, kSmoke[2]);
    img.set(cx + 1, cy, kSmoke[1]);
    if (i % 3 == 0) img.set(cx, cy - 1, kSmoke[3]);
  }
  ShadedBand(img, x, 9, w, 14, kGreen, false);
  FillRect(img, x, 9, w, 1, kGreen[3]);
  FillRect(img, x, 9, w, 2, kBrass);             // brass rim
  FillRect(img, x, 9, w, 1, kBrassLight);
  FillRect(img, x + 3, 13, w - 6, 1, kRed);      // lined panel
  FillRect(img, x + 3, 19, w - 6, 1, kRed);
  FillRect(img, x + 3, 13, 1, 7, kRed), FillRect(img, x + w - 4, 13, 1, 7, kRed);
  // a gold star on the panel
  const int sx = x + w / 2, sy = 16;
  for (auto [dx, dy] : {std::pair{0, -2}, {0, -1}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {-1, 2}, {1, 2}})
    img.set(sx + dx, sy + dy, kBrassLight);
  FillRect(img, x - 1, 22, w + 2, 2, kIron);
  FillRect(img, x - 1, 22, w + 2, 1, kIronLight);
  FillRect(img, x + 2, 24, w - 4, 2, kIron);
  for (float cx : {122.5f, 136.0f, 149.5f}) Wheel(img, cx, 27.5f, 3.6f, kRed, 6, false);
  Coupling(img, x + w, x + w + 6, 22);
}

// -- carriages ---------------------------------------------------------------------------

void Bogie(Image& img, int cx) {
  FillRect(img, cx - 9, 24, 18, 2, kIron);
  Wheel(img, cx - 5.0f, 27.5f, 3.5f, kIron, 5, false);
  Wheel(img, cx + 5.0f, 27.5f, 3.5f, kIron, 5, false);
  FillRect(img, cx - 2, 24, 4, 3, kIronLight);
}

void Underframe(Image& img, int x, int w) {
  FillRect(img, x, 22, w, 2, kIron);
  FillRect(img, x, 22, w, 1, kIronLight);
  Bogie(img, x + 14);
  Bogie(img, x + w - 14);
}

// A roof curving down to the body.
void Roof(Image& img, int x, int w, int y, const Ramp& ramp) {
  FillRect(img, x + 1, y, w - 2, 1, ramp[2]);
  FillRect(img, x, y + 1, w, 2, ramp[1]);
  FillRect(img, x + 1, y, w - 2, 1, ramp[3]);
  FillRect(img, x - 1, y + 3, w + 2, 1, ramp[0]);
}

// A face in a window: skin, hair and a hat in turn, so each passenger differs.
void Passenger(Image& img, int x, int y, int who) {
  const Rgba skins[] = {rgb(250, 200, 160), rgb(200, 140, 100), rgb(140, 90, 60), rgb(240, 180, 140)};
  const Rgba hair[] = {rgb(90, 50, 20), rgb(30, 20, 20), rgb(220, 180, 60), rgb(160, 60, 30), rgb(200, 200, 200)};
  const Rgba skin = skins[who % 4];
  FillRect(img, x + 1, y + 1, 3, 3, skin);
  FillRect(img, x + 1, y, 3, 1, hair[who % 5]);
  if (who % 3 == 0) FillRect(img, x, y - 1, 5, 1, rgb(60, 60, 70)), FillRect(img, x + 1, y - 2, 3, 1, rgb(60, 60, 70));
  if (who % 3 == 1) img.set(x, y + 1, hair[who % 5]), img.set(x + 4, y + 1, hair[who % 5]);
  img.set(x + 1 + (who & 1), y + 2, kInk);
  FillRect(img, x, y + 4, 5, 2, Shade(hair[(who + 2) % 5], 0.9f));   // shoulders
}

void PassengerCarriage(Image& img, int x, const Ramp& body, int seed) {
  const int w = 76;
  Roof(img, x, w, 4, kSmoke);
  ShadedBand(img, x, 8, w, 14, body, false);
  FillRect(img, x, 8, w, 1, body[3]);
  FillRect(img, x, 15, w, 1, body[0]);                 // waist line
  ShadedBand(img, x, 16, w, 6, kCream, false);
  for (int i = 0; i < 5; ++i) {
    const int wx = x + 5 + i * 14;
    FillRect(img, wx, 9, 10, 6, kInk);
    FillRect(img, wx + 1, 10, 8, 5, rgb(140, 196, 230));
    FillRect(img, wx + 1, 10, 8, 1, rgb(200, 236, 255));
    if ((i + seed) % 4 != 3) Passenger(img, wx + 3, 10, i + seed * 3);
    FillRect(img, wx + 1, 14, 8, 1, Shade(body[1], 0.8f));
  }
  for (int i = 0; i < 5; ++i) FillRect(img, x + 9 + i * 14, 17, 2, 4, body[1]);   // door panels
  Underframe(img, x + 1, w - 2);
}

void Lion(Image& img, int x, int y) {
  const Rgba fur = rgb(232, 170, 70), furDark = rgb(190, 120, 40), furLight = rgb(255, 214, 130);
  const Rgba mane = rgb(160, 70, 26), maneLight = rgb(206, 104, 36);
  // body and legs, the head to the left
  FillEllipse(img, x + 26, y + 8, 16, 5.5f, fur);
  FillEllipse(img, x + 26, y + 6, 14, 3, furLight);
  for (int lx : {x + 16, x + 22, x + 32, x + 38}) FillRect(img, lx, y + 10, 3, 6, lx % 2 ? fur : furDark);
  FillRect(img, x + 15, y + 15, 4, 1, furDark), FillRect(img, x + 37, y + 15, 4, 1, furDark);
  // the tail with its tuft, curling up at the back
  Line(img, x + 41, y + 6, x + 46, y + 3, furDark);
  Line(img, x + 46, y + 3, x + 47, y, furDark);
  FillCircle(img, x + 47.5f, y - 1, 2, mane);
  // mane and face
  FillCircle(img, x + 10, y + 4, 8, mane);
  for (int k = 0; k < 10; ++k) {
    const double a = k * 0.628;
    img.set(x + 10 + static_cast<int>(std::lround(std::cos(a) * 7)), y + 4 + static_cast<int>(std::lround(std::sin(a) * 7)), maneLight);
  }
  FillCircle(img, x + 9, y + 4.5f, 5, fur);
  FillEllipse(img, x + 7, y + 7, 3, 2, furLight);        // muzzle
  FillRect(img, x + 5, y + 5, 2, 1, rgb(90, 40, 30));    // nose
  img.set(x + 7, y + 3, kInk), img.set(x + 11, y + 3, kInk);   // eyes
  img.set(x + 7, y + 2, furLight), img.set(x + 11, y + 2, furLight);
  FillRect(img, x + 6, y + 8, 3, 1, rgb(120, 40, 40));   // open mouth: a roar
  img.set(x + 5, y + 7, rgb(255, 255, 255));
  FillCircle(img, x + 5, y - 1, 1.5f, mane), FillCircle(img, x + 13, y - 1, 1.5f, mane);   // ears
}

void LionWagon(Image& img, int x) {
  const int w = 76;
  // circus roof with scallops
  ShadedBand(img, x - 1, 3, w + 2, 4, kCircus, false);
  FillRect(img, x - 1, 3, w + 2, 1, kCircus[3]);
  for (int i = 0; i < w; i += 6) {
    FillRect(img, x + i, 7, 5, 1, kBrass);
    FillRect(img, x + i + 1, 8, 3, 1, kBrass);
  }
  FillRect(img, x - 1, 6, w + 2, 1, kBrassLight);
  // the cage: dark straw-lit interior, the lion, then iron bars over it
  for (int y = 7; y < 20; ++y)
    for (int i = 2; i < w - 2; ++i) img.set(x + i, y, PickDither({rgb(40, 24, 20), rgb(64, 40, 28), rgb(90, 60, 34)}, (y - 7) / 14.0f, x + i, y));
  FillRect(img, x + 2, 18, w - 4, 2, rgb(200, 170, 70));   // straw
  for (int i = 3; i < w - 3; i += 3) img.set(x + i, 17, rgb(230, 200, 90));
  Lion(img, x + 10, 8);
  for (int i = 3; i < w - 2; i += 5) {
    FillRect(img, x + i, 8, 1, 12, kIronLight);
    img.set(x + i, 8, kSteelLight);
  }
  FillRect(img, x, 7, 2, 13, kCircus[1]), FillRect(img, x + w - 2, 7, 2, 13, kCircus[1]);   // corner posts
  FillRect(img, x, 7, 1, 13, kCircus[3]);
  // painted floor panel with gold trim
  ShadedBand(img, x - 1, 20, w + 2, 3, kCircus, false);
  FillRect(img, x - 1, 20, w + 2, 1, kBrassLight);
  FillRect(img, x - 1, 22, w + 2, 1, kBrass);
  FillRect(img, x + 4, 22, w - 8, 2, kIron);
  // big painted wagon wheels
  for (float cx : {x + 12.0f, x + w - 12.0f}) Wheel(img, cx, 26.5f, 4.6f, kBrass, 8, false);
}

void GoodsWagon(Image& img, int x) {
  const int w = 76;
  // open wagon with plank sides, crates and barrels peeking out
  FillRect(img, x + 6, 6, 12, 8, kWood[2]);                 // crate
  FillRect(img, x + 6, 6, 12, 1, kWood[3]);
  Line(img, x + 6, 6, x + 17, 13, kWood[0]), Line(img, x + 17, 6, x + 6, 13, kWood[0]);
  FillRect(img, x + 22, 8, 9, 6, rgb(120, 140, 150));       // milk churns
  for (int c = 0; c < 3; ++c) FillRect(img, x + 22 + c * 3, 7, 2, 1, rgb(170, 190, 200));
  FillEllipse(img, x + 42, 10, 6, 5, kWood[1]);             // barrel
  FillRect(img, x + 37, 8, 11, 1, kIron), FillRect(img, x + 37, 12, 11, 1, kIron);
  FillRect(img, x + 52, 4, 16, 10, rgb(210, 170, 90));      // a big crate stencilled Z
  FillRect(img, x + 52, 4, 16, 1, rgb(240, 210, 140));
  FillRect(img, x + 57, 6, 6, 1, kRed), FillRect(img, x + 57, 11, 6, 1, kRed);
  for (int i = 0; i < 4; ++i) img.set(x + 61 - i, 7 + i, kRed);
  ShadedBand(img, x, 12, w, 10, kWood, false);
  for (int y = 14; y < 22; y += 3) FillRect(img, x, y, w, 1, kWood[0]);
  for (int i = 0; i < w; i += 19) FillRect(img, x + i, 12, 2, 10, kIron);
  FillRect(img, x - 1, 11, w + 2, 1, kWood[3]);
  Underframe(img, x + 1, w - 2);
}

void GuardsVan(Image& img, int x) {
  const int w = 24;
  Roof(img, x, w, 4, kSmoke);
  ShadedBand(img, x, 8, w, 14, kCircus, false);
  FillRect(img, x, 8, w, 1, kCircus[3]);
  FillRect(img, x + 3, 9, 6, 6, kInk);
  FillRect(img, x + 4, 10, 4, 5, rgb(255, 220, 120));       // lit window
  FillRect(img, x + 12, 10, 7, 11, kCircus[0]);             // door
  FillRect(img, x + 13, 11, 5, 4, kCircus[2]);
  img.set(x + 13, 16, kBrass);
  FillRect(img, x + w, 11, 2, 4, kRedLight);                // tail lamp
  img.set(x + w, 11, rgb(255, 220, 200));
  FillRect(img, x, 22, w, 2, kIron);
  Wheel(img, x + 6.0f, 27.5f, 3.5f, kIron, 5, false);
  Wheel(img, x + w - 6.0f, 27.5f, 3.5f, kIron, 5, false);
}

}  // namespace

Image MakeTrain() {
  Image train(512, 32);
  Locomotive(train);
  Tender(train);
  // carriages of 80 pixels (76 of body, 4 of coupling) from x 162
  PassengerCarriage(train, 162, kCircus, 0);
  Coupling(train, 238, 244, 22);
  LionWagon(train, 244);
  Coupling(train, 320, 326, 22);
  PassengerCarriage(train, 326, kBlue, 1);
  Coupling(train, 402, 408, 22);
  GoodsWagon(train, 408);
  Coupling(train, 484, 487, 22);
  GuardsVan(train, 486);
  Outline(train, kInk);
  return train;
}
