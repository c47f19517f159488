#include "core/runtime/timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace zorv {
namespace {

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
  const double wrapped = ElapsedMilliseconds(kMax - 999, 1193182 - 1000, 0);
  EXPECT_GT(wrapped, 0.0);
  EXPECT_EQ(FourDecimals(wrapped), "1000.0003");
}

TEST(TimerTest, ReadCostIsSubtractedAndNeverMakesTheTimeNegative) {
  EXPECT_EQ(FourDecimals(ElapsedMilliseconds(100, 100 + 1193182 + 50, 50)), "1000.0003");
  EXPECT_EQ(ElapsedMilliseconds(100, 103, 5), 0.0);
  EXPECT_EQ(ElapsedMilliseconds(100, 105, 5), 0.0);
}

TEST(TimerTest, ClockRunsForwardAndCalibrationStaysInBounds) {
  const TimeStamp first = ReadTimer();
  const TimeStamp second = ReadTimer();
  EXPECT_GE(second, first);
  Timer timer;
  timer.Calibrate();
  EXPECT_LE(timer.read_cost(), 32767u);
  const TimeStamp now = timer.Read();
  EXPECT_GE(timer.ElapsedMilliseconds(now, timer.Read()), 0.0);
  EXPECT_EQ(timer.ElapsedMilliseconds(now, now), 0.0);
}

}  // namespace
}  // namespace zorv
