/*
 * Checks the calendar helpers: digit strings read from a clock, day numbers of MMDDYYYY text and
 * their inverse, weekdays, leap years, time formatting by flag bits and the game's date counter.
 * DateDigits and DaysInMonth build dates independently of the code under test, so every day from
 * 19 January 1901 to the end of 2100 can be compared with DayNumber and DayNumberToDate.
 */
#include "core/runtime/dates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/runtime/clock.h"

namespace zorv {
namespace {

// Writes month, day and year as MMDDYYYY even though the arguments come day first; each modulo
// keeps its field within its width.
std::string DateDigits(int day, int month, int year) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d%02d%04d", month % 100, day % 100, year % 10000);
  return buffer;
}

// Gregorian month length for months 1 to 12, used to walk every real day of a year.
int DaysInMonth(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29
                                                                             : kDays[month - 1];
}

// A fixed time on 5 March 1995, so TodayDigits always reads "03051995".
LocalTime At(int hour, int minute, int second, int hundredths = 0) {
  LocalTime t;
  t.year = 1995;
  t.month = 3;
  t.day = 5;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.hundredths = hundredths;
  return t;
}

TEST(DatesTest, ClockDigitsAreZeroPadded) {
  FixedClock clock(At(7, 4, 9, 3));
  EXPECT_EQ(TodayDigits(clock), "03051995");
  // NowDigits gives hours, minutes, seconds and hundredths, two digits each.
  EXPECT_EQ(NowDigits(clock), "07040903");
  clock.Set(At(23, 59, 58, 99));
  EXPECT_EQ(NowDigits(clock), "23595899");
}

TEST(DatesTest, DayNumberOfKnownDays) {
  EXPECT_EQ(DayNumber("01011995", 19), 728309);
  EXPECT_EQ(DayOfWeek(728309), 1);                     // a Sunday
  EXPECT_EQ(DayOfWeek(DayNumber("01012000", 20)), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(DayNumber("12252023", 20)), 2);  // a Monday
  EXPECT_EQ(DayNumber("03011995", 19) - DayNumber("02281995", 19), 1);
  EXPECT_EQ(DayNumber("03011996", 19) - DayNumber("02291996", 19), 1);
}

TEST(DatesTest, DayNumberCleansItsDigits) {
  const int32_t new_year_1995 = 728309;
  EXPECT_EQ(DayNumber("010195", 19), new_year_1995);  // two-digit year takes the century
  EXPECT_EQ(DayNumber("01011995   ", 19), new_year_1995);
  // Each blank reads as the digit 0, so " 1 11995" becomes "01011995".
  EXPECT_EQ(DayNumber(" 1 11995", 19), new_year_1995);  // blanks read as zeros
  EXPECT_EQ(DayNumber("01001995", 19), new_year_1995);  // day 0 is the first
  // A four-digit year ignores the century: 2000 written out with 19 equals "00" with 20.
  EXPECT_EQ(DayNumber("010100", 20), DayNumber("01012000", 19));
  // Nothing readable is still a number, not a crash.
  EXPECT_EQ(DayNumber("", 19), DayNumber("19000000", 19));
  // Letters read as zeros like blanks: "ab01cdef" is taken as "00010000".
  EXPECT_EQ(DayNumber("ab01cdef", 19), DayNumber("00010000", 19));
}

TEST(DatesTest, DayNumberToDateInvertsDayNumber) {
  const CalendarDate dates[] = {
      {29, 2, 1996}, {1, 3, 1995}, {31, 12, 1999}, {1, 1, 2000},
      {28, 2, 2100}, {1, 3, 2100}, {19, 1, 1901},  {31, 12, 2100},
  };
  for (const CalendarDate& date : dates) {
    std::string digits = DateDigits(date.day, date.month, date.year);
    SCOPED_TRACE(digits);
    EXPECT_EQ(DayNumberToDate(DayNumber(digits, 19)), date);
  }
}

// Every day of the span in which the formulas hold, with numbers that follow one another.
TEST(DatesTest, EveryDayFrom1901To2100RoundTripsConsecutively) {
  // Starts from the day before the first checked one, so 19 January 1901 must already be previous
  // + 1.
  int32_t previous = DayNumber("01181901", 19);
  int failures = 0;
  // The failure count is only checked once per year, so a bad run stops at the end of the year of
  // its fifth failure.
  for (int year = 1901; year <= 2100 && failures < 5; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        if (year == 1901 && month == 1 && day < 19) continue;
        int32_t number = DayNumber(DateDigits(day, month, year), 19);
        CalendarDate date = DayNumberToDate(number);
        bool ok = number == previous + 1 && date == CalendarDate{day, month, year};
        EXPECT_TRUE(ok) << DateDigits(day, month, year) << " number " << number;
        failures += ok ? 0 : 1;
        previous = number;
      }
    }
  }
}

