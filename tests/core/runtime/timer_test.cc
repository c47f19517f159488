/*
 * Checks the conversion of timer ticks to milliseconds and, using a real Timer, that stamps follow
 * wall time. ElapsedMilliseconds takes a start, a stop and a read cost. It works from the unsigned
 * difference of the stamps, so a counter that wrapped still counts forward. It subtracts the cost,
 * stops at zero, and divides by the tick rate. For example, 1193182 ticks read as 1000.0003 ms.
 */
#include "core/runtime/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>

namespace zorv {
namespace {

// Rounds to four decimals so that the comparisons do not depend on exact floating-point equality.
std::string FourDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

TEST(TimerTest, ElapsedMillisecondsCountsThePcTimerRate) {
  EXPECT_EQ(FourDecimals(ElapsedMilliseconds(0, 1193182, 0)), "1000.0003");
  EXPECT_EQ(ElapsedMilliseconds(5, 5, 0), 0.0);
  EXPECT_EQ(FourDecimals(ElapsedMilliseconds(0, 3579545, 0)), "3000.0000");
}

TEST(TimerTest, AStopThatWrappedPastTheStartIsStillPositive) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // The start lies 999 below the maximum, so wrapping takes 1000 ticks. Adding 1193182 - 1000 more
  // gives exactly 1193182 ticks.
  const double wrapped = ElapsedMilliseconds(kMax - 999, 1193182 - 1000, 0);
  EXPECT_GT(wrapped, 0.0);
  EXPECT_EQ(FourDecimals(wrapped), "1000.0003");
}

TEST(TimerTest, ReadCostIsSubtractedAndNeverMakesTheTimeNegative) {
  EXPECT_EQ(FourDecimals(ElapsedMilliseconds(100, 100 + 1193182 + 50, 50)), "1000.0003");
  // A cost at or above the difference gives zero: 3 - 5 and 5 - 5.
  EXPECT_EQ(ElapsedMilliseconds(100, 103, 5), 0.0);
  EXPECT_EQ(ElapsedMilliseconds(100, 105, 5), 0.0);
}

// The stamps follow the real time: a pause of 20 ms reads as at least 20 ms, never less, and a
// stamp taken twice gives nothing.
TEST(TimerTest, StampsMeasureTheTimeThatPassed) {
  Timer timer;
  timer.Calibrate();
  // Calibrate measures read_cost, which must come to less than a millisecond's worth of ticks.
  EXPECT_LT(timer.read_cost(), kTicksPerSecond / 1000) << "a stamp costs less than a millisecond";
  const TimeStamp start = timer.Read();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const TimeStamp stop = timer.Read();
  EXPECT_GE(timer.ElapsedMilliseconds(start, stop), 20.0);
  EXPECT_EQ(timer.ElapsedMilliseconds(start, start), 0.0);
}

}  // namespace
}  // namespace zorv
