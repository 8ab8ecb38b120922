#include "engine/text.h"

#include <climits>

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
  if (std::size_t(start) > text.size() + 1) return 0;
  const std::size_t found = text.find(what, std::size_t(start - 1));
  return found == std::string::npos ? 0 : int(found) + 1;
}

long long ParseLong(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (unsigned char)text[i] <= 32) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') base = 16, ++i;
  else if (i < text.size() && text[i] == '%') base = 2, ++i;
  unsigned long long value = 0;
  bool saturated = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    if (digit >= base) break;
    if (value > (ULLONG_MAX - unsigned(digit)) / unsigned(base)) saturated = true;
    if (!saturated) value = value * unsigned(base) + unsigned(digit);
  }
  if (saturated || value > (unsigned long long)LLONG_MAX) return negative ? LLONG_MIN : LLONG_MAX;
  return negative ? -(long long)value : (long long)value;
}

int ParseInt(const std::string& text) {
  const long long value = ParseLong(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

int AbsInt(int value) { return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value); }

std::string Str(long long value) { return std::to_string(value); }
