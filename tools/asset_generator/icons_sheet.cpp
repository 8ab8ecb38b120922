// The shared icon sheet: 64 cells of 16x16. The panel tints most icons, so they are drawn in
// light greys with a dark rim; the pointer is drawn untinted.
#include <functional>

#include "pixel_art.h"
#include "sheets.h"

namespace {

// A grey ramp from near white down to the rim ink; the tinted icons draw only with these, while
// Pointer adds its own near-black and bluish white.
constexpr Rgba kWhite = rgb(248, 248, 248);
constexpr Rgba kLight = rgb(212, 212, 218);
constexpr Rgba kMid = rgb(165, 165, 175);
constexpr Rgba kDark = rgb(105, 105, 118);
constexpr Rgba kInk = rgb(26, 26, 34);

Image Cell() { return Image(16, 16); }

Image EngineTestSprite() {
  Image c = Cell();
  FillCircle(c, 8, 8, 6.5f, kWhite);
  ShadeBall(c, 8, 8, 6.5f, {kDark, kMid, kLight, kWhite});
  // Outline comes last here and in most icons, so it follows every fill drawn before it.
  Outline(c, kInk);
  return c;
}

Image KeyCap() {
  Image c = Cell();
  // Layers go back to front: dark skirt, mid sides, light top, then white top and left edges.
  FillRect(c, 1, 2, 14, 13, kDark);   // skirt
  FillRect(c, 2, 1, 12, 1, kDark);
  FillRect(c, 2, 2, 12, 10, kMid);    // sloping sides
  FillRect(c, 3, 2, 10, 9, kLight);   // top face
  FillRect(c, 3, 2, 10, 1, kWhite);
  FillRect(c, 3, 2, 1, 9, kWhite);
  FillRect(c, 2, 13, 12, 1, Shade(kDark, 0.8f));
  Outline(c, kInk);
  // round the corners
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {14, 0}, {15, 1}, {0, 14}, {15, 14}}) c.set(x, y, kClear);
  // The loop above clears outer corner pixels left by the outline; these four diagonal pixels are
  // inked so the rim follows the rounded corners.
  c.set(1, 1, kInk), c.set(14, 1, kInk), c.set(1, 14, kInk), c.set(14, 14, kInk);
  return c;
}

Image ChartDot() {
  Image c = Cell();
  FillCircle(c, 8, 8, 4.6f, kWhite);
  ShadeBall(c, 8, 8, 4.6f, {kMid, kLight, kWhite, kWhite});
  // This rim is ink at alpha 200 of 255.
  Outline(c, WithAlpha(kInk, 200));
  return c;
}

Image Hat() {
  Image c = Cell();
  FillCircle(c, 8, 8, 7.4f, kDark);
  // a four-way cross with arrow tips
  FillRect(c, 6, 2, 4, 12, kLight);
  FillRect(c, 2, 6, 12, 4, kLight);
  FillRect(c, 6, 2, 4, 1, kWhite);
  FillRect(c, 2, 6, 1, 4, kWhite);
  // Ink pairs at rows and columns 3 and 12 mark the tips of the two crossing bars.
  c.set(7, 3, kInk), c.set(8, 3, kInk), c.set(7, 12, kInk), c.set(8, 12, kInk);
  c.set(3, 7, kInk), c.set(3, 8, kInk), c.set(12, 7, kInk), c.set(12, 8, kInk);
  FillCircle(c, 8, 8, 1.5f, kMid);
  Outline(c, kInk);
  return c;
}

