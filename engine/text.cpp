/*
 * Implements the 1-based text helpers and the lenient number parsers. ScanNumber finds where a
 * number's digits begin and its sign and base; DigitAt then reads digits one at a time until one
 * is not valid in that base, and ParseLong saturates where ParseInt wraps at 32 bits.
 */
#include "engine/text.h"

#include <climits>
#include <cstdint>

std::string Trim(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && (unsigned char)text[begin] <= 32) ++begin;
  while (end > begin && (unsigned char)text[end - 1] <= 32) --end;
  return text.substr(begin, end - begin);
}

std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::string LeftPart(const std::string& text, int count) {
  if (count <= 0) return {};
  return text.substr(0, std::size_t(count));
}

std::string RightPart(const std::string& text, int count) {
  if (count <= 0) return {};
  if (std::size_t(count) >= text.size()) return text;
  return text.substr(text.size() - std::size_t(count));
}

std::string Mid(const std::string& text, int pos, int count) {
  // A start before 1 eats into the count: Mid("abc", 0, 2) gives count 1 from position 1, "a";
  // Mid("abc", -1, 2) gives count 0 and an empty result.
  if (pos < 1) {
    if (count >= 0) count += pos - 1;
    pos = 1;
    if (count == 0) return {};
  }
  if (std::size_t(pos) > text.size()) return {};
  if (count < 0) return text.substr(std::size_t(pos - 1));
  return text.substr(std::size_t(pos - 1), std::size_t(count));
}

int Instr(const std::string& text, const std::string& what, int start) {
  if (start < 1) start = 1;
  // Start may be one past the end: an empty what is then found there, Instr("abc", "", 4) giving
  // 4.
  if (std::size_t(start) > text.size() + 1) return 0;
  const std::size_t found = text.find(what, std::size_t(start - 1));
  return found == std::string::npos ? 0 : int(found) + 1;
}

namespace {

// The number at the start of a text: leading blanks, one optional sign, then "$" for hexadecimal
// or "%" for binary digits, then the digits up to the first other character.
struct NumberText {
  bool negative = false;
  int base = 10;
  std::size_t digits = 0;  // index of the first digit
};

NumberText ScanNumber(const std::string& text) {
  NumberText n;
  std::size_t i = 0;
  while (i < text.size() && (unsigned char)text[i] <= 32) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') n.base = 16, ++i;
  else if (i < text.size() && text[i] == '%') n.base = 2, ++i;
  n.digits = i;
  return n;
}

// The digit's value, or -1 where the digits end.
int DigitAt(const std::string& text, std::size_t i, int base) {
  if (i >= text.size()) return -1;
  const char c = text[i];
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  // Letters are digits only in base 16, and comparing with the base ends binary at "2": "%102"
  // reads 2.
  return digit < base ? digit : -1;
}

}  // namespace

long long ParseLong(const std::string& text) {
  const NumberText n = ScanNumber(text);
  unsigned long long value = 0;
  bool saturated = false;
  for (std::size_t i = n.digits;; ++i) {
    const int digit = DigitAt(text, i, n.base);
    if (digit < 0) break;
    // Once a further digit would overflow, the flag stays set and the remaining digits are read
    // but not added.
    if (value > (ULLONG_MAX - unsigned(digit)) / unsigned(n.base)) saturated = true;
    if (!saturated) value = value * unsigned(n.base) + unsigned(digit);
  }
  if (saturated || value > (unsigned long long)LLONG_MAX) return n.negative ? LLONG_MIN : LLONG_MAX;
  return n.negative ? -(long long)value : (long long)value;
}

int ParseInt(const std::string& text) {
  // A number longer than 32 bits keeps its low 32 bits, as a 32-bit parse does.
  const NumberText n = ScanNumber(text);
  std::uint32_t value = 0;
  for (std::size_t i = n.digits;; ++i) {
    const int digit = DigitAt(text, i, n.base);
    if (digit < 0) break;
    value = value * std::uint32_t(n.base) + std::uint32_t(digit);
  }
  // Negation wraps too: "-5" gives 0u - 5, which becomes -5 as a 32-bit int, and "4294967296"
  // gives 0.
  return std::int32_t(n.negative ? 0u - value : value);
}

int AbsInt(int value) { return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value); }

std::string Str(long long value) { return std::to_string(value); }
