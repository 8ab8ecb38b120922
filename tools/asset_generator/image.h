// An RGBA picture in memory, the canvas every sheet is drawn on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba rgb(int r, int g, int b, int a = 255) {
  return Rgba{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
              static_cast<uint8_t>(a)};
}

constexpr Rgba kClear{0, 0, 0, 0};

class Image {
 public:
  Image() = default;
  Image(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}

  int width() const { return w_; }
  int height() const { return h_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : kClear; }
  void set(int x, int y, Rgba c) {
    if (inside(x, y)) px_[idx(x, y)] = c;
  }
  // Paints c over the pixel by its alpha.
  void blend(int x, int y, Rgba c);
  bool opaque(int x, int y) const { return get(x, y).a > 0; }

  // Copies src with its top-left at (x, y), keeping transparent source pixels out.
  void paste(const Image& src, int x, int y);
  // The w x h part at (x, y) as a new picture.
  Image crop(int x, int y, int w, int h) const;

  const std::vector<Rgba>& pixels() const { return px_; }

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

// Lays out cells of equal size row by row into one sheet of cols columns.
class Sheet {
 public:
  Sheet(int cols, int rows, int cell_w, int cell_h)
      : cols_(cols), cw_(cell_w), ch_(cell_h), img_(cols * cell_w, rows * cell_h) {}
  void put(int frame, const Image& cell) { img_.paste(cell, (frame % cols_) * cw_, (frame / cols_) * ch_); }
  const Image& image() const { return img_; }

 private:
  int cols_, cw_, ch_;
  Image img_;
};