Image Axis() {
  Image c = Cell();
  FillEllipse(c, 8, 13, 6.5f, 2.5f, kDark);   // base
  FillEllipse(c, 8, 12.5f, 5.5f, 1.6f, kMid);
  FillRect(c, 7, 6, 2, 6, kMid);              // stick
  c.set(7, 6, kLight), c.set(7, 7, kLight), c.set(7, 8, kLight);
  FillCircle(c, 8, 5, 3.6f, kWhite);          // ball
  ShadeBall(c, 8, 5, 3.6f, {kMid, kLight, kWhite});
  // little arrows for the axis' two directions
  c.set(1, 8, kWhite), c.set(2, 7, kWhite), c.set(2, 9, kWhite), c.set(2, 8, kWhite), c.set(3, 8, kWhite);
  // Mirrors the left arrowhead with its tip at x 14, so both directions show.
  c.set(14, 8, kWhite), c.set(13, 7, kWhite), c.set(13, 9, kWhite), c.set(13, 8, kWhite), c.set(12, 8, kWhite);
  Outline(c, kInk);
  return c;
}

Image Button() {
  Image c = Cell();
  FillCircle(c, 8, 8, 7, kDark);     // bezel
  Ring(c, 8, 8, 7, 6, kMid);
  FillCircle(c, 8, 8, 4.8f, kWhite);  // cap
  ShadeBall(c, 8, 8, 4.8f, {kMid, kLight, kWhite, kWhite});
  Outline(c, kInk);
  return c;
}

// A monitor with a screen of the given size, centred, on a small stand.
Image Monitor(int sw, int sh) {
  Image c = Cell();
  // Centres the frame, which is sw + 2 wide: Monitor(10, 8) gets x 2 and y 2, a frame over columns
  // 2 to 13 and rows 2 to 11; Monitor(12, 6) gets x 1 and y 3.
  const int x = (16 - sw) / 2 - 1, y = 1 + (10 - sh) / 2;
  FillRect(c, x, y, sw + 2, sh + 2, kMid);
  FillRect(c, x + 1, y + 1, sw, sh, kDark);
  FillRect(c, x + 1, y + 1, sw, 1, kLight);   // sheen
  for (int i = 0; i < sh / 2; ++i) c.set(x + 2 + i, y + 2 + i, kLight);
  // The neck runs from under the frame to row 12, so it shortens as the screen grows: 1 row for
  // Monitor(10, 8), 2 for Monitor(12, 6).
  FillRect(c, 7, y + sh + 2, 2, 13 - (y + sh + 2), kDark);
  FillRect(c, 4, 13, 8, 1, kMid);
  Outline(c, kInk);
  return c;
}

Image Windowed() {
  Image c = Cell();
  FillRect(c, 1, 2, 14, 12, kLight);
  FillRect(c, 1, 2, 14, 3, kMid);                          // title bar
  c.set(12, 3, kWhite), c.set(10, 3, kWhite), c.set(8, 3, kWhite);
  FillRect(c, 2, 5, 12, 8, kDark);                         // content
  FillRect(c, 3, 6, 5, 1, kLight), FillRect(c, 3, 8, 8, 1, kMid), FillRect(c, 3, 10, 6, 1, kMid);
  Outline(c, kInk);
  return c;
}

Image FullScreen() {
  Image c = Cell();
  FillRect(c, 3, 3, 10, 10, kDark);
  FillRect(c, 4, 4, 8, 1, kMid);
  // outward arrows in the four corners
  for (int flip = 0; flip < 4; ++flip) {
    // Bit 0 of flip mirrors in x and bit 1 in y: flip 3 starts at (15, 15) stepping by -1, drawing
    // columns 12 to 15 of row 15, rows 12 to 15 of column 15, and (14, 14), (13, 13).
    const int sx = flip & 1 ? -1 : 1, sy = flip & 2 ? -1 : 1;
    const int ox = flip & 1 ? 15 : 0, oy = flip & 2 ? 15 : 0;
    for (int i = 0; i < 4; ++i) c.set(ox + sx * i, oy, kWhite), c.set(ox, oy + sy * i, kWhite);
    c.set(ox + sx, oy + sy, kWhite), c.set(ox + 2 * sx, oy + 2 * sy, kWhite);
  }
  FillRect(c, 6, 6, 4, 4, kLight);
  Outline(c, kInk);
  return c;
}

