#include "core/runtime/runtime.h"

namespace zorv {

RuntimeOptions ProcessRuntimeOptions(int argc, char** argv) {
  RuntimeOptions options;
  options.sink = MakeStdoutSink();
  options.clock = std::make_unique<SystemClock>();
  options.seed = SeedFromEnvironmentOrClock();
  for (int i = 1; i < argc; ++i) options.args.emplace_back(argv[i]);
  options.input_fd = 0;
  return options;
}

Runtime::Runtime(RuntimeOptions options)
    : args_(std::move(options.args)),
      clock_holder_(std::move(options.clock)),
      clock(*clock_holder_),
      switches(ParseStartupSwitches(args_)),
      console(std::move(options.sink)),
      out(console, log),
      random(options.seed),
      keyboard(options.input_fd, switches),
      multitasker(DetectMultitasker()) {
  // Run in reverse at every stop: the log's footer first, the terminal's mode, then what is left
  // of the console's output.
  exit_hooks.Add([this] { console.Finish(); });
  exit_hooks.Add([this] { keyboard.RestoreTerminal(); });
  exit_hooks.Add([this] { log.Close(); });
  timer.Calibrate();
}

}  // namespace zorv
