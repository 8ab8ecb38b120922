// Encodes a sound as Ogg Vorbis through libvorbisenc.
#pragma once

#include <string>

#include "sound.h"

bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality);
