#ifndef ZORV_DAILY_DAY_CHECK_H_
#define ZORV_DAILY_DAY_CHECK_H_

#include <string_view>

#include "core/runtime/random.h"

namespace zorv::daily {

struct DayFlags {
  bool run_today = false;
  bool restock_today = true;
};

// Without settings the faction plays on Fridays and restocks whenever it plays.
DayFlags PresetDayFlags(int day_of_week);

// Whether a DaysToRun or DaysToRestock value picks today: "R" alone is an even chance drawn
// once; otherwise the digit of today (1 Sunday to 7 Saturday) anywhere in the value. An empty
// value never picks a day.
bool DaysPickToday(std::string_view days, int day_of_week, Random& random);

// The check made once the settings are read: the run's draw first, then the restock's.
DayFlags CheckDay(std::string_view days_to_run, std::string_view days_to_restock, int day_of_week,
                  Random& random);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAY_CHECK_H_
