#include "core/runtime/break_guard.h"

#include <signal.h>

#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"

namespace zorv {
namespace {

// A signal handler may only touch a flag of this type.
volatile sig_atomic_t g_break_requested = 0;

void OnBreakSignal(int) { g_break_requested = 1; }

}  // namespace

void InstallBreakHandlers() {
  struct sigaction action {};
  action.sa_handler = OnBreakSignal;
  sigemptyset(&action.sa_mask);
  // Restarted: a write of the account that waits for a slow pipe or terminal goes on instead of
  // losing its text. The waits for input are poll(), which returns on a signal all the same, so
  // that they see the flag.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A hang-up (the terminal or the ssh session that started the run went away) is a request to
  // stop like the others, not a kill in the middle of a record.
  sigaction(SIGHUP, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

bool BreakRequested() { return g_break_requested != 0; }

void SetBreakRequested(bool requested) { g_break_requested = requested ? 1 : 0; }

void CheckBreak(Reporter& out) {
  if (!BreakRequested()) return;
  SetBreakRequested(false);
  out.Line(AnsiLightRed() + Mark() + "Interrupted: stopping between records...");
  StopProgram(exit_code::kInterrupted);
}

}  // namespace zorv
