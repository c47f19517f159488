/*
 * Decides from the day-of-week number and the settings strings whether the faction runs and
 * restocks today.
 */
#include "daily/day_check.h"

namespace zorv::daily {

namespace {
constexpr int kFriday = 6;
}  // namespace

DayFlags PresetDayFlags(int day_of_week) { return DayFlags{day_of_week == kFriday, true}; }

bool DaysPickToday(std::string_view days, int day_of_week, Random& random) {
  // Only the exact value "R" draws: the drawn number plus one must be at most 50.
  if (days == "R") return static_cast<int>(random.Next(100)) + 1 <= 50;
  // Day 3 becomes '3', so "135" picks today and "246" does not.
  const char digit = static_cast<char>('0' + day_of_week);
  return days.find(digit) != std::string_view::npos;
}

DayFlags CheckDay(std::string_view days_to_run, std::string_view days_to_restock, int day_of_week,
                  Random& random) {
  DayFlags flags;
  flags.run_today = DaysPickToday(days_to_run, day_of_week, random);
  flags.restock_today = DaysPickToday(days_to_restock, day_of_week, random);
  return flags;
}

}  // namespace zorv::daily
