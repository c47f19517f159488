/*
 * Converts the monotonic clock to PC timer ticks and measures spans between stamps, less the
 * calibrated cost of one read.
 */
#include "core/runtime/timer.h"

#include <time.h>

#include <algorithm>

namespace zorv {

TimeStamp ReadTimer() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // 128 bits because nanoseconds times 3579545 pass 64 bits after about 86 minutes on the clock;
  // one second gives 1e9 * 3579545 / 3e9 = 1193181 ticks.
  const unsigned __int128 ns =
      static_cast<unsigned __int128>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
  // 1193181.667 ticks per second is 3579545 / 3.
  return static_cast<TimeStamp>(ns * 3579545u / 3000000000u);
}

double ElapsedMilliseconds(TimeStamp start, TimeStamp stop, uint64_t read_cost) {
  const uint64_t span = stop - start;
  const uint64_t ticks = span > read_cost ? span - read_cost : 0;
  return static_cast<double>(ticks) * 1000.0 / kTicksPerSecond;
}

uint64_t CalibrateReadCost() {
  uint64_t cost = 32767;
  for (int i = 0; i < 1000; ++i) {
    const TimeStamp a = ReadTimer();
    const TimeStamp b = ReadTimer();
    cost = std::min<uint64_t>(cost, b - a);
  }
  return cost;
}

}  // namespace zorv
