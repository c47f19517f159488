#include "core/runtime/program.h"

#include <exception>
#include <new>

#include "core/runtime/ansi.h"
#include "core/runtime/break_guard.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"

namespace zorv {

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
  runtime.exit_hooks.RunAll();
  return code;
}

int RunProcess(int argc, char** argv, const ProgramBody& body) {
  InstallBreakHandlers();
  Runtime runtime(ProcessRuntimeOptions(argc, argv));
  return RunProgram(runtime, body);
}

}  // namespace zorv
