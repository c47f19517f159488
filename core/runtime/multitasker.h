#ifndef ZORV_CORE_RUNTIME_MULTITASKER_H_
#define ZORV_CORE_RUNTIME_MULTITASKER_H_

// Sharing the processor with the other tasks of the machine. The DOS multitaskers that the game's
// world knew (DESQview, Windows, OS/2) do not exist on Linux: the kind is always none, and a
// released time slice is a plain yield to the scheduler.

#include <string>

namespace zorv {

enum class MultitaskerKind { kNone = 0, kDesqView = 1, kDos5 = 2, kWindows = 3, kOs2 = 4 };

struct Multitasker {
  MultitaskerKind kind = MultitaskerKind::kNone;
  std::string name;
};

Multitasker DetectMultitasker();

// Gives up the rest of the time slice while EnableTimeSlices is set; otherwise costs a flag test,
// since it sits in the innermost loops of the daily run.
class TimeSlicer {
 public:
  void set_enabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  void Release() const {
    if (enabled_) Yield();
  }

 private:
  static void Yield();
  bool enabled_ = false;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_MULTITASKER_H_
