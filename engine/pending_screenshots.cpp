// Stands in until screenshots exist.
#include "engine/screenshots.h"

void SaveScreenshot() {}
std::string SFW(const std::string& text) { return text; }
