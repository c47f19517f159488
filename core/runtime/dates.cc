#include "core/runtime/dates.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/runtime/text.h"

namespace zorv {
namespace {

// The built-in country settings: month-day-year, ":" between time parts, "." before hundredths.
constexpr char kTimeSeparator = ':';
constexpr char kDecimalSeparator = '.';
constexpr std::size_t kMonthAt = 0;
constexpr std::size_t kDayAt = 2;
constexpr std::size_t kYearAt = 4;

// The calendar formulas were written with the decimal constants 365.25, 365.26 and 30.57.
// Binary floating point cannot hold them exactly and an Int of a product can land one below the
// decimal result, so every product is taken in hundredths, where it is exact. C++ integer
// division cuts toward zero just as Int and Trunc do.
int64_t YearStart(int64_t year) { return (36525 * year - 39525) / 100; }  // Int(365.25Y-395.25)
int64_t MonthStart(int64_t month) { return (3057 * month) / 100; }        // Int(30.57M)

// Two digits of a date or time field; anything that is not a number reads as 0.
int Field(std::string_view digits, std::size_t at, std::size_t length) {
  if (at >= digits.size()) return 0;
  return TextToNumber(digits.substr(at, length));
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Date digits with the century in front of a two-digit year and no blanks.
std::string NormalizeDateDigits(std::string_view date_digits, int century) {
  std::string digits(date_digits);
  while (digits.size() > 7 && digits.back() == ' ') digits.pop_back();
  if (digits.size() <= 6) {
    std::size_t at = std::min(kYearAt, digits.size());
    digits.insert(at, TwoDigits(std::clamp(century, 0, 99)));
  }
  std::replace(digits.begin(), digits.end(), ' ', '0');
  return digits;
}

}  // namespace

std::string TodayDigits(const Clock& clock) {
  LocalTime now = clock.Now();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d%02d%04d", now.month, now.day, now.year);
  return buffer;
}

std::string NowDigits(const Clock& clock) {
  LocalTime now = clock.Now();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%02d", now.hour, now.minute, now.second,
                now.hundredths);
  return buffer;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DayNumber(std::string_view date_digits, int century) {
  std::string digits = NormalizeDateDigits(date_digits, century);
  int64_t month = Field(digits, kMonthAt, 2);
  int64_t day = Field(digits, kDayAt, 2);
  if (day == 0) day = 1;  // a month-only date means its first day
  int64_t year = Field(digits, kYearAt, 4);
  int64_t number = YearStart(year) + MonthStart(month) + day;
  // The 30.57-day months give February 30 or 31 days; later months take them back.
  if (month > 2) {
    number -= 1;
    if (!IsLeapYear(static_cast<int>(year))) number -= 1;
  }
  return static_cast<int32_t>(number);
}

CalendarDate DayNumberToDate(int32_t day_number) {
  int64_t n = day_number;
  int64_t year = (100 * n) / 36526 + 1;  // Trunc(N / 365.26) + 1
  int64_t day_of_year = n - YearStart(year);
  int64_t february_gap = IsLeapYear(static_cast<int>(year)) ? 1 : 2;
  if (day_of_year > 91 - february_gap) day_of_year += february_gap;
  int64_t month = (100 * day_of_year) / 3057;  // Trunc(d / 30.57)
  CalendarDate date;
  date.day = static_cast<int>(day_of_year - MonthStart(month));
  date.month = static_cast<int>(month);
  date.year = static_cast<int>(year);
  if (date.month > 12) {
    date.month = 1;
    date.year += 1;
  }
  return date;
}

int DayOfWeek(int32_t day_number) {
  // Floored, so that a day before day 1 still falls on a weekday from 1 to 7.
  int64_t offset = (static_cast<int64_t>(day_number) - 1) % 7;
  if (offset < 0) offset += 7;
  return static_cast<int>(offset) + 1;
}

std::string FormatTime(std::string_view time_digits, int flags) {
  std::string digits(time_digits.substr(0, 8));
  digits.resize(8, '0');
  int hour = Field(digits, 0, 2);
  bool morning = hour < 12;
  if ((flags & kTimeTwelveHour) && hour > 12) hour = hour % 13 + 1;
  std::string text;
  if (flags & kTimeHour) text += IntToText(hour, 2);
  if (flags & kTimeMinutes) text += kTimeSeparator + digits.substr(2, 2);
  if (flags & kTimeSeconds) text += kTimeSeparator + digits.substr(4, 2);
  if (flags & kTimeHundredths) text += kDecimalSeparator + digits.substr(6, 2);
  if (flags & kTimeSuffix) text += morning ? " am" : " pm";
  if (!text.empty() && (text.front() == kTimeSeparator || text.front() == kDecimalSeparator)) {
    text.erase(0, 1);
  }
  return CutText(text, 14);
}

std::string CurrentTimeText(const Clock& clock) {
  std::string text = FormatTime(
      NowDigits(clock), kTimeHour | kTimeMinutes | kTimeSeconds | kTimeSuffix | kTimeTwelveHour);
  for (std::size_t i = 0; i < std::min<std::size_t>(8, text.size()); ++i) {
    if (text[i] == ' ') {
      text[i] = '0';
    } else if (text[i] < '0' || text[i] > '9') {
      text[i] = kTimeSeparator;
    }
  }
  return UpperText(text);
}

std::string GameDateText(uint16_t day_counter) {
  // Counters below 366 name no date of the calendar; they show its first day.
  const int32_t day_number = std::max<int32_t>(static_cast<int32_t>(day_counter) - 365, 1);
  CalendarDate date = DayNumberToDate(day_number);
  std::string text =
      IntToText(date.month, 2) + "/" + IntToText(date.day, 2) + "/" + IntToText(date.year % 100, 2);
  std::replace(text.begin(), text.end(), ' ', '0');
  return text;
}

}  // namespace zorv