// A film strip of three frames; skipping hollows the middle one and hops over it.
Image FilmStrip(bool skipping) {
  Image c = Cell();
  FillRect(c, 0, 5, 16, 9, kDark);
  for (int x = 1; x < 16; x += 3) c.set(x, 6, kWhite), c.set(x, 12, kWhite);   // sprocket holes
  for (int f = 0; f < 3; ++f) {
    // Frames start at x 1, 6 and 11, each 4 wide, between holes at x 1, 4, 7, 10 and 13.
    const int fx = 1 + f * 5;
    FillRect(c, fx, 8, 4, 3, (skipping && f == 1) ? kDark : kLight);
    if (skipping && f == 1) c.set(fx, 8, kMid), c.set(fx + 3, 10, kMid), c.set(fx + 1, 9, kMid), c.set(fx + 2, 9, kMid);
  }
  if (skipping) {  // an arc from the first frame to the last
    for (int x = 3; x <= 12; ++x) {
      // The arc rides row 1 from x 5 to 10 and row 3 at its ends; the single pixels set after the
      // loop join it and tip it.
      const int y = (x < 5 || x > 10) ? 3 : 1;
      c.set(x, y, kWhite);
    }
    c.set(4, 2, kWhite), c.set(11, 2, kWhite), c.set(3, 4, kWhite);
    c.set(12, 4, kWhite), c.set(11, 3, kWhite), c.set(13, 3, kWhite);
  } else {
    FillRect(c, 4, 2, 8, 1, kWhite);   // play arrow pointing on
    c.set(10, 1, kWhite), c.set(10, 3, kWhite), c.set(11, 2, kWhite);
  }
  Outline(c, kInk);
  return c;
}

// Half of a slider's groove; the left half rounds off on the left.
Image SliderTrack(bool left) {
  Image c = Cell();
  for (int x = 0; x < 16; ++x) {
    // edge counts columns from the rounded end, x 0 in the left half and x 15 in the right, so the
    // two halves side by side form one groove rounded at both ends.
    const int edge = left ? x : 15 - x;
    // The groove narrows at the end: rows 7 to 8 at edge 0, rows 6 to 9 at edge 1, rows 5 to 10
    // elsewhere.
    const int inset = edge == 0 ? 2 : edge == 1 ? 1 : 0;
    FillRect(c, x, 5 + inset, 1, 6 - 2 * inset, kMid);
    // A dark core on rows 6 to 8 with a light line on row 9 beneath it; at edge 1 these shrink to
    // dark row 7 and light row 8.
    if (edge >= 1) c.set(x, 6 + (edge == 1), kDark);
    if (edge >= 2) c.set(x, 7, kDark), c.set(x, 8, kDark);
    if (edge >= 1) c.set(x, 9 - (edge == 1), kLight);
  }
  // The rim is inked by hand: rows 4 and 11, stepping in to rows 5 and 10 at edge 1, with the end
  // column inked at rows 6 and 9.
  for (int x = 0; x < 16; ++x) {
    const int edge = left ? x : 15 - x;
    if (edge == 0) continue;
    const int inset = edge == 1 ? 1 : 0;
    c.set(x, 4 + inset, kInk), c.set(x, 11 - inset, kInk);
  }
  c.set(left ? 0 : 15, 6, kInk), c.set(left ? 0 : 15, 9, kInk);
  // tick marks along the groove
  for (int x = left ? 4 : 2; x < 16; x += 5) c.set(x, 13, kLight), c.set(x, 14, kLight);
  return c;
}

