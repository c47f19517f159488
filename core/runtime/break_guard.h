#ifndef ZORV_CORE_RUNTIME_BREAK_GUARD_H_
#define ZORV_CORE_RUNTIME_BREAK_GUARD_H_

// Ctrl-C, SIGTERM and SIGHUP must never cut a record in half. The signals only raise a flag; the
// record layer looks at it before every record it reads or writes and stops the run there,
// between two records, with exit code 130, so that the exit hooks still give the log its footer.
// A signal that comes after the last record still ends the run with 130: a run that received one
// always says so.

namespace zorv {

class Reporter;

// Installs the handlers for SIGINT, SIGTERM and SIGHUP (and ignores SIGPIPE, so that a closed
// output pipe never kills a run half way).
void InstallBreakHandlers();
bool BreakRequested();
// For tests: raise or clear the flag as a signal would.
void SetBreakRequested(bool requested);
// Stops the run when a break was requested, after a line on the console and in the log.
void CheckBreak(Reporter& out);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_BREAK_GUARD_H_
