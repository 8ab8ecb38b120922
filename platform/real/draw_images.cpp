/*
 * Keeps images in a handle table, each holding its decoded frames and, once drawn, one texture
 * with every frame. Loading and creating pass through NewImage, which applies the auto mid-handle
 * setting before adding the image. DrawImage rebuilds the texture whenever the image is stale
 * (new, or grabbed into), then queues one quad through the batch. Frames stay in memory so
 * ImagesCollide tests pixels without the GPU.
 */
#include "platform/real/draw_images.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/common/collide.h"
#include "platform/common/image_frames.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/real/draw_state.h"
#include "platform/real/renderer.h"
#include "platform/real/window.h"

namespace plat::real {

namespace {

// Slot 0 starts null, so the first image gets handle 1.
std::vector<std::unique_ptr<Image>> images(1);  // handle 0 is none
bool autoMidHandle = false;

// Frames side by side in rows, each with a one-pixel border copied from its edge, so that filtered
// drawing of one frame never picks up its neighbour.
void BuildTexture(Image& image) {
  int cellW = image.width + 2, cellH = image.height + 2;
  int count = int(image.frames.size());
  // As many cells as fit in 8192 pixels, at least one: 300 frames of 32 by 32 make 34-pixel cells,
  // 240 columns, (300 + 239) / 240 = 2 rows, an 8160 by 68 texture.
  int columns = std::max(1, std::min(count, 8192 / std::max(cellW, 1)));
  int rows = (count + columns - 1) / columns;
  int texW = columns * cellW, texH = rows * cellH;
  std::vector<std::uint8_t> pixels(std::size_t(texW) * texH * 4, 0);
  image.uv.clear();
  for (int f = 0; f < count; ++f) {
    const common::Picture& frame = image.frames[f];
    int ox = (f % columns) * cellW, oy = (f / columns) * cellH;
    // Running from -1 to height and clamping the source repeats each edge pixel into the border.
    for (int y = -1; y <= image.height; ++y) {
      int sy = std::clamp(y, 0, image.height - 1);
      for (int x = -1; x <= image.width; ++x) {
        int sx = std::clamp(x, 0, image.width - 1);
        const std::uint8_t* src = &frame.rgba[(std::size_t(sy) * frame.width + sx) * 4];
        std::uint8_t* dst = &pixels[(std::size_t(oy + 1 + y) * texW + ox + 1 + x) * 4];
        std::memcpy(dst, src, 4);
      }
    }
    image.uv.push_back({float(ox + 1) / texW, float(oy + 1) / texH,
                        float(ox + 1 + image.width) / texW, float(oy + 1 + image.height) / texH});
  }
  // When the size is unchanged, as after a grab, the old texture is refilled instead of replaced.
  if (image.texture && image.textureWidth == texW && image.textureHeight == texH) {
    UpdateTexture(image.texture, texW, texH, pixels.data());
  } else {
    DeleteTexture(image.texture);
    image.texture = CreateTexture(texW, texH, pixels.data(), image.filtered, false);
  }
  image.textureWidth = texW;
  image.textureHeight = texH;
  // stale stays set when texture creation failed, so the next draw tries again.
  image.stale = image.texture == 0;
}

int NewImage(std::vector<common::Picture> frames, int width, int height, int flags) {
  Image image;
  image.width = width;
  image.height = height;
  image.frames = std::move(frames);
  image.filtered = (flags & kImageFiltered) != 0;
  // A 32 by 20 image gets its handle at (16, 10), the centre of a frame.
  if (autoMidHandle) {
    image.handleX = width * 0.5f;
    image.handleY = height * 0.5f;
  }
  return AddImage(std::move(image));
}

}  // namespace

Image* FindImage(int handle) {
  if (handle <= 0 || handle >= int(images.size())) return nullptr;
  return images[handle].get();
}

int AddImage(Image image) {
  images.push_back(std::make_unique<Image>(std::move(image)));
  return int(images.size()) - 1;
}

}  // namespace plat::real

namespace plat {

using namespace real;

void AutoMidHandle(bool on) { autoMidHandle = on; }

int LoadImage(const std::string& file, int flags) {
  auto frames = common::LoadImageFrames(file, (flags & kImageMasked) != 0);
  if (frames.empty()) return 0;
  // Every frame takes the first frame's size.
  const int w = frames[0].width, h = frames[0].height;
  return NewImage(std::move(frames), w, h, flags);
}

int LoadAnimImage(const std::string& file, int cellWidth, int cellHeight, int firstCell, int cellCount,
                  int flags) {
  auto frames =
      common::LoadStripFrames(file, cellWidth, cellHeight, firstCell, cellCount, (flags & kImageMasked) != 0);
  if (frames.empty()) return 0;
  return NewImage(std::move(frames), cellWidth, cellHeight, flags);
}

int CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return 0;
  // Every frame starts as a copy of the same blank picture.
  std::vector<common::Picture> blank(std::size_t(frames), common::BlankPicture(width, height));
  return NewImage(std::move(blank), width, height, flags);
}

void GrabImage(int handle, int x, int y) {
  Image* image = FindImage(handle);
  if (!image || !DisplayOpen()) return;
  // Only frame 0 is filled: a frame-sized block of real pixels, starting at the design point
  // converted to pixels; stale makes the next draw upload it.
  common::Picture& frame = image->frames[0];
  ReadTarget(int(DesignToPixelX(float(x))), int(DesignToPixelY(float(y))), frame.width,
             frame.height, frame.rgba.data());
  image->stale = true;
}

void FreeImage(int handle) {
  Image* image = FindImage(handle);
  if (!image) return;
  DeleteTexture(image->texture);
  // The slot stays, empty, so FindImage returns nullptr for this handle and others keep their
  // numbers.
  images[handle].reset();
}

int ImageWidth(int handle) {
  Image* image = FindImage(handle);
  return image ? image->width : 0;
}

int ImageHeight(int handle) {
  Image* image = FindImage(handle);
  return image ? image->height : 0;
}

int ImageFrames(int handle) {
  Image* image = FindImage(handle);
  return image ? int(image->frames.size()) : 0;
}

void SetImageHandle(int handle, float x, float y) {
  if (Image* image = FindImage(handle)) {
    image->handleX = x;
    image->handleY = y;
  }
}

void DrawImage(int handle, float x, float y, int frame) {
  Image* image = FindImage(handle);
  if (!image || frame < 0 || frame >= int(image->frames.size()) || !RendererReady()) return;
  if (image->stale) BuildTexture(*image);
  if (!image->texture) return;
  const FrameUv& uv = image->uv[std::size_t(frame)];
  UseBatch(image->texture, drawState.blend);
  // Corners are offset by the handle, so the handle point lands on (x, y).
  PushQuad(x, y,
           {-image->handleX, -image->handleY, image->width - image->handleX, image->height - image->handleY,
            uv.u0, uv.v0, uv.u1, uv.v1},
           drawState);
}

bool ImagesCollide(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1,
                   int image2, float x2, float y2, int frame2, float rot2, float sx2, float sy2) {
  Image* a = FindImage(image1);
  Image* b = FindImage(image2);
  // An unknown image or an out-of-range frame never collides.
  if (!a || !b || frame1 < 0 || frame2 < 0 || frame1 >= int(a->frames.size()) ||
      frame2 >= int(b->frames.size()))
    return false;
  return common::FramesCollide(
      {&a->frames[std::size_t(frame1)], a->handleX, a->handleY, x1, y1, rot1, sx1, sy1},
      {&b->frames[std::size_t(frame2)], b->handleX, b->handleY, x2, y2, rot2, sx2, sy2});
}

}  // namespace plat
