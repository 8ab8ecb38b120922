/*
 * Converts between date texts and 64-bit stamps counted in a calendar where every year has 12
 * months of 31 days, so stamps sort by date and time without being true elapsed seconds. Timestamp
 * reads a fixed-width date text at 1-based positions and adds the clock's time of day. StampDate
 * and StampTime turn a stamp back into text using the same constants. The remaining functions give
 * the weekday, the month length and the month name of real DD-MM-YYYY dates.
 */
#include "results/time_stamps.h"

#include "engine/text.h"
#include "platform/system.h"

namespace {

constexpr long long kYear = 32140800;  // 12 * 31 days
constexpr long long kMonth = 2678400;  // 31 days
constexpr long long kDay = 86400;

const char* const kShortMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Reads count characters from 1-based position pos as an integer and drops any sign, so a stray
// minus cannot give a negative field.
long long Field(const std::string& text, int pos, int count) { return AbsInt(ParseInt(Mid(text, pos, count))); }

std::string Two(long long n) { return RightPart("00" + Str(n), 2); }

}  // namespace

long long Timestamp(const std::string& date) {
  // Upper makes the month match case-insensitive; the text is read as the day at 1, the
  // three-letter month at 4 and the year at 8.
  const std::string text = Upper(date.empty() ? plat::CurrentDate() : date);
  const long long year = Field(text, 8, 4);
  const std::string monthText = Mid(text, 4, 3);
  long long month = 0;
  // A month text that matches none of the names leaves month 0.
  for (int m = 0; m < 12; ++m)
    if (monthText == kShortMonths[m]) month = m + 1;
  const long long day = Field(text, 1, 2);
  // The time of day always comes from the clock, even when a date is given, and is read as
  // HH:MM:SS.
  const std::string time = plat::CurrentTime();
  const long long hours = Field(time, 1, 2), minutes = Field(time, 4, 2), seconds = Field(time, 7, 2);
  return year * kYear + month * kMonth + day * kDay + hours * 3600 + minutes * 60 + seconds;
}

std::string StampTime(long long stamp) {
  // Hours wrap at 24 because the time of day was added below kDay.
  return Two(stamp / 3600 % 24) + ":" + Two(stamp / 60 % 60) + ":" + Two(stamp % 60);
}

std::string StampDate(long long stamp) {
  const long long days = stamp / kDay;
  // Inverts Timestamp: 1 Jan of year 1 at midnight is 32140800 + 2678400 + 86400 = 34905600,
  // giving days 404, months 403 / 31 = 13, day 403 % 31 + 1 = 1, month 12 % 12 + 1 = 1 and year 12
  // / 12 = 1.
  const long long months = (days - 1) / 31;
  const long long day = (days - 1) % 31 + 1;
  const long long month = (months - 1) % 12 + 1;
  const long long year = (months - 1) / 12;
  return Two(day) + "-" + Two(month) + "-" + RightPart("0000" + Str(year), 4);
}

std::string MillstoTime(int milliseconds, int seconds, int minutes, int hours) {
  // Only whole seconds count. A colon is placed only between two neighbouring fields that are both
  // shown, so hours with seconds but no minutes gives four digits with no colon.
  const int t = milliseconds / 1000;
  std::string text;
  if (hours == 1) text += Two(t / 3600 % 24);
  if (hours == 1 && minutes == 1) text += ":";
  if (minutes == 1) text += Two(t / 60 % 60);
  if (minutes == 1 && seconds == 1) text += ":";
  if (seconds == 1) text += Two(t % 60);
  return text;
}

int CalenderDay(const std::string& date) {
  const int day = ParseInt(Mid(date, 1, 2));
  int month = ParseInt(Mid(date, 4, 2));
  int year = ParseInt(Mid(date, 7, 4));
  // Counted from March, so the leap day ends the year.
  month -= 2;
  if (month < 1) {
    month += 12;
    year -= 1;
  }
  // Zeller's congruence giving 0 for Sunday. For 01-01-2000 the month becomes 11 of 1999, so 1 +
  // 28 + 99 + 24 + 4 - 38 = 118, and 118 % 7 = 6, a Saturday.
  const int y = year % 100, c = year / 100;
  int w = (day + (13 * month - 1) / 5 + y + y / 4 + c / 4 - 2 * c) % 7;
  // C++ % keeps the sign of the dividend, so the -2 * c term can leave w negative.
  if (w < 0) w += 7;
  return w;
}

int CalenderDays(const std::string& date) {
  const int month = ParseInt(Mid(date, 4, 2));
  const int year = ParseInt(Mid(date, 7, 4));
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  // Every year divisible by 4 gets 29 days in February, century years included.
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return 31;
}

std::string MonthName(int month, int long_) {
  static const char* const shortNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const longNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return "";
  if (long_ == 0) return shortNames[month - 1];
  if (long_ == 1) return longNames[month - 1];
  // Any value of long_ other than 0 or 1 gives empty text.
  return "";
}
