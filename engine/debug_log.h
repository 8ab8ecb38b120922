// The debug log "Debug.txt": one line per call, CR LF ended, no prefix of its own.
#pragma once
#include <string>

inline int DebugFile = 0;  // open log stream, 0 = none (lines are then dropped)

void Debug(const std::string& txt);
