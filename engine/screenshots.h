// F11: the frame drawn so far saved as a PNG in "Files/".
#pragma once
#include <string>

void SaveScreenshot();
// The text without the characters that are unsafe in file names.
std::string SFW(const std::string& text);
