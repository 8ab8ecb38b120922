// On-screen comment lines.
#pragma once
#include <string>

void AddComment(const std::string& text, int kind);
