// Time stamps: 64-bit seconds in a calendar of 12 months of 31 days, their date and time texts,
// and the engine's small calendar services.
#pragma once
#include <string>

// The stamp of the date text ("%d %b %Y", today's when empty) at the clock's time of day.
long long Timestamp(const std::string& date = "");
std::string StampTime(long long stamp);  // HH:MM:SS
std::string StampDate(long long stamp);  // DD-MM-YYYY
// Hours, minutes and seconds of a duration, each shown when its flag is 1.
std::string MillstoTime(int milliseconds, int seconds, int minutes, int hours);
// Weekday of a DD-MM-YYYY date: 0 Sunday .. 6 Saturday.
int CalenderDay(const std::string& date);
// Days in the month of a DD-MM-YYYY date.
int CalenderDays(const std::string& date);
// "Jan" .. "Dec", or with long 1 "January" .. "December"; empty outside 1..12.
std::string MonthName(int month, int long_);
