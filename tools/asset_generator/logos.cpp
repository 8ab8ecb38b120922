// The two logos of the loading picture: the maker's (a windmill emblem beside its name on a
// ribbon) and the community site's (a lighthouse in a speech bubble over the sea).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "lettering.h"
#include "pixel_art.h"
#include "sheets.h"

namespace {

// Ink for the windmill logo's emblem rings, ribbon and lettering, and for the lighthouse outline.
constexpr Rgba kInk = rgb(22, 16, 24);

// Keeps only the pixels of layer inside the disc, then paints it onto img.
void PasteInDisc(Image& img, const Image& layer, float cx, float cy, float r) {
  // Layer and img share coordinates, so layer must be an img-sized canvas; each opaque layer pixel
  // whose centre lies within r is blended at the same spot.
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= r * r && layer.opaque(x, y)) img.blend(x, y, layer.get(x, y));
    }
}

void WindmillEmblem(Image& img, float cx, float cy, float r) {
  // gold rim, lit from the top left
  FillCircle(img, cx, cy, r, kInk);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
      // Only the band between r - 6.5 and r - 1.5 from the centre becomes gold rim.
      if (d > r - 1.5f || d < r - 6.5f) continue;
      // (dx + dy) / (d * sqrt 2) is the cosine of the angle to the bottom-right diagonal, so lit
      // is 1 at the rim's top-left and 0 at its bottom-right; d is 0 only at the centre, which the
      // band test skips while r > 6.5.
      const float lit = 0.5f - 0.5f * (dx + dy) / (d * 1.4142f);
      img.set(x, y, PickDither({rgb(150, 90, 20), rgb(215, 150, 40), rgb(250, 205, 80), rgb(255, 245, 170)}, lit, x, y));
    }
  Ring(img, cx, cy, r - 6.5f, r - 7.5f, kInk);

  // The scene is clipped to this radius, 30.5 for the r of 38 used.
  const float inner = r - 7.5f;
  Image scene(img.width(), img.height());
  for (int y = 0; y < scene.height(); ++y) {
    // t runs from 0 at the inner disc's top to 1 at its bottom, so the sky grades downward from
    // blue to gold.
    const float t = std::clamp((y - (cy - inner)) / (2 * inner), 0.0f, 1.0f);
    const Rgba sky = PickDither({rgb(70, 90, 190), rgb(120, 110, 200), rgb(220, 120, 140), rgb(250, 170, 100),
                                 rgb(255, 215, 130)},
                                t, 0, y);
    for (int x = 0; x < scene.width(); ++x) scene.set(x, y, PickDither({sky}, 0, x, y));
  }
  FillCircle(scene, cx + 9, cy + 4, 9, rgb(255, 236, 150));
  FillCircle(scene, cx + 9, cy + 4, 7, rgb(255, 248, 205));
  // rolling hills
  FillEllipse(scene, cx - 16, cy + 34, 34, 20, rgb(60, 120, 60));
  // Hills centred far below the middle, so only their tops show inside the clipped disc.
  FillEllipse(scene, cx + 12, cy + 38, 40, 22, rgb(90, 165, 70));
  FillEllipse(scene, cx + 12, cy + 39, 39, 20, rgb(110, 190, 80));
  // the mill tower with a dark side
  const float base = cy + 20, top = cy - 8;
  // The tower stands from 20 below the centre to 8 above it; the next polygon repaints its right
  // part darker.
  FillPolygon(scene, {{cx - 9, base}, {cx - 5, top}, {cx + 5, top}, {cx + 9, base}}, rgb(238, 224, 196));
  FillPolygon(scene, {{cx + 2, base}, {cx + 2, top}, {cx + 5, top}, {cx + 9, base}}, rgb(196, 176, 150));
  FillRect(scene, static_cast<int>(cx - 2), static_cast<int>(base - 9), 4, 9, rgb(90, 50, 40));
  FillRect(scene, static_cast<int>(cx - 1), static_cast<int>(top + 6), 3, 4, rgb(70, 70, 110));
  FillPolygon(scene, {{cx - 8, top + 1}, {cx, top - 9}, {cx + 8, top + 1}}, rgb(190, 60, 45));
  FillPolygon(scene, {{cx, top - 9}, {cx + 8, top + 1}, {cx + 3, top + 1}}, rgb(150, 40, 35));
  // four sails, turned a little
  const float hx = cx, hy = top - 3;
  for (int k = 0; k < 4; ++k) {
    // Quarter turns offset by 0.35 rad, so no sail lies level.
    const float a = static_cast<float>(std::numbers::pi / 2 * k + 0.35);
    const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
    // Sails run from 5 pixels off the hub to 2 inside the scene's clip radius, so their tips stay
    // within the disc.
    const float l0 = 5, l1 = inner - 2;
    FillPolygon(scene, {{hx + ux * l0, hy + uy * l0}, {hx + ux * l1, hy + uy * l1},
                        {hx + ux * l1 + vx * 6, hy + uy * l1 + vy * 6}, {hx + ux * l0 + vx * 5, hy + uy * l0 + vy * 5}},
                rgb(250, 246, 232));
    for (float l = l0 + 4; l < l1; l += 4)
      Line(scene, static_cast<int>(hx + ux * l), static_cast<int>(hy + uy * l), static_cast<int>(hx + ux * l + vx * 5),
           static_cast<int>(hy + uy * l + vy * 5), rgb(150, 120, 90));
    ThickLine(scene, hx, hy, hx + ux * l1, hy + uy * l1, 1.6f, rgb(110, 70, 40));
  }
  FillCircle(scene, hx, hy, 2, rgb(60, 40, 30));
  // Only scene pixels within the inner radius reach img, trimming sky, hills and sails.
  PasteInDisc(img, scene, cx, cy, inner);
}

