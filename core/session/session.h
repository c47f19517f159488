#ifndef ZORV_CORE_SESSION_SESSION_H_
#define ZORV_CORE_SESSION_SESSION_H_

// The start-up and close-down that the installer, the daily run, the uninstaller and the turn
// reset share, in one place: each program says what differs in its SessionOptions, runs Start,
// does its own work on what the session holds, and ends with Finish. A stop on the way (a Stop
// thrown anywhere) leaves the closing to the exit hooks, which give the log its footer.

#include <cstdint>
#include <memory>
#include <string>

#include "core/hostdata/host_files.h"
#include "core/nav/lane_finder.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/module_folder.h"
#include "core/runtime/runtime.h"
#include "core/runtime/timer.h"
#include "core/session/run_lock.h"
#include "core/settings/install_record.h"
#include "core/settings/module_settings.h"

namespace zorv {

struct SessionOptions {
  // The daily run keeps every game file, the log and the uninstall record open at once.
  bool raise_open_file_limit = false;
  // The uninstaller and the turn reset accept a parameter file named after "@".
  bool check_parameter_file = false;
  // The installer and the uninstaller show "INSTALLATION UTILITY" in the banner.
  bool utility_title = false;
  // The installer starts the log afresh; the others append to it.
  bool fresh_log = false;
  // ZORVASHI.DAT is read and checked before any game file is opened, so that a missing or
  // damaged one stops the program before anything is written.
  bool read_install_record = false;
  // The screen is given back whole at the end (all but the turn reset, which never narrows it).
  bool restore_screen = true;
  // The daily run shows its elapsed time with thousands separators (12,345.67); the utilities
  // show the plain number (12345.67).
  bool group_elapsed_time = false;
  // Where the module's own files are; empty is the current directory.
  std::string module_dir;
  // The guards before the game's files change: the folder's run lock, taken at start-up before
  // the log opens, and, when the game files open, the running-game check and the backup (as the
  // settings ask).
  bool guard_game_files = true;
};

// The number of the elapsed-time line: two decimals, no spaces, with or without thousands
// separators ("12,345.68" or "12345.68").
std::string ElapsedTimeText(double milliseconds, bool grouped);

class Session {
 public:
  Session(Runtime& runtime, SessionOptions options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // From the open-file limit to the opened log: the limit, the warp table, the parameter file,
  // the first time stamp, the settings, the banner, the game configuration (a failure stops with
  // exit code 1), the log, and ZORVASHI.DAT when the options ask for it.
  void Start();
  // The game's record files, all checked before the first one is created or changed; before
  // them the running-game check and the backup.
  void OpenGameFiles();
  // For a program that works on after the game files (the uninstaller); Finish then leaves them.
  void CloseGameFiles();
  // The game files closed (when open), "» Elapsed Time: ..." reported, the log closed, the screen
  // restored. A break requested by a signal on the way stops the program here with exit 130.
  void Finish();

  // The elapsed-time line alone, e.g. "» Elapsed Time: 12,345.67 milliseconds..." (or 12345.67).
  void ReportElapsedTime();
  // Output scrolls from the cursor's row to row 23, so that the banner stays on screen.
  void ConfineOutputBelowBanner();

  // The lane operations' view of the session: the navigation files live in the module's folder.
  LaneContext Lanes();

  Runtime& runtime() { return runtime_; }
  Reporter& out() { return runtime_.out; }
  Random& random() { return runtime_.random; }
  const ModuleFolder& folder() const { return folder_; }
  const ModuleSettings& settings() const { return settings_; }
  // Whether ZORVASHI.INI was read; without it the built-in values stand.
  bool settings_loaded() const { return settings_loaded_; }
  HostFiles& files() { return *files_; }
  WarpArray& warps() { return *warps_; }
  Navigator& navigator() { return *navigator_; }
  SpaceLanes& lanes() { return lanes_; }
  // ZORVASHI.DAT as read by Start (when the options ask for it).
  const InstallRecord& install() const { return install_; }
  TimeStamp start_stamp() const { return start_stamp_; }

 private:
  void LoadSettings();
  void OpenLog();

  Runtime& runtime_;
  SessionOptions options_;
  ModuleFolder folder_;
  ModuleSettings settings_;
  bool settings_loaded_ = false;
  std::unique_ptr<WarpArray> warps_;
  std::unique_ptr<HostFiles> files_;
  std::unique_ptr<Navigator> navigator_;
  SpaceLanes lanes_;
  InstallRecord install_;
  RunLock lock_;
  bool files_open_ = false;
  TimeStamp start_stamp_ = 0;
};

}  // namespace zorv

#endif  // ZORV_CORE_SESSION_SESSION_H_
