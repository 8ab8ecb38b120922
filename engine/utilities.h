// Small shared routines: the field splitter, clamps, rectangle tests, the clock, bit flags, and the
// settings-line, hexadecimal, scramble and run-length text services.
#pragma once
#include <string>

// Field n (from 1) of the trimmed text; empty fields count; from the third field on, a field that
// is not there reads "-+-". With blank 1 a blank also ends a field where a separator follows.
std::string SplitText(const std::string& text, const std::string& separator, int n, int blank = 0);
int Limit(int value, int low, int high);
float LimitF(float value, float low, float high);
// Sine of an angle in degrees.
double SinDeg(double degrees);
// Strictly inside the rectangle, by this pass's (Mousein) or the previous pass's (MouseWasin) mouse.
int Mousein(int x, int y, int w, int h);
int MouseWasin(int x, int y, int w, int h);
int MMillisecs();
// Bits count from 1, the lowest.
int GetFlag(int value, int n);
int SetFlag(int value, int n, int v);
std::string IniLeft(const std::string& line);
std::string IniRight(const std::string& line);
int Hex2Int(const std::string& text);
std::string XorEncrypt(const std::string& text);
std::string XorDecrypt(const std::string& text);
std::string VorKrunch(const std::string& text);
std::string VorUnKrunch(const std::string& text);
