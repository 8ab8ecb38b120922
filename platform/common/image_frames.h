// The frames of an image file, the same for both back-ends: the whole picture, or the cells of an
// animation strip taken row by row.
#pragma once
#include <string>
#include <vector>

#include "platform/common/decode.h"

namespace plat::common {

// Empty when the file is no readable picture or has no pixels.
std::vector<Picture> LoadImageFrames(const std::string& file, bool masked);
// Empty when the sizes make no sense or the sheet holds fewer cells than asked for.
std::vector<Picture> LoadStripFrames(const std::string& file, int cellWidth, int cellHeight, int firstCell,
                                     int cellCount, bool masked);
// Transparent black.
Picture BlankPicture(int width, int height);

}  // namespace plat::common
