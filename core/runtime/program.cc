#include "core/runtime/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <new>

#include "core/runtime/ansi.h"
#include "core/runtime/break_guard.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"

namespace zorv {
namespace {

// A program started with standard input, output or error closed (a cron line ending in ">&-")
// would hand that number to the first file it opens, and the console's account would be written
// into a game file. The numbers are taken by /dev/null before anything else is opened.
void FillClosedStandardFiles() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    const int null_fd = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null_fd >= 0 && null_fd != fd) {
      ::dup2(null_fd, fd);
      ::close(null_fd);
    }
  }
}

}  // namespace

int RunProgram(Runtime& runtime, const ProgramBody& body) {
  int code = exit_code::kOk;
  try {
    code = body(runtime);
  } catch (const Stop& stop) {
    code = stop.exit_code();
  } catch (const std::bad_alloc&) {
    runtime.out.Line(AnsiLightRed() + "Out of memory.  Unable to continue...");
    code = exit_code::kFailure;
  } catch (const std::exception& e) {
    runtime.out.Line(AnsiLightRed() + "Internal error: " + e.what() + ".  Unable to continue...");
    code = exit_code::kFailure;
  }
  // A signal that came after the last record: the run says it was interrupted all the same.
  if (code == exit_code::kOk && BreakRequested()) {
    SetBreakRequested(false);
    runtime.out.Line(AnsiLightRed() + Mark() + "Interrupted: stopping between records...");
    code = exit_code::kInterrupted;
  }
  runtime.exit_hooks.RunAll();
  return code;
}

int RunProcess(int argc, char** argv, const ProgramBody& body) {
  FillClosedStandardFiles();
  InstallBreakHandlers();
  Runtime runtime(ProcessRuntimeOptions(argc, argv));
  return RunProgram(runtime, body);
}

}  // namespace zorv
