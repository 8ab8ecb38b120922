/*
 * Implements the drawing API for the headless back-end: nothing is rasterised, and each draw is
 * stored as a DrawCall in the shared machine M(). The setters store colour, alpha, blend,
 * rotation, scale and font in M(). StateCall copies that state into every call when it is
 * recorded, so a state change affects only calls recorded after it. Images, fonts and pixmaps sit
 * in maps keyed by handles from NewHandle, and any lookup of an unknown handle yields 0, false or
 * nothing. Image draws can also move the virtual clock on by a configured cost.
 */
#include <algorithm>
#include <cmath>

#include "platform/common/collide.h"
#include "platform/common/image_frames.h"
#include "platform/draw.h"
#include "platform/headless/state.h"

namespace plat {

using headless::M;

// Each channel is clamped on its own, e.g. SetColor(300, -5, 128) stores 255, 0, 128.
void SetColor(int r, int g, int b) {
  M().r = std::clamp(r, 0, 255);
  M().g = std::clamp(g, 0, 255);
  M().b = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
  r = M().r;
  g = M().g;
  b = M().b;
}
// std::clamp would let NaN through unchanged, so NaN becomes 0 (fully transparent) first; other
// values clamp to 0..1.
void SetAlpha(float alpha) { M().alpha = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }
float GetAlpha() { return M().alpha; }
void SetBlend(BlendMode mode) { M().blend = mode; }
BlendMode GetBlend() { return M().blend; }
void SetRotation(float degrees) { M().rotation = degrees; }
float GetRotation() { return M().rotation; }
void SetScale(float sx, float sy) {
  M().sx = sx;
  M().sy = sy;
}
void GetScale(float& sx, float& sy) {
  sx = M().sx;
  sy = M().sy;
}
// The headless back-end keeps no clear colour, so the arguments are dropped.
void SetClsColor(int, int, int) {}

// Only a call carrying the current drawing state is recorded; nothing is cleared.
void Cls() { headless::Record(headless::StateCall(headless::CallKind::Cls)); }

void AutoMidHandle(bool on) { M().autoMid = on; }

namespace {

// The auto-mid setting is read once, here, so turning it on or off later leaves stored images
// alone. A 33x20 image gets the handle (16.5, 10).
int StoreImage(std::vector<common::Picture> frames, int width, int height) {
  headless::Image image;
  image.frames = std::move(frames);
  image.width = width;
  image.height = height;
  if (M().autoMid) {
    image.handleX = width / 2.f;
    image.handleY = height / 2.f;
  }
  const int handle = headless::NewHandle();
  M().images[handle] = std::move(image);
  return handle;
}

// The pointer stays valid until that entry is erased, because std::map does not move its elements
// when others are inserted.
const headless::Image* FindImage(int image) {
  auto it = M().images.find(image);
  return it == M().images.end() ? nullptr : &it->second;
}

}  // namespace

// The size is taken from the first frame. An empty result is a failed load and gives 0, which
// never names an image because NewHandle starts at 1.
int LoadImage(const std::string& file, int flags) {
  auto frames = common::LoadImageFrames(file, (flags & kImageMasked) != 0);
  if (frames.empty()) return 0;
  const int w = frames[0].width, h = frames[0].height;
  return StoreImage(std::move(frames), w, h);
}

// The stored size is the requested cell size, not the size of the file.
int LoadAnimImage(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount,
                  int flags) {
  auto frames =
      common::LoadStripFrames(file, cellWidth, cellHeight, firstCell, cellCount, (flags & kImageMasked) != 0);
  if (frames.empty()) return 0;
  return StoreImage(std::move(frames), cellWidth, cellHeight);
}

// Every frame is a copy of one blank picture; a width, height or frame count of zero or less gives
// 0. The last argument is ignored.
int CreateImage(int width, int height, int frames, int) {
  if (width <= 0 || height <= 0 || frames <= 0) return 0;
  return StoreImage(std::vector<common::Picture>(frames, common::BlankPicture(width, height)), width, height);
}

// Nothing is grabbed here, so the image keeps whatever it held before.
void GrabImage(int, int, int) {}

void FreeImage(int image) { M().images.erase(image); }

int ImageWidth(int image) {
  const headless::Image* i = FindImage(image);
  return i ? i->width : 0;
}
int ImageHeight(int image) {
  const headless::Image* i = FindImage(image);
  return i ? i->height : 0;
}
int ImageFrames(int image) {
  const headless::Image* i = FindImage(image);
  return i ? int(i->frames.size()) : 0;
}

void SetImageHandle(int image, float x, float y) {
  auto it = M().images.find(image);
  if (it == M().images.end()) return;
  it->second.handleX = x;
  it->second.handleY = y;
}

// An unknown image or an out-of-range frame records nothing and costs no time. The recorded size
// is the unscaled image size; scale and rotation travel in the state fields.
void DrawImage(int image, float x, float y, int frame) {
  const headless::Image* i = FindImage(image);
  if (!i || frame < 0 || frame >= int(i->frames.size())) return;
  headless::DrawCall call = headless::StateCall(headless::CallKind::Image);
  call.image = image;
  call.frame = frame;
  call.x = x;
  call.y = y;
  call.w = float(i->width);
  call.h = float(i->height);
  headless::Record(call);
  // The simulated cost of drawing, in whole microseconds.
  headless::Machine& m = M();
  // costPerImage is in milliseconds. It is turned into microseconds, and the fractional part is
  // carried over so small costs add up: at 0.0004 ms (0.4 µs) the carry runs 0.4, 0.8, then 1.2,
  // which advances by 1 and keeps 0.2. Advance can run scheduled events, so a draw may fire
  // scripted callbacks.
  if (m.costPerImage > 0) {
    m.costCarry += m.costPerImage * 1000.0;
    const long long whole = (long long)m.costCarry;
    m.costCarry -= double(whole);
    headless::Advance(whole);
  }
}

// An unknown image or an out-of-range frame gives false. Otherwise each frame goes to the shared
// pixel test with its image's handle offset, position, rotation and scale.
bool ImagesCollide(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1, int image2,
                   float x2, float y2, int frame2, float rot2, float sx2, float sy2) {
  const headless::Image* a = FindImage(image1);
  const headless::Image* b = FindImage(image2);
  if (!a || !b || frame1 < 0 || frame2 < 0 || frame1 >= int(a->frames.size()) || frame2 >= int(b->frames.size()))
    return false;
  return common::FramesCollide({&a->frames[frame1], a->handleX, a->handleY, x1, y1, rot1, sx1, sy1},
                               {&b->frames[frame2], b->handleX, b->handleY, x2, y2, rot2, sx2, sy2});
}

void DrawRect(float x, float y, float width, float height) {
  headless::DrawCall call = headless::StateCall(headless::CallKind::Rect);
  call.x = x;
  call.y = y;
  call.w = width;
  call.h = height;
  headless::Record(call);
}

// For lines, w and h hold the second endpoint (x2, y2), not a size.
void DrawLine(float x1, float y1, float x2, float y2) {
  headless::DrawCall call = headless::StateCall(headless::CallKind::Line);
  call.x = x1;
  call.y = y1;
  call.w = x2;
  call.h = y2;
  headless::Record(call);
}

// Gives 0 when rasterising fails. The third argument is ignored.
int LoadImageFont(const std::string& file, int size, int) {
  common::RasterFont font;
  if (!common::RasterizeFont(file, size, font)) return 0;
  const int handle = headless::NewHandle();
  M().fonts[handle] = std::move(font);
  return handle;
}

// Resetting the current font to 0 keeps M().font from naming an erased entry.
void FreeImageFont(int font) {
  M().fonts.erase(font);
  if (M().font == font) M().font = 0;
}

// An unknown handle selects 0, which CurrentFont resolves to the built-in font.
void SetImageFont(int font) { M().font = M().fonts.count(font) ? font : 0; }
int GetImageFont() { return M().font; }

namespace {
// Font 0, or any handle without an entry, falls back to the built-in font.
const common::RasterFont& CurrentFont() {
  auto it = M().fonts.find(M().font);
  return it == M().fonts.end() ? common::BuiltInFont() : it->second;
}
}  // namespace

int TextWidth(const std::string& text) { return common::TextWidth(CurrentFont(), text); }
int TextHeight(const std::string& text) { return common::TextHeight(CurrentFont(), text); }

// The recorded size is measured with the font that is current when the call is recorded.
void DrawText(const std::string& text, float x, float y) {
  headless::DrawCall call = headless::StateCall(headless::CallKind::Text);
  call.x = x;
  call.y = y;
  call.w = float(TextWidth(text));
  call.h = float(TextHeight(text));
  call.text = text;
  headless::Record(call);
}

// The position is ignored. The pixmap is filled with the colour from SetGrabColour at full alpha,
// 4 RGBA bytes per pixel, and the byte count is computed in size_t.
int GrabPixmap(int, int, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  common::Picture p;
  p.width = width;
  p.height = height;
  p.hadAlpha = true;
  p.rgba.resize(std::size_t(width) * height * 4);
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = std::uint8_t(M().grabR);
    p.rgba[i + 1] = std::uint8_t(M().grabG);
    p.rgba[i + 2] = std::uint8_t(M().grabB);
    p.rgba[i + 3] = 255;
  }
  const int handle = headless::NewHandle();
  M().pixmaps[handle] = std::move(p);
  return handle;
}

int PixmapWidth(int pixmap) {
  auto it = M().pixmaps.find(pixmap);
  return it == M().pixmaps.end() ? 0 : it->second.width;
}
int PixmapHeight(int pixmap) {
  auto it = M().pixmaps.find(pixmap);
  return it == M().pixmaps.end() ? 0 : it->second.height;
}

// An unknown handle gives false without calling SavePng.
bool SavePixmapPNG(int pixmap, const std::string& file, int compression) {
  auto it = M().pixmaps.find(pixmap);
  return it != M().pixmaps.end() && common::SavePng(file, it->second, compression);
}

void FreePixmap(int pixmap) { M().pixmaps.erase(pixmap); }

}  // namespace plat
