#ifndef ZORV_DAILY_DAILY_PROGRAM_H_
#define ZORV_DAILY_DAILY_PROGRAM_H_

namespace zorv {
class Runtime;
}

namespace zorv::daily {

// The whole daily run on a runtime: start-up, the day, closing down. Returns the exit code or
// stops with one.
int RunDailyProgram(Runtime& runtime);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_PROGRAM_H_
