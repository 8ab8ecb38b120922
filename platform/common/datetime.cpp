/*
 * Formats a time_t in local time, converted with localtime_r, either as a zero-padded day, month
 * abbreviation and four-digit year, or as a 24-hour time.
 */
#include "platform/common/datetime.h"

#include <cstdio>

namespace plat::common {

namespace {
std::tm Local(std::time_t when) {
  std::tm parts{};
  localtime_r(&when, &parts);
  return parts;
}
}  // namespace

std::string FormatDate(std::time_t when) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm t = Local(when);
  char text[32];
  // The month table is indexed modulo 12, and tm_year counts from 1900.
  std::snprintf(text, sizeof text, "%02d %s %04d", t.tm_mday, kMonths[t.tm_mon % 12], t.tm_year + 1900);
  return text;
}

std::string FormatTime(std::time_t when) {
  const std::tm t = Local(when);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace plat::common
