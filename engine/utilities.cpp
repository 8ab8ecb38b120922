/*
 * Small routines shared across the engine. SplitText finds a field by walking separator positions
 * with Instr and cutting with Mid; IniLeft and IniRight use it on "=" to split a settings line
 * into an upper-cased name and a value. XorEncrypt and XorDecrypt run one step in opposite orders,
 * and VorKrunch and VorUnKrunch are a run-length pair.
 */
#include "engine/utilities.h"

#include <cmath>
#include <cstdint>

#include "engine/frame.h"
#include "engine/text.h"
#include "platform/system.h"

std::string SplitText(const std::string& text, const std::string& separator, int n, int blank) {
  const std::string t = Trim(text);
  int start = 1, boundary = 0;
  bool missing = false;
  for (int i = 0; i < n - 1; ++i) {
    const int at = Instr(t, separator, start);
    // The next field starts one character after the separator's position; when none is left f
    // falls back to 1, which is not past the boundary, so the field is marked missing.
    const int f = at ? at + 1 : 1;
    if (f <= boundary) missing = true;
    else boundary = f;
    if (blank == 1) {
      const int space = Instr(t, " ", start);
      if (space && space + 1 < boundary) boundary = space + 1;
    }
    start = boundary;
  }
  // Without a further separator the length goes negative and Mid takes the rest: for "a=b", field
  // 2 starts at 3 and length 0 - 3 gives "b".
  int length = Instr(t, separator, start) - start;
  if (blank == 1) {
    const int space = Instr(t, " ", start);
    if (space && space - start < length) length = space - start;
  }
  if (missing) return "-+-";
  return Mid(t, start, length);
}

int Limit(int value, int low, int high) {
  // With low above high, low wins: Limit(5, 10, 0) returns 10.
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

double SinDeg(double degrees) { return std::sin(degrees * 3.14159265358979323846 / 180.0); }

float LimitF(float value, float low, float high) {
  if (std::isnan(value)) return low;
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

// Strict comparisons leave the edges out: with x 10 and w 20 only 11..29 count.
int Mousein(int x, int y, int w, int h) { return mx > x && my > y && mx < x + w && my < y + h ? 1 : 0; }
int MouseWasin(int x, int y, int w, int h) { return wx > x && wy > y && wx < x + w && wy < y + h ? 1 : 0; }

int MMillisecs() { return plat::Millisecs(); }

int GetFlag(int value, int n) {
  if (n < 1 || n > 32) return 0;
  return (std::uint32_t(value) >> (n - 1)) & 1u;
}

int SetFlag(int value, int n, int v) {
  const std::uint32_t bit = n >= 1 && n <= 32 ? 1u << (n - 1) : 0u;
  // The mask keeps only the lowest 30 bits: SetFlag(0x40000001, 1, 0) gives 0.
  const std::uint32_t mask = ((1u << 30) - 1u) - bit;
  return int((std::uint32_t(value) & mask) + std::uint32_t(v) * bit);
}

// A line without "=" gives its whole trimmed text to both, upper-cased on the left.
std::string IniLeft(const std::string& line) { return Upper(Trim(SplitText(line, "=", 1))); }
std::string IniRight(const std::string& line) { return Trim(SplitText(line, "=", 2)); }

int Hex2Int(const std::string& text) {
  std::uint32_t value = 0;
  for (unsigned char c : text) {
    std::uint32_t digit = 0;
    // Only capital A-F are read as letters; any other character counts as 0 but still shifts, so
    // "1g" gives 16.
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10u;
    else if (c >= '0' && c <= '9') digit = c - '0';
    value = value * 16u + digit;
  }
  return int(value);
}

namespace {

// One scramble step at position n (1-based); undone by the same step in reverse order.
void XorStep(std::string& t, int n) {
  const int L = int(t.size());
  auto code = [&](int pos) { return int((unsigned char)t[std::size_t(pos - 1)]); };
  const int a = code(n);
  int k = code(((n + 1) % L) + 1);
  if (((n + k) % L) + 1 == n) ++k;
  const int b = code(((n + k) % L) + 1);
  t[std::size_t(n - 1)] = char(a ^ b);
}

}  // namespace

std::string XorEncrypt(const std::string& text) {
  std::string t = text;
  for (int n = 1; n <= int(t.size()); ++n) XorStep(t, n);
  return t;
}

std::string XorDecrypt(const std::string& text) {
  std::string t = text;
  for (int n = int(t.size()); n >= 1; --n) XorStep(t, n);
  return t;
}

std::string VorKrunch(const std::string& text) {
  std::string out;
  int pairs = 0;
  auto emit = [&](int count, char c) {
    if (pairs > 0 && pairs % 10 == 0) out.push_back(' ');
    // Runs of 1..26 become A..Z and 27..52 become a..z, so "aaab" gives "CaAb"; a blank goes in
    // before every pair after a tenth.
    out.push_back(char(count <= 26 ? 64 + count : 70 + count));
    out.push_back(c);
    ++pairs;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    int run = 0;
    while (i < text.size() && text[i] == c && run < 52) ++run, ++i;
    emit(run, c);
  }
  return out;
}

std::string VorUnKrunch(const std::string& text) {
  std::string out;
  const int length = int(text.size());
  int pos = 1;
  while (pos < length) {
    const int c = (unsigned char)text[std::size_t(pos - 1)];
    // Characters outside A..z, such as the blanks VorKrunch inserts, are skipped; a count letter
    // in the last position is dropped.
    if (c >= 65 && c <= 122) {
      const int count = c <= 90 ? c - 64 : c - 70;
      out.append(std::size_t(count), text[std::size_t(pos)]);
      pos += 2;
    } else {
      pos += 1;
    }
  }
  return out;
}