TEST(DatesTest, DayOfWeekCyclesThroughOneToSeven) {
  // Zero and negative numbers are included so the wrap into 1 to 7 is checked on both sides; after
  // 7 the next day must be 1.
  for (int32_t n : {1, 7, 8, 0, -1, -6, -7, 728309}) {
    int weekday = DayOfWeek(n);
    EXPECT_GE(weekday, 1) << n;
    EXPECT_LE(weekday, 7) << n;
    EXPECT_EQ(DayOfWeek(n + 1), weekday % 7 + 1) << n;
  }
  EXPECT_EQ(DayOfWeek(1), 1);
  EXPECT_EQ(DayOfWeek(0), 7);
}

TEST(DatesTest, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1995));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
}

TEST(DatesTest, FormatTimeWritesTheFlaggedParts) {
  struct Case {
    const char* digits;
    int flags;
    const char* expected;
  };
  // The raw masks add up the flags: 15 gives hour, minutes, seconds and hundredths, 31 adds the
  // suffix and 63 also the twelve-hour hour; the hour is padded with a space, never a zero.
  const Case cases[] = {
      {"19050912", kTimeHour, "19"},
      {"19050912", kTimeHour | kTimeTwelveHour, " 7"},
      {"19050912", kTimeHour | kTimeMinutes, "19:05"},
      {"19050912", kTimeHour | kTimeMinutes | kTimeSeconds, "19:05:09"},
      {"19050912", 15, "19:05:09.12"},
      {"19050912", 31, "19:05:09.12 pm"},
      {"19050912", 63, " 7:05:09.12 pm"},
      // A leading separator is dropped.
      {"19050912", kTimeMinutes, "05"},
      {"19050912", kTimeMinutes | kTimeSeconds, "05:09"},
      {"19050912", kTimeHundredths, "12"},
      {"19050912", kTimeSuffix, " pm"},
      {"19050912", 0, ""},
      // 12 and 0 stay as they are; 13 to 23 become 1 to 11.
      {"09300000", kTimeHour | kTimeSuffix, " 9 am"},
      {"12000000", kTimeHour | kTimeSuffix | kTimeTwelveHour, "12 pm"},
      {"00000000", kTimeHour | kTimeSuffix | kTimeTwelveHour, " 0 am"},
      {"13000000", kTimeHour | kTimeTwelveHour, " 1"},
      {"23000000", kTimeHour | kTimeTwelveHour, "11"},
      // Missing digits read as zeros.
      {"19", kTimeHour | kTimeMinutes | kTimeSeconds, "19:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.digits) + " flags " + std::to_string(c.flags));
    EXPECT_EQ(FormatTime(c.digits, c.flags), c.expected);
  }
}

TEST(DatesTest, CurrentTimeTextIsTwelveHourWithZeros) {
  struct Case {
    LocalTime now;
    const char* expected;
  };
  // Unlike FormatTime this pads with zeros, keeps 0 and 12 as they are, turns 13 into 01 and
  // ignores hundredths.
  const Case cases[] = {
      {At(19, 5, 9), "07:05:09 PM"},       {At(0, 0, 41), "00:00:41 AM"},
      {At(12, 30, 0), "12:30:00 PM"},      {At(13, 0, 0), "01:00:00 PM"},
      {At(11, 59, 59, 99), "11:59:59 AM"}, {At(23, 59, 59), "11:59:59 PM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrentTimeText(FixedClock(c.now)), c.expected);
  }
}

TEST(DatesTest, GameDateTextShowsTheCountersDate) {
  // The game's counter is a day number of a two-digit year, one year on.
  auto counter = [](int day, int month, int year) {
    // The year goes in as typed, so 95 stands for year 95 itself; adding 365 to its day number
    // gives the counter.
    return static_cast<uint16_t>(DayNumber(DateDigits(day, month, year), 19) + 365);
  };
  EXPECT_EQ(GameDateText(counter(15, 3, 95)), "03/15/95");
  EXPECT_EQ(GameDateText(counter(5, 1, 96)), "01/05/96");
  EXPECT_EQ(GameDateText(counter(9, 9, 105)), "09/09/05");
  EXPECT_EQ(GameDateText(counter(31, 12, 99)), "12/31/99");
  // Past the signed 16-bit range the date keeps counting.
  EXPECT_EQ(GameDateText(counter(1, 1, 90)), "01/01/90");
  EXPECT_EQ(GameDateText(counter(2, 1, 90)), "01/02/90");
}

TEST(DatesTest, GameDateTextOfCountersBeforeTheCalendarIsItsFirstDay) {
  // Counter minus 365 is the day number: 366 gives day 1 and 367 gives day 2, the second of
  // January, and counters below 366 show the first day as well.
  for (uint16_t counter : {0, 1, 364, 365, 366}) {
    EXPECT_EQ(GameDateText(counter), "01/01/01") << counter;
  }
  EXPECT_EQ(GameDateText(367), "01/02/01");
}

}  // namespace
}  // namespace zorv
