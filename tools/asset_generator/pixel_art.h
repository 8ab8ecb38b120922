// Drawing helpers for hand-made pixel art: shapes, colour ramps, outlines and shading.
#pragma once

#include <utility>
#include <vector>

#include "image.h"

using Ramp = std::vector<Rgba>;  // dark to light
using Points = std::vector<std::pair<float, float>>;

Rgba Mix(Rgba a, Rgba b, float t);
// f < 1 darkens towards black, f > 1 lightens towards white; alpha kept.
Rgba Shade(Rgba c, float f);
Rgba WithAlpha(Rgba c, int a);
// t in 0..1 picks a colour of the ramp; the dithered form mixes neighbours in a 2x2 pattern.
Rgba Pick(const Ramp& ramp, float t);
Rgba PickDither(const Ramp& ramp, float t, int x, int y);

void FillRect(Image& img, int x, int y, int w, int h, Rgba c);
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c);
void FillCircle(Image& img, float cx, float cy, float r, Rgba c);
void Ring(Image& img, float cx, float cy, float r_out, float r_in, Rgba c);
void FillPolygon(Image& img, const Points& pts, Rgba c);
void Line(Image& img, int x0, int y0, int x1, int y1, Rgba c);
void ThickLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c);

// Colours every transparent pixel that touches an opaque one (4-neighbours, or 8 with diagonal).
void Outline(Image& img, Rgba ink, bool diagonal = false);
// Repaints the opaque pixels of a disc as a lit ball: light from the top left.
void ShadeBall(Image& img, float cx, float cy, float r, const Ramp& ramp, bool dither = true);
// Darkens opaque pixels whose lower/right neighbour is transparent and lightens those open
// to the upper left: a quick bevel for flat shapes.
void Bevel(Image& img, float light = 1.35f, float dark = 0.65f);
// Replaces every opaque pixel's colour by c, keeping its alpha (a silhouette).
void Recolour(Image& img, Rgba c);
