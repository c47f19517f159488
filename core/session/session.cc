/*
 * Runs a program's start-up and close-down around its own work. Start builds the session's state
 * in an order it depends on: the settings before the banner and logger, the run lock before the
 * host files and log, and the host files before the log, the navigator and the install record,
 * which use their date text and sector count. OpenGameFiles runs the guards and then opens the
 * record files, setting files_open_. Finish undoes this in turn: files closed if still open,
 * elapsed time reported, log closed, screen given back.
 */
#include "core/session/session.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/runtime/banner.h"
#include "core/runtime/break_guard.h"
#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/log.h"
#include "core/runtime/open_files.h"
#include "core/runtime/parameter_file.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"
#include "core/session/game_guards.h"

namespace zorv {
namespace {

// Opened in the module's folder by OpenLog.
constexpr std::string_view kLogFileName = "ZORVASHI.LOG";
constexpr int kLastBandRow = 23;

}  // namespace

Session::Session(Runtime& runtime, SessionOptions options)
    : runtime_(runtime), options_(std::move(options)), folder_(options_.module_dir) {}

void Session::Start() {
  if (options_.raise_open_file_limit) {
    RaiseOpenFileLimit(runtime_.console, runtime_.keyboard, runtime_.exit_hooks);
  }
  // Allocated before the navigator, which is built on *warps_.
  warps_ = AllocateWarpArray(out());
  if (options_.check_parameter_file) CheckParameterFile(runtime_.args(), runtime_.console);
  // The elapsed time reported by Finish counts from this stamp.
  start_stamp_ = runtime_.timer.Read();
  LoadSettings();
  ShowBanner(out(), options_.utility_title, runtime_.multitasker, settings_.EnableTimeSlices);
  // Taken before the game configuration is read and the log opened, so a second program stops
  // before touching either.
  if (options_.guard_game_files) TakeRunLock(out(), folder_, lock_);

  files_ = std::make_unique<HostFiles>(out(), runtime_.clock, settings_.PathToTW);
  if (!files_->ReadGameConfig()) StopProgram(exit_code::kFailure);
  // Only after files_ exists: the log header takes the game's date text from it.
  if (settings_.EnableLogging) OpenLog();
  navigator_ = std::make_unique<Navigator>(*warps_, out(), settings_.EnablePathCalculations);
  if (options_.read_install_record) {
    install_ =
        ReadInstallRecord(out(), folder_.Path(kInstallRecordFileName), files_->max_sectors());
  }
}

void Session::LoadSettings() {
  settings_loaded_ = LoadModuleSettings(settings_, out(), folder_.Path(kSettingsFileName));
  runtime_.log.Configure(settings_.EnableLogging, settings_.ANSIInLog);
  runtime_.slicer.set_enabled(settings_.EnableTimeSlices);
}

void Session::OpenLog() {
  runtime_.log.Open(folder_.Path(kLogFileName), options_.fresh_log, files_->DateText(),
                    CurrentTimeText(runtime_.clock));
}

void Session::OpenGameFiles() {
  if (options_.guard_game_files) {
    const std::vector<std::string> paths = files_->GameFilePaths();
    CheckGameNotRunning(out(), settings_, paths);
    BackUpGameFiles(out(), settings_, folder_, runtime_.clock, paths);
  }
  files_->OpenGameFiles();
  files_open_ = true;
}

void Session::CloseGameFiles() {
  // Cleared before closing so a later Finish never closes the files a second time.
  files_open_ = false;
  files_->CloseGameFiles();
}

void Session::Finish() {
  // A signal after the last record still ends the run as interrupted, the log closed after it.
  CheckBreak(out());
  if (files_open_) CloseGameFiles();
  ReportElapsedTime();
  if (settings_.EnableLogging) runtime_.log.Close();
  // Without restore_screen the screen is left as the program drew it.
  if (!options_.restore_screen) return;
  // Light grey on the whole screen, the cursor at the start of row 24: where the shell goes on.
  Console& console = runtime_.console;
  console.SetTextColor(kLightGray);
  console.SetOutputRows(1, 25);
  console.GotoXY(1, 24);
}

// Both forms carry two decimals; Trim strips the spaces around the grouped text. For example
// 12345.678 gives "12345.68" plain, rounded by %.2f.
std::string ElapsedTimeText(double milliseconds, bool grouped) {
  if (grouped) return Trim(FormatThousands(milliseconds, 10, 2));
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.2f", milliseconds);
  return plain;
}

void Session::ReportElapsedTime() {
  const Timer& timer = runtime_.timer;
  const double ms = timer.ElapsedMilliseconds(start_stamp_, timer.Read());
  out().Line(AnsiRed() + Mark() + "Elapsed Time: " + AnsiLightRed() +
             ElapsedTimeText(ms, options_.group_elapsed_time) + AnsiRed() + " milliseconds...");
}

void Session::ConfineOutputBelowBanner() {
  Console& console = runtime_.console;
  // The band runs from the cursor's current row down to row 23, so it must be called once the
  // banner is drawn.
  console.SetOutputRows(console.screen().absolute_row(), kLastBandRow);
}

LaneContext Session::Lanes() {
  // Dereferences files_, warps_ and navigator_, so it needs Start to have run.
  return LaneContext{out(), runtime_.keyboard, *files_, *warps_, *navigator_, lanes_, folder_};
}

}  // namespace zorv
