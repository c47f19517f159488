/*
 * Raises the soft open-file limit to 255 when it is lower, and registers an exit hook that
 * restores the old limit.
 */
#include "core/runtime/open_files.h"

#include <sys/resource.h>

#include "core/runtime/console.h"
#include "core/runtime/exit_hooks.h"
#include "core/runtime/keyboard.h"

namespace zorv {
namespace {
constexpr rlim_t kWantedOpenFiles = 255;
}  // namespace

void RaiseOpenFileLimit(Console& console, Keyboard& keyboard, ExitHooks& exit_hooks) {
  rlimit old{};
  if (getrlimit(RLIMIT_NOFILE, &old) != 0) return;
  if (old.rlim_cur >= kWantedOpenFiles) return;
  rlimit raised = old;
  raised.rlim_cur = kWantedOpenFiles;
  // A hard limit below 255 cannot be exceeded here, so it is reported the same way as a refused
  // setrlimit, and the run goes on.
  if (old.rlim_max < kWantedOpenFiles || setrlimit(RLIMIT_NOFILE, &raised) != 0) {
    console.WriteLine("Unable to Extend File Handle Count.  Press Any Key");
    keyboard.ReadKeyCode();
    return;
  }
  exit_hooks.Add([old] { setrlimit(RLIMIT_NOFILE, &old); });
}

}  // namespace zorv
