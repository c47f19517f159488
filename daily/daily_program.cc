/*
 * Runs one daily run from start to finish. The session starts, today's run and restock flags are
 * settled, the game files open and navigation is prepared. A DailyRun built on the session then
 * carries the flags into DailyRoutine, and the session finishes. A failed navigation setup stops
 * the program with the navigation exit code instead of returning.
 */
#include "daily/daily_program.h"

#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/runtime.h"
#include "core/runtime/stop.h"
#include "core/session/session.h"
#include "daily/daily_routine.h"
#include "daily/daily_run.h"
#include "daily/day_check.h"

namespace zorv::daily {
namespace {

int TodaysDayOfWeek(const Clock& clock) {
  const LocalTime now = clock.Now();
  // The century passed along is the current year divided by 100.
  return DayOfWeek(DayNumber(TodayDigits(clock), now.year / 100));
}

// Without a settings file the built-in values and the Friday preset stand, and no day is drawn.
DayFlags TodaysFlags(Session& session) {
  const int day_of_week = TodaysDayOfWeek(session.runtime().clock);
  if (!session.settings_loaded()) return PresetDayFlags(day_of_week);
  const ModuleSettings& settings = session.settings();
  return CheckDay(settings.DaysToRun, settings.DaysToRestock, day_of_week, session.random());
}

}  // namespace

SessionOptions DailySessionOptions(std::string module_dir) {
  SessionOptions options;
  options.raise_open_file_limit = true;
  options.read_install_record = true;
  options.group_elapsed_time = true;
  options.module_dir = std::move(module_dir);
  return options;
}

int RunDailyProgram(Runtime& runtime, const SessionOptions& options) {
  Session session(runtime, options);
  session.Start();
  // The flags are settled before OpenGameFiles and use only the settings, the clock and the random
  // draws.
  const DayFlags flags = TodaysFlags(session);
  session.OpenGameFiles();
  LaneContext lanes = session.Lanes();
  if (!PrepareNavigation(lanes)) StopProgram(exit_code::kNavigation);

  DailyRun run(session);
  // These overwrite DailyRun's defaults, which are not running and restocking.
  run.RunToday = flags.run_today;
  run.RestockToday = flags.restock_today;
  DailyRoutine(run);
  session.Finish();
  return exit_code::kOk;
}

}  // namespace zorv::daily