// A red banner with folded-back tails, for the line under the maker's name.
void Ribbon(Image& img, int x0, int x1, int y0, int h) {
  // Drawn on its own layer: tails first, 5 pixels lower, then the dark folds, then the main band
  // over their inner ends, so outline and paste treat the ribbon as one piece.
  Image layer(img.width(), img.height());
  const Rgba tail = rgb(120, 20, 30), back = rgb(80, 10, 20);
  // Each tail has a notch 8 pixels past the band's end at half height.
  FillPolygon(layer, {{x0 - 14.0f, y0 + 5.0f}, {x0 + 4.0f, y0 + 5.0f}, {x0 + 4.0f, y0 + h + 5.0f},
                      {x0 - 14.0f, y0 + h + 5.0f}, {x0 - 8.0f, y0 + h / 2 + 5.0f}},
              tail);
  FillPolygon(layer, {{x1 - 4.0f, y0 + 5.0f}, {x1 + 14.0f, y0 + 5.0f}, {x1 + 8.0f, y0 + h / 2 + 5.0f},
                      {x1 + 14.0f, y0 + h + 5.0f}, {x1 - 4.0f, y0 + h + 5.0f}},
              tail);
  FillPolygon(layer, {{x0 + 0.0f, y0 + h + 0.0f}, {x0 + 4.0f, y0 + h + 0.0f}, {x0 + 4.0f, y0 + h + 5.0f}}, back);
  FillPolygon(layer, {{x1 - 4.0f, y0 + h + 0.0f}, {x1 + 0.0f, y0 + h + 0.0f}, {x1 - 4.0f, y0 + h + 5.0f}}, back);
  for (int y = y0; y < y0 + h; ++y)
    FillRect(layer, x0, y, x1 - x0, 1, Mix(rgb(235, 70, 60), rgb(170, 30, 40), (y - y0) / float(h)));
  FillRect(layer, x0, y0 + 1, x1 - x0, 1, rgb(255, 140, 120));
  Outline(layer, kInk, true);
  img.paste(layer, 0, 0);
}

}  // namespace

Image MakeWendlemarLogo() {
  Image img(256, 128);
  // The emblem spans x 4 to 80; the ribbon runs from x 118 to 226 over rows 72 to 91.
  WindmillEmblem(img, 42, 62, 38);
  Ribbon(img, 118, 226, 72, 20);
  LetterStyle title;
  title.block = 3;
  title.top = rgb(255, 236, 130);
  title.bottom = rgb(240, 120, 30);
  title.extrude = rgb(110, 30, 20);
  title.depth = 2;
  title.ink = kInk;
  const int tw = LetteringWidth("WENDLEMAR", title);
  // The name is centred in the 160-pixel span from x 88 to 248.
  DrawLettering(img, "WENDLEMAR", 88 + (160 - tw) / 2, 38, title);
  LetterStyle sub;
  sub.block = 2;
  sub.spacing = 2;
  sub.top = rgb(255, 255, 255);
  sub.bottom = rgb(255, 220, 200);
  sub.extrude = rgb(90, 10, 20);
  sub.depth = 1;
  sub.ink = kInk;
  sub.shine = false;
  // The subtitle is centred on x 172, the ribbon's midpoint, and row 75 lies within the ribbon.
  DrawLettering(img, "GAMES", 172 - LetteringWidth("GAMES", sub) / 2, 75, sub);
  return img;
}

