#ifndef ZORV_TESTS_SUPPORT_STOP_CAPTURE_H_
#define ZORV_TESTS_SUPPORT_STOP_CAPTURE_H_

#include "core/runtime/stop.h"

namespace zorv::testing {

// The exit code of the stop that f ends with; -1 when it returns normally.
template <typename F>
int ExitCodeOf(F&& f) {
  try {
    f();
  } catch (const Stop& stop) {
    return stop.exit_code();
  }
  return -1;
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_STOP_CAPTURE_H_
