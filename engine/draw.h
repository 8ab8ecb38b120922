// Drawing routines every screen uses: aligned text, scale, rotation, colour, the engine's blend
// numbers, images placed by their top-left corner within per-layer budgets, glow passes, and the
// start of a pass.
#pragma once
#include <string>

constexpr int BlendSolid = 0;
constexpr int BlendAlpha = 1;
constexpr int BlendShade = 2;
constexpr int BlendLight = 3;

constexpr int AlignStart = 0;
constexpr int AlignCentre = 1;
constexpr int AlignEnd = 2;

void Text(int x, int y, const std::string& txt, int alignX = AlignStart, int alignY = AlignStart);
void SetSize(float x);  // both axes
void SetSize(float x, float y);
void SetRot(float angle);
void ResetDraw();
void Blend(int blend);
void SetCol(float r, float g, float b);  // alpha unchanged
void SetCol(float r, float g, float b, float alpha);
void drawimg(int image, int x, int y, int frame, int layer);
void GlowImg(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha);
void GlowImage(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha);
void CLS3d(int clear);
// A pass whose images are drawn and presented.
bool DrawnFrame();
