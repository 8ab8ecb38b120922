// Small asset files for loader tests: silent WAV sounds, blank PNG pictures, and a Files/ tree with
// what the shared-asset loader reads.
#pragma once
#include <filesystem>

// A silent mono 8 kHz sound lasting ms milliseconds.
void WriteSilentWav(const std::filesystem::path& file, int ms);
// An opaque grey picture.
void WriteBlankPng(const std::filesystem::path& file, int width, int height);
// root/Files/Common with the three faces, the icon sheet, both logos and the jingle, and
// root/Files/234 with the badge sheet and sound effects 001.wav to 009.wav.
void MakeSharedAssetTree(const std::filesystem::path& root);