Image SliderKnob() {
  Image c = Cell();
  // Two overlapping rectangles clip the knob's corners; white lights its top and left, mid shades
  // its right and bottom.
  FillRect(c, 5, 1, 6, 14, kLight);
  FillRect(c, 4, 2, 8, 12, kLight);
  FillRect(c, 5, 1, 6, 1, kWhite), FillRect(c, 4, 2, 1, 12, kWhite);
  FillRect(c, 11, 2, 1, 12, kMid), FillRect(c, 5, 14, 6, 1, kMid);
  for (int y = 5; y <= 10; y += 2) FillRect(c, 6, y, 4, 1, kDark);   // grip lines
  Outline(c, kInk);
  return c;
}

// The speaker shared by Speaker and MutedSpeaker: a box at x 1 to 2 and a cone widening out to x
// 7.
void SpeakerBody(Image& c) {
  FillRect(c, 1, 6, 2, 5, kLight);
  FillPolygon(c, {{3, 6}, {7, 2}, {7, 15}, {3, 11}}, kWhite);
  FillRect(c, 1, 6, 2, 1, kWhite);
  FillRect(c, 1, 10, 2, 1, kMid);
}

// Sound waves to the right of the speaker: a short arc, then a longer one.
void Waves(Image& c, int count) {
  // Only the inner arc is drawn for a count of 1 or less; any count above 1 adds the outer arc, so
  // Speaker(2) shows two waves and Speaker(1) one.
  const std::pair<int, int> inner[] = {{9, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}, {9, 11}};
  const std::pair<int, int> outer[] = {{11, 3}, {12, 4}, {13, 5}, {13, 6}, {13, 7}, {13, 8}, {13, 9},
                                       {13, 10}, {13, 11}, {13, 12}, {12, 13}, {11, 14}};
  for (auto [x, y] : inner) c.set(x, y, kWhite);
  if (count > 1)
    for (auto [x, y] : outer) c.set(x, y, kWhite);
}

Image Speaker(int waves) {
  Image c = Cell();
  SpeakerBody(c);
  Waves(c, waves);
  Outline(c, kInk);
  return c;
}

Image MutedSpeaker() {
  Image c = Cell();
  SpeakerBody(c);
  // A 5x5 cross from (9, 6) to (13, 10) where the waves would be.
  for (int i = 0; i < 5; ++i) c.set(9 + i, 6 + i, kWhite), c.set(13 - i, 6 + i, kWhite);
  Outline(c, kInk);
  return c;
}

Image Headphones() {
  Image c = Cell();
  Ring(c, 8, 9, 7, 5.2f, kLight);
  // Clears rows 9 to 15, leaving only the ring's upper arch as the band before the cups go on.
  FillRect(c, 0, 9, 16, 7, kClear);
  FillRect(c, 1, 8, 4, 7, kWhite), FillRect(c, 11, 8, 4, 7, kWhite);
  FillRect(c, 2, 9, 2, 5, kMid), FillRect(c, 12, 9, 2, 5, kMid);
  Outline(c, kInk);
  return c;
}

Image SpeakerBox() {
  Image c = Cell();
  FillRect(c, 3, 1, 10, 14, kLight);
  FillRect(c, 3, 1, 10, 1, kWhite);
  FillCircle(c, 8, 5, 2, kDark), c.set(7, 4, kMid);
  FillCircle(c, 8, 11, 3.2f, kDark);
  FillCircle(c, 8, 11, 1.5f, kMid), c.set(7, 10, kWhite);
  Outline(c, kInk);
  return c;
}

Image SoundCard() {
  Image c = Cell();
  FillRect(c, 1, 3, 14, 9, kMid);
  FillRect(c, 1, 3, 14, 1, kLight);
  FillRect(c, 3, 5, 5, 4, kDark), c.set(3, 5, kLight);        // chip
  for (int x = 9; x < 14; x += 2) FillRect(c, x, 5, 1, 2, kWhite);
  FillRect(c, 3, 12, 10, 2, kLight);                          // edge connector
  for (int x = 4; x < 13; x += 2) c.set(x, 13, kDark);
  Outline(c, kInk);
  return c;
}

