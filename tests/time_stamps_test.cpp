/*
 * Checks time stamps and their date and time texts against clock settings on the headless machine.
 * It also checks the calendar helpers: elapsed-time text, weekdays, month lengths and month names.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/headless.h"
#include "results/time_stamps.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace hl = plat::headless;

using TimeStamps = EngineFixture;

TEST_F(TimeStamps, StampsAndTheirTexts) {
  const struct {
    const char *date, *time, *given;
    long long stamp;  // -1: not checked
    const char *printedDate, *printedTime;
  } cases[] = {
      {"05 Mar 2010", "12:00:00", "", 64611518400LL, "05-03-2010", "12:00:00"},
      {"31 Dec 2009", "23:59:59", "", -1, "31-12-2009", "23:59:59"},
      {"01 Jan 2010", "00:00:07", "", -1, "01-01-2010", "00:00:07"},
      {"01 Jan 2000", "10:20:30", "05 mar 2010", -1, "05-03-2010", "10:20:30"},  // the time is the clock's
      {"01 Jan 2000", "00:00:00", "05 Xyz 2010", -1, "05-12-2009", "00:00:00"},  // no month: month 12 before
      {"01 Jan 2000", "", "nonsense", -1, nullptr, nullptr},
  };
  // A stamp of -1 skips the value check, and a null printedDate skips the text checks, as for the
  // unreadable given text.
  for (const auto& c : cases) {
    hl::SetDateTime(c.date, c.time);
    const long long stamp = Timestamp(c.given);
    if (c.stamp >= 0) {
      EXPECT_EQ(stamp, c.stamp) << c.date;
    }
    if (c.printedDate) {
      EXPECT_EQ(StampDate(stamp), c.printedDate) << c.date << " " << c.given;
      EXPECT_EQ(StampTime(stamp), c.printedTime) << c.date << " " << c.given;
    }
  }
  // Stamp 0 prints as all zeros in both forms.
  EXPECT_EQ(StampDate(0), "00-00-0000");
  EXPECT_EQ(StampTime(0), "00:00:00");
  // Differences within a day are real seconds.
  hl::SetDateTime("05 Mar 2010", "12:00:00");
  const long long noon = Timestamp();
  hl::SetDateTime("05 Mar 2010", "13:01:01");
  // 13:01:01 less 12:00:00 is 1 hour, 1 minute and 1 second, which is 3661 seconds.
  EXPECT_EQ(Timestamp() - noon, 3661);
}

TEST_F(TimeStamps, TheRealClockInEnglish) {
  // Empty date and time leave the clock on the real one, so the expected text comes from
  // localtime_r, with the month printed as a number counted from 1.
  hl::SetDateTime("", "");
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char expected[64];
  std::snprintf(expected, sizeof expected, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  EXPECT_EQ(StampDate(Timestamp()), expected);
}

TEST(CalendarServices, MillstoTime) {
  const struct {
    int ms, s, m, h;
    const char* text;
  } cases[] = {
      {3725000, 1, 1, 1, "01:02:05"}, {3725000, 1, 0, 0, "05"}, {3725000, 0, 1, 1, "01:02"},
      {3725000, 1, 0, 1, "0105"},     {3725000, 0, 0, 0, ""},   {3725999, 2, 1, 0, "02"},
      {90061000, 1, 1, 1, "01:01:01"},  // hours wrap at a day
  };
  // 3725000 ms is 1 h 2 min 5 s, and the three flags choose which parts appear. Seconds alone give
  // "05", and hours with seconds give "0105" with no colon. 90061000 ms is 25 h 1 min 1 s, and the
  // hours show as 01.
  for (const auto& c : cases) EXPECT_EQ(MillstoTime(c.ms, c.s, c.m, c.h), c.text) << c.ms << c.s << c.m << c.h;
}

TEST(CalendarServices, WeekdaysAndMonthLengths) {
  const struct {
    const char* date;
    int weekday, days;
  } cases[] = {
      {"05-03-2010", 5, 31}, {"01-01-2000", 6, 31}, {"29-02-2000", 2, 29}, {"01-03-1900", 4, 31},
      {"25-12-2024", 3, 31}, {"15-02-1900", -1, 29}, {"01-02-2001", -1, 28}, {"30-04-2010", -1, 30},
      {"01-11-2010", -1, 30}, {"01-13-2010", -1, 31},
  };
  // Weekdays count from Sunday as 0: 5 March 2010 is a Friday, 5, and 1 January 2000 is a
  // Saturday, 6. A weekday of -1 checks only the month length.
  for (const auto& c : cases) {
    if (c.weekday >= 0) {
      EXPECT_EQ(CalenderDay(c.date), c.weekday) << c.date;
    }
    EXPECT_EQ(CalenderDays(c.date), c.days) << c.date;
  }
}

TEST(CalendarServices, MonthNames) {
  EXPECT_EQ(MonthName(1, 0), "Jan");
  EXPECT_EQ(MonthName(9, 0), "Sep");
  EXPECT_EQ(MonthName(12, 1), "December");
  EXPECT_EQ(MonthName(5, 1), "May");
  // A month outside 1 to 12, or a form other than 0 or 1, gives an empty text.
  for (auto [month, long_] : {std::pair{0, 0}, {13, 1}, {5, 2}, {-1, 1}}) EXPECT_EQ(MonthName(month, long_), "");
}

}  // namespace
