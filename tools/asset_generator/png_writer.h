// Saves a picture as an RGBA PNG file.
#pragma once

#include <string>

#include "image.h"

bool WritePng(const std::string& path, const Image& img);
