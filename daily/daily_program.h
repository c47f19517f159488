#ifndef ZORV_DAILY_DAILY_PROGRAM_H_
#define ZORV_DAILY_DAILY_PROGRAM_H_

#include <string>

#include "core/session/session.h"

namespace zorv {
class Runtime;
}

namespace zorv::daily {

// How the daily run starts: the open-file limit raised, ZORVASHI.DAT read before the game files
// open, the log appended to; the module's files in module_dir (empty: the current directory).
SessionOptions DailySessionOptions(std::string module_dir = {});

// The whole daily run on a runtime: start-up, the day, closing down. Returns the exit code or
// stops with one.
int RunDailyProgram(Runtime& runtime, const SessionOptions& options = DailySessionOptions());

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_PROGRAM_H_
