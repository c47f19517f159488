#ifndef ZORV_DAILY_DAILY_ROUTINE_H_
#define ZORV_DAILY_DAILY_ROUTINE_H_

namespace zorv::daily {

struct DailyRun;

// The day: the check's report, and on a day to run the warp table and the phases in their
// order. The elapsed time follows when the session finishes.
void DailyRoutine(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_ROUTINE_H_
