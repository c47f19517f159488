#ifndef ZORV_DAILY_DAILY_ROUTINE_H_
#define ZORV_DAILY_DAILY_ROUTINE_H_

namespace zorv::daily {

struct DailyRun;

// The day: the check's report, on a day to run the warp table and the phases in their order,
// then the elapsed time since the run started.
void DailyRoutine(DailyRun& run);

// The elapsed-time line, e.g. "» Elapsed Time: 12,345.67 milliseconds...".
void ReportElapsedTime(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_ROUTINE_H_
