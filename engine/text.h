// Text services the engine's routines share: positions count from 1, trimming removes every
// character of code 32 or less at both ends, numbers parse leniently.
#pragma once
#include <string>

std::string Trim(const std::string& text);
// Upper-cases the letters a..z only.
std::string Upper(const std::string& text);
std::string LeftPart(const std::string& text, int count);
std::string RightPart(const std::string& text, int count);
// From position pos (1-based), count characters; a negative count takes the rest.
std::string Mid(const std::string& text, int pos, int count = -1);
// Position (1-based) of what at or after start, 0 when it is not there.
int Instr(const std::string& text, const std::string& what, int start = 1);
// Leading blanks, one optional sign, then digits up to the first other character ("$" hex, "%"
// binary); 0 without digits. A number longer than 32 bits wraps to its low 32 bits.
int ParseInt(const std::string& text);
long long ParseLong(const std::string& text);
// Absolute value that cannot overflow.
int AbsInt(int value);
std::string Str(long long value);
