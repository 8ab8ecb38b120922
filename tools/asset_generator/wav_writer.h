// Saves a sound as a 16-bit PCM RIFF WAV file.
#pragma once

#include <string>

#include "sound.h"

bool WriteWav(const std::string& path, const Sound& sound);
