#ifndef ZORV_CORE_RUNTIME_DATES_H_
#define ZORV_CORE_RUNTIME_DATES_H_

// Dates and times as the messages, the journal and the log show them. The country settings are
// the built-in ones: month-day-year order, ":" between time parts and "." before hundredths.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/clock.h"

namespace zorv {

struct CalendarDate {
  int day = 0;
  int month = 0;
  int year = 0;
  bool operator==(const CalendarDate&) const = default;
};

// Flags of FormatTime: which parts of the time are written.
enum TimePart : int {
  kTimeHour = 1,
  kTimeMinutes = 2,
  kTimeSeconds = 4,
  kTimeHundredths = 8,
  kTimeSuffix = 16,      // " am" / " pm"
  kTimeTwelveHour = 32,  // hours 13 to 23 become 1 to 11
};

std::string TodayDigits(const Clock& clock);  // MMDDYYYY
std::string NowDigits(const Clock& clock);    // HHMMSShh, hours 00 to 23

// Serial day number of date digits in the country's order. Texts of 6 characters or fewer take
// the given century for their two-digit year. 1 January 1995 is 728309.
int32_t DayNumber(std::string_view date_digits, int century);
CalendarDate DayNumberToDate(int32_t day_number);
int DayOfWeek(int32_t day_number);  // 1 Sunday to 7 Saturday
bool IsLeapYear(int year);

// The time digits HHMMSShh written with the parts that flags (TimePart) select.
std::string FormatTime(std::string_view time_digits, int flags);
// The time of day as messages show it: 07:05:09 PM.
std::string CurrentTimeText(const Clock& clock);
// The game's date of a day counter as messages show it: 03/15/95. The counter is the game
// configuration's 16-bit day field, taken as unsigned: the game's years 90 to 99 lie above 32767.
// Counters below 366 show the calendar's first day, 01/01/01.
std::string GameDateText(uint16_t day_counter);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_DATES_H_
