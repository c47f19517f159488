#include "daily/daily_program.h"

#include "core/hostdata/host_files.h"
#include "core/nav/lane_finder.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "core/runtime/banner.h"
#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/open_files.h"
#include "core/runtime/runtime.h"
#include "core/runtime/stop.h"
#include "core/settings/install_record.h"
#include "core/settings/module_settings.h"
#include "daily/daily_routine.h"
#include "daily/daily_run.h"
#include "daily/day_check.h"

namespace zorv::daily {
namespace {

constexpr const char* kLogFileName = "ZORVASHI.LOG";

int TodaysDayOfWeek(const Clock& clock) {
  const LocalTime now = clock.Now();
  return DayOfWeek(DayNumber(TodayDigits(clock), now.year / 100));
}

// The settings and the day's flags; without a settings file the built-in values and the Friday
// preset stand.
DayFlags LoadSettings(Runtime& rt, ModuleSettings& settings) {
  const int day_of_week = TodaysDayOfWeek(rt.clock);
  DayFlags flags = PresetDayFlags(day_of_week);
  if (LoadModuleSettings(settings, rt.out)) {
    flags = CheckDay(settings.DaysToRun, settings.DaysToRestock, day_of_week, rt.random);
  }
  rt.log.Configure(settings.EnableLogging, settings.ANSIInLog);
  rt.slicer.set_enabled(settings.EnableTimeSlices);
  return flags;
}

void OpenLog(Runtime& rt, const HostFiles& files) {
  rt.log.Open(kLogFileName, false, files.DateText(), CurrentTimeText(rt.clock));
}

// Light grey on the whole screen, the cursor at the start of row 24: where the shell goes on.
void RestoreScreen(Console& console) {
  console.SetTextColor(kLightGray);
  console.SetOutputRows(1, 25);
  console.GotoXY(1, 24);
}

}  // namespace

int RunDailyProgram(Runtime& rt) {
  RaiseOpenFileLimit(rt.console, rt.keyboard, rt.exit_hooks);
  const std::unique_ptr<WarpArray> warps = AllocateWarpArray(rt.out);
  const TimeStamp start = rt.timer.Read();
  ModuleSettings settings;
  const DayFlags flags = LoadSettings(rt, settings);
  ShowBanner(rt.out, false, rt.multitasker, settings.EnableTimeSlices);

  HostFiles files(rt.out, rt.clock, settings.PathToTW);
  if (!files.ReadGameConfig()) StopProgram(exit_code::kFailure);
  if (settings.EnableLogging) OpenLog(rt, files);
  files.OpenGameFiles();
  Navigator navigator(*warps, rt.out, settings.EnablePathCalculations);
  SpaceLanes lanes;
  LaneContext nav{rt.out, rt.keyboard, files, *warps, navigator, lanes};
  if (!PrepareNavigation(nav)) StopProgram(exit_code::kNavigation);

  DailyRun run(rt, settings, files, *warps, navigator, lanes);
  run.StartStamp = start;
  run.RunToday = flags.run_today;
  run.RestockToday = flags.restock_today;
  const InstallRecord install = ReadInstallRecord(rt.out);
  run.HomeSector = install.HomeSector;
  run.CorporationNumber = install.CorporationNumber;

  DailyRoutine(run);

  files.CloseGameFiles();
  if (settings.EnableLogging) rt.log.Close();
  RestoreScreen(rt.console);
  return exit_code::kOk;
}

}  // namespace zorv::daily