namespace {

void SpeechBubble(Image& img, int x0, int y0, int x1, int y1, float radius) {
  Image layer(img.width(), img.height());
  const Rgba edge = rgb(14, 40, 70);
  // Rounded-rectangle test: the point is clamped into the rectangle shrunk by radius and is inside
  // if within radius of that nearest point; the corner pixel (x0, y0) tests at about 24.7 from its
  // clamp point against 18, so it stays clear.
  auto inside = [&](float x, float y) {
    const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
  // Each bubble row grades from cyan at y0 to deep blue at y1.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (inside(x + 0.5f, y + 0.5f))
        layer.set(x, y, PickDither({rgb(60, 190, 200), rgb(40, 160, 185), rgb(30, 130, 170), rgb(20, 100, 150)},
                                   (y - y0) / float(y1 - y0), x, y));
  // A tail triangle reaching 16 pixels below the bubble, pointing down and left.
  FillPolygon(layer, {{x0 + 22.0f, y1 - 2.0f}, {x0 + 46.0f, y1 - 2.0f}, {x0 + 12.0f, y1 + 16.0f}}, rgb(20, 100, 150));
  // sea along the bottom, with a line of white crests
  for (int y = y1 - 22; y <= y1 + 16; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Only pixels already in the bubble or tail get sea, so the waves stay inside them.
      if (!layer.opaque(x, y)) continue;
      // Rows up to 2 below this wavy crest line turn white and deeper rows become sea; rows above
      // it keep the bubble's gradient.
      const float crest = y1 - 20 + 2.5f * std::sin(x * 0.32f);
      if (y > crest + 2) layer.set(x, y, PickDither({rgb(16, 70, 130), rgb(20, 90, 150)}, (x * 7 + y * 3) % 10 / 10.0f, x, y));
      else if (y > crest) layer.set(x, y, rgb(230, 250, 255));
    }
  // a soft highlight along the top
  for (int x = x0 + 10; x < x1 - 10; ++x) layer.set(x, y0 + 3, rgb(150, 235, 240));
  Outline(layer, edge, true);
  Outline(layer, edge);
  img.paste(layer, 0, 0);
}

void Lighthouse(Image& img, float cx, float base) {
  Image layer(img.width(), img.height());
  const float top = base - 54;
  FillEllipse(layer, cx, base + 2, 16, 5, rgb(110, 110, 120));   // rocks
  FillEllipse(layer, cx - 5, base, 8, 4, rgb(150, 150, 160));
  for (int y = static_cast<int>(top); y < base; ++y) {
    const float t = (y - top) / (base - top);
    // Half-width grows from 6 at the top to 11 at the base, tapering the tower upward.
    const float half = 6 + 5 * t;
    const bool red = (static_cast<int>(y - top) / 9) % 2 == 0;
    for (int x = static_cast<int>(cx - half); x < cx + half; ++x) {
      Rgba c = red ? rgb(220, 50, 45) : rgb(245, 245, 240);
      // The right side beyond 0.35 of the half-width darkens; the next test brightens the far
      // left.
      if (x > cx + half * 0.35f) c = Shade(c, 0.75f);
      if (x < cx - half * 0.6f) c = Shade(c, 1.15f);
      layer.set(x, y, c);
    }
  }
  FillRect(layer, static_cast<int>(cx - 2), static_cast<int>(base - 9), 4, 9, rgb(70, 40, 30));   // door
  FillRect(layer, static_cast<int>(cx - 9), static_cast<int>(top - 3), 18, 3, rgb(50, 50, 60));   // gallery
  FillRect(layer, static_cast<int>(cx - 5), static_cast<int>(top - 12), 10, 9, rgb(255, 230, 110)); // lamp room
  FillRect(layer, static_cast<int>(cx - 1), static_cast<int>(top - 12), 2, 9, rgb(255, 255, 220));
  FillPolygon(layer, {{cx - 7, top - 12}, {cx, top - 19}, {cx + 7, top - 12}}, rgb(200, 45, 40));
  Outline(layer, kInk);
  // beams of light to both sides, drawn soft over the bubble only
  Image beams(img.width(), img.height());
  // Two triangles from the lamp, 34 pixels out to each side, at alpha 120.
  for (int side = -1; side <= 1; side += 2)
    FillPolygon(beams, {{cx, top - 8}, {cx + side * 34.0f, top - 18}, {cx + side * 34.0f, top + 2}},
                rgb(255, 250, 200, 120));
  // Beams are blended only over fully opaque img pixels, so they show on the bubble and stop at
  // its rim; this needs the bubble drawn first.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (beams.opaque(x, y) && img.get(x, y).a == 255) img.blend(x, y, beams.get(x, y));
  // The tower is pasted after the beams, so they pass behind it.
  img.paste(layer, 0, 0);
}

}  // namespace

Image MakeBrimquayLogo() {
  Image img(256, 128);
  // Drawn first, so the lighthouse beams have opaque pixels to land on.
  SpeechBubble(img, 6, 10, 249, 104, 18);
  // A base at row 96 puts the tower top at 42 and the roof peak at 23.
  Lighthouse(img, 38, 96);
  LetterStyle title;
  title.block = 3;
  title.top = rgb(255, 255, 255);
  title.bottom = rgb(190, 225, 255);
  title.extrude = rgb(16, 36, 80);
  title.depth = 2;
  title.spacing = 2;
  title.ink = rgb(10, 18, 36);
  const int tx = 72, tw = LetteringWidth("BRIMQUAY", title);
  DrawLettering(img, "BRIMQUAY", tx + (170 - tw) / 2, 24, title);
  LetterStyle sub;
  sub.block = 2;
  sub.top = rgb(255, 236, 110);
  sub.bottom = rgb(250, 170, 40);
  sub.extrude = rgb(110, 50, 10);
  sub.depth = 1;
  sub.ink = rgb(10, 18, 36);
  sub.shine = false;
  DrawLettering(img, "COMMUNITY", tx + (170 - LetteringWidth("COMMUNITY", sub)) / 2, 56, sub);
  return img;
}
