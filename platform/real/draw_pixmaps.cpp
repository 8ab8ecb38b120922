// Pixel maps grabbed from the framebuffer, in real pixels, saved through the common PNG writer.
#include <memory>
#include <vector>

#include "platform/common/decode.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/real/window.h"
#include "platform/real/renderer.h"

namespace plat {

namespace {

// Slot 0 is null from the start, so the first pixmap gets handle 1 and 0 means none.
std::vector<std::unique_ptr<common::Picture>> pixmaps(1);  // handle 0 is none

common::Picture* Find(int handle) {
  if (handle <= 0 || handle >= int(pixmaps.size())) return nullptr;
  return pixmaps[std::size_t(handle)].get();
}

}  // namespace

int GrabPixmap(int x, int y, int width, int height) {
  // A pending immediate present is completed before the framebuffer is read, as for any grab.
  real::CompletePresent();
  if (width <= 0 || height <= 0 || !DisplayOpen()) return 0;
  auto picture = std::make_unique<common::Picture>();
  picture->width = width;
  picture->height = height;
  picture->hadAlpha = true;
  picture->rgba.assign(std::size_t(width) * height * 4, 0);
  // The buffer starts opaque black, with 255 in every fourth byte, before the read fills it.
  for (std::size_t i = 3; i < picture->rgba.size(); i += 4) picture->rgba[i] = 255;
  real::ReadTarget(x, y, width, height, picture->rgba.data());
  pixmaps.push_back(std::move(picture));
  return int(pixmaps.size()) - 1;
}

int PixmapWidth(int pixmap) {
  common::Picture* p = Find(pixmap);
  return p ? p->width : 0;
}

int PixmapHeight(int pixmap) {
  common::Picture* p = Find(pixmap);
  return p ? p->height : 0;
}

bool SavePixmapPNG(int pixmap, const std::string& file, int compression) {
  common::Picture* p = Find(pixmap);
  return p && common::SavePng(file, *p, compression);
}

void FreePixmap(int pixmap) {
  // The slot stays, empty, so later handles keep their numbers.
  if (Find(pixmap)) pixmaps[std::size_t(pixmap)].reset();
}

}  // namespace plat
