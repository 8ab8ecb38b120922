// Images of the real back-end: the decoded frames (kept for the collision test) and one texture
// holding all frames, made when the image is first drawn.
#pragma once
#include <vector>

#include "platform/common/decode.h"

namespace plat::real {

struct FrameUv {
  float u0, v0, u1, v1;
};

struct Image {
  int width = 0, height = 0;  // of one frame
  std::vector<common::Picture> frames;
  float handleX = 0, handleY = 0;
  bool filtered = false;
  unsigned texture = 0;
  bool stale = true;  // texture missing or older than the frames
  int textureWidth = 0, textureHeight = 0;
  std::vector<FrameUv> uv;
};

// nullptr for a handle that names no image.
Image* FindImage(int handle);
int AddImage(Image image);

}  // namespace plat::real
