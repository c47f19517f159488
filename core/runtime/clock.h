#ifndef ZORV_CORE_RUNTIME_CLOCK_H_
#define ZORV_CORE_RUNTIME_CLOCK_H_

namespace zorv {

// A moment of local wall time, as the dates and times of messages, journal lines and the log
// header need it.
struct LocalTime {
  int year = 2000;  // four digits
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;     // 0 to 23
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// The source of wall time. Programs use the system's local time; tests fix it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime now) : now_(now) {}
  LocalTime Now() const override { return now_; }
  void Set(LocalTime now) { now_ = now; }

 private:
  LocalTime now_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_CLOCK_H_
