#ifndef ZORV_CORE_RUNTIME_TIMER_H_
#define ZORV_CORE_RUNTIME_TIMER_H_

// The high-resolution timer behind the "Elapsed Time" report. Time stamps count the PC timer's
// 1193181.667 ticks per second on a monotonic clock, in 64 bits, so they never wrap in practice.

#include <cstdint>

namespace zorv {

using TimeStamp = uint64_t;

inline constexpr double kTicksPerSecond = 1193181.667;

TimeStamp ReadTimer();

// Milliseconds from start to stop less the cost of taking a stamp; the difference is taken modulo
// 2^64, so a stop that wrapped past the start still gives a positive time.
double ElapsedMilliseconds(TimeStamp start, TimeStamp stop, uint64_t read_cost);

// The smallest difference of two stamps taken back to back, over 1000 tries.
uint64_t CalibrateReadCost();

class Timer {
 public:
  void Calibrate() { read_cost_ = CalibrateReadCost(); }
  TimeStamp Read() const { return ReadTimer(); }
  double ElapsedMilliseconds(TimeStamp start, TimeStamp stop) const {
    return zorv::ElapsedMilliseconds(start, stop, read_cost_);
  }
  uint64_t read_cost() const { return read_cost_; }

 private:
  uint64_t read_cost_ = 0;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_TIMER_H_