Image MusicNote() {
  Image c = Cell();
  FillEllipse(c, 4.5f, 12.5f, 2.6f, 2.0f, kWhite);
  FillEllipse(c, 11.5f, 10.5f, 2.6f, 2.0f, kWhite);
  FillRect(c, 6, 3, 1, 10, kWhite), FillRect(c, 13, 1, 1, 10, kWhite);
  FillPolygon(c, {{6, 3}, {14, 1}, {14, 4}, {6, 6}}, kLight);
  Outline(c, kInk);
  return c;
}

Image Microphone() {
  Image c = Cell();
  FillRect(c, 6, 1, 4, 8, kWhite);
  FillRect(c, 5, 2, 6, 6, kWhite);
  for (int y = 3; y < 8; y += 2) FillRect(c, 6, y, 4, 1, kMid);
  Ring(c, 8, 6, 5, 4, kLight);
  // Clearing rows 0 to 5 across x 2 to 13 leaves the ring's lower part as a cradle but also erases
  // the capsule's top, so the capsule and grille are drawn again.
  FillRect(c, 2, 0, 12, 6, kClear);
  FillRect(c, 6, 1, 4, 8, kWhite), FillRect(c, 5, 2, 6, 6, kWhite);
  for (int y = 3; y < 8; y += 2) FillRect(c, 6, y, 4, 1, kMid);
  FillRect(c, 7, 11, 2, 3, kLight), FillRect(c, 5, 14, 6, 1, kLight);
  Outline(c, kInk);
  return c;
}

Image Pointer() {
  Image c = Cell();
  // a classic arrow, its tip in the top-left pixel
  const char* rows[] = {
      "K...........",
      "KK..........",
      "KWK.........",
      "KWWK........",
      "KWWWK.......",
      "KWWWWK......",
      "KWWWWWK.....",
      "KWWWWWWK....",
      "KWWWWWWWK...",
      "KWWWWWWWWK..",
      "KWWWWWKKKKK.",
      "KWWKWWK.....",
      "KWK.KWWK....",
      "KK..KWWK....",
      "K....KWWK...",
      ".....KKKK...",
  };
  // K becomes near-black, W white, and '.' stays clear; each row is read to its terminating null,
  // and no Outline follows, so the K pixels are the only rim.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; rows[y][x]; ++x) {
      const char p = rows[y][x];
      if (p == 'K') c.set(x, y, rgb(20, 20, 28));
      // White pixels nearest the tip, where x + y < 7, stay pure white; the rest are bluish.
      if (p == 'W') c.set(x, y, (x + y < 7) ? kWhite : rgb(228, 232, 255));
    }
  return c;
}

}  // namespace

Image MakeIcons() {
  Sheet sheet(8, 8, 16, 16);
  // Frames index the 8x8 grid row by row, so frame 63 lands in column 7 of row 7 and unlisted
  // frames stay transparent; lambdas wrap icons that take arguments so each fits
  // std::function<Image()>.
  const std::pair<int, std::function<Image()>> frames[] = {
      {0, EngineTestSprite},
      {3, KeyCap},
      {7, ChartDot},
      {8, Hat},
      {9, Axis},
      {10, Button},
      {11, [] { return Monitor(10, 8); }},
      {12, [] { return Monitor(12, 6); }},
      {13, Windowed},
      {14, FullScreen},
      {18, [] { return FilmStrip(false); }},
      {19, [] { return FilmStrip(true); }},
      {21, [] { return SliderTrack(true); }},
      {22, [] { return SliderTrack(false); }},
      {23, SliderKnob},
      {24, [] { return Speaker(2); }},
      {25, MutedSpeaker},
      {26, Headphones},
      {27, SpeakerBox},
      {28, SoundCard},
      {29, MusicNote},
      {30, Microphone},
      {31, [] { return Speaker(1); }},
      {63, Pointer},
  };
  for (const auto& [frame, draw] : frames) sheet.put(frame, draw());
  return sheet.image();
}
