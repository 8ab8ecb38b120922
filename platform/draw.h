// 2D drawing in design units: drawing state, images and animation strips, image fonts, rectangles,
// lines, text, screen grabs and the pixel-exact collision test. Handles are ints, 0 meaning none.
#pragma once
#include <string>

namespace plat {

enum class BlendMode { Mask, Solid, Alpha, Shade, Light };

// Image flags.
constexpr int kImageMasked = 1;    // pure black becomes transparent in pictures without alpha
constexpr int kImageFiltered = 2;  // smooth when scaled

// Font style flags.
constexpr int kFontSmooth = 4;

// --- drawing state (persists until changed; a newly opened display starts with the default:
// white, alpha 1, mask blend, rotation 0, scale 1, the built-in font) ---
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);  // clamped to 0..1
float GetAlpha();
void SetBlend(BlendMode mode);
BlendMode GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetClsColor(int r, int g, int b);

// Clears the whole display to the clear colour (black unless changed).
void Cls();

// --- images ---
// New images get their handle at their centre while the automatic mid handle is on.
void AutoMidHandle(bool on);
int LoadImage(const std::string& file, int flags);
// Cells taken row by row; fails as a whole when the picture holds fewer cells than asked for.
int LoadAnimImage(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount,
                  int flags);
int CreateImage(int width, int height, int frames, int flags);
// Copies display pixels (in design units) from (x, y) into frame 0 of the image.
void GrabImage(int image, int x, int y);
void FreeImage(int image);
int ImageWidth(int image);   // of one frame, in pixels
int ImageHeight(int image);
int ImageFrames(int image);
void SetImageHandle(int image, float x, float y);
// Draws a frame with its handle at (x, y), in the current state. Image 0 draws nothing.
void DrawImage(int image, float x, float y, int frame);
// Frames placed by their handles, turned and scaled; true when opaque pixels overlap.
bool ImagesCollide(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1,
                   int image2, float x2, float y2, int frame2, float rot2, float sx2, float sy2);

// --- shapes, turned about their top-left corner by the current rotation, scaled ---
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);

// --- fonts and text ---
int LoadImageFont(const std::string& file, int size, int style);
void FreeImageFont(int font);
// 0 selects the built-in font.
void SetImageFont(int font);
int GetImageFont();
// Unscaled integer metrics of the current font.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
// Top-left corner at (x, y); each byte is the Latin-1 character of that code.
void DrawText(const std::string& text, float x, float y);

// --- pixel maps: 8-bit RGBA, rows top to bottom ---
// Grabs display pixels (real pixels, not design units) of what has been drawn so far.
int GrabPixmap(int x, int y, int width, int height);
int PixmapWidth(int pixmap);
int PixmapHeight(int pixmap);
bool SavePixmapPNG(int pixmap, const std::string& file, int compression);
void FreePixmap(int pixmap);

}  // namespace plat
