/*
 * Reads the system time once with gettimeofday, then splits the seconds into local calendar fields
 * with localtime_r. Hundredths come from the microseconds: 456789 gives 45.
 */
#include "core/runtime/clock.h"

#include <sys/time.h>

#include <ctime>

namespace zorv {

LocalTime SystemClock::Now() const {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  time_t seconds = tv.tv_sec;
  localtime_r(&seconds, &tm);
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.hundredths = static_cast<int>(tv.tv_usec / 10000);
  return t;
}

}  // namespace zorv
