#ifndef ZORV_CORE_RUNTIME_RUNTIME_H_
#define ZORV_CORE_RUNTIME_RUNTIME_H_

// The runtime services of one program, created at start and passed on to every part that needs
// them: console and log, clocks, the random generator, the keyboard and the exit hooks. Tests build
// one on a memory console and a fixed clock.

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/clock.h"
#include "core/runtime/console.h"
#include "core/runtime/exit_hooks.h"
#include "core/runtime/keyboard.h"
#include "core/runtime/log.h"
#include "core/runtime/multitasker.h"
#include "core/runtime/random.h"
#include "core/runtime/reporter.h"
#include "core/runtime/startup_switches.h"
#include "core/runtime/timer.h"

namespace zorv {

struct RuntimeOptions {
  std::unique_ptr<ConsoleSink> sink;
  std::unique_ptr<Clock> clock;
  uint64_t seed = 0;
  std::vector<std::string> args;  // the command line without the program name
  int input_fd = 0;               // where keys and typed lines come from
};

// Options for a real process: standard output, the system clock, ZORVASHI_SEED or the clock.
RuntimeOptions ProcessRuntimeOptions(int argc, char** argv);

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const std::vector<std::string>& args() const { return args_; }

 private:
  std::vector<std::string> args_;
  std::unique_ptr<Clock> clock_holder_;

 public:
  const Clock& clock;
  const StartupSwitches switches;
  Console console;
  Log log;
  Reporter out;
  Random random;
  Timer timer;
  TimeSlicer slicer;
  Keyboard keyboard;
  Multitasker multitasker;
  // Last, so that it is destroyed first: its hooks still find everything above alive.
  ExitHooks exit_hooks;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_RUNTIME_H_
