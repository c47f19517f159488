#ifndef ZORV_TURNRESET_TURNRESET_PROGRAM_H_
#define ZORV_TURNRESET_TURNRESET_PROGRAM_H_

#include <string>

#include "core/session/session.h"

namespace zorv {
class Runtime;
}

namespace zorv::turnreset {

// How the turn reset starts: the parameter file checked, no utility title, the log appended to,
// ZORVASHI.DAT read (the faction's corporation tells its players from look-alikes), the screen
// left as it is; the module's files in module_dir (empty: the current directory).
SessionOptions TurnResetSessionOptions(std::string module_dir = {});

// The whole turn reset on a runtime. Returns the exit code or stops with one.
int RunTurnResetProgram(Runtime& runtime,
                        const SessionOptions& options = TurnResetSessionOptions());

}  // namespace zorv::turnreset

#endif  // ZORV_TURNRESET_TURNRESET_PROGRAM_H_
