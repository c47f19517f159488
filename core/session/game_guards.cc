/*
 * The three guards a session passes before it opens the game's files: the folder's run lock, the
 * running-game check and the backup. Each one either returns quietly or reports in light red and
 * stops the program through StopProgram with its own exit code, so a caller that reaches its next
 * line knows the guard passed. Refuse gives the two-line message shared by the lock and
 * running-game refusals, while I/O failures go through ReportIoError instead.
 */
#include "core/session/game_guards.h"

#include <filesystem>

#include "core/runtime/ansi.h"
#include "core/runtime/clock.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"
#include "core/session/game_backup.h"
#include "core/session/game_in_use.h"
#include "core/settings/module_settings.h"

namespace zorv {
namespace {

// The first line says what was found and the second what it means; being noreturn lets the switch
// cases below end without a return.
[[noreturn]] void Refuse(Reporter& out, const std::string& why, const std::string& what, int code) {
  out.Line(AnsiLightRed() + why);
  out.Line(AnsiLightRed() + what + "  Unable to continue...");
  StopProgram(code);
}

}  // namespace

// The lock lives in the caller's RunLock, the session's lock_, so it is held as long as that
// object and not just for this call; every case of the switch returns or stops.
void TakeRunLock(Reporter& out, const ModuleFolder& folder, RunLock& lock) {
  const std::string path = folder.Path(kLockFileName);
  switch (lock.Acquire(path)) {
    case RunLock::Result::kAcquired:
      return;
    case RunLock::Result::kHeldElsewhere:
      Refuse(out, "Another ZORVASHI program is working in this folder (" + path + " is locked).",
             "Only one may run at a time.", exit_code::kBusy);
    // The lock file could not be opened, or the lock call failed for a reason other than another
    // holder; it ends with the same exit code as a held lock.
    case RunLock::Result::kFailed:
      ReportIoError(out, lock.error(), "creating " + path);
      StopProgram(exit_code::kBusy);
  }
}

void CheckGameNotRunning(Reporter& out, const ModuleSettings& settings,
                         const std::vector<std::string>& game_files) {
  if (!settings.CheckRunningGame) return;
  // Needed because FindFileHolder also answers "no holder" when the process folder cannot be
  // opened, so without this check an unreadable process list would pass as a game not running.
  if (!ProcessTableReadable()) {
    Refuse(out, "The process list cannot be read to check that the game is not running.",
           "Set CheckRunningGame=N in [SAFETY] to run without the check.", exit_code::kGameRunning);
  }
  if (const auto holder = FindFileHolder(game_files)) {
    Refuse(out,
           "Process " + std::to_string(holder->pid) + " (" + holder->command + ") has " +
               holder->path + " open.",
           "The game must not run while this program works on its files.", exit_code::kGameRunning);
  }
}

void BackUpGameFiles(Reporter& out, const ModuleSettings& settings, const ModuleFolder& folder,
                     const Clock& clock, const std::vector<std::string>& game_files) {
  if (!settings.BackupGameFiles) return;
  const BackupResult result = BackupGameFiles(game_files, folder.Path(kBackupFolderName),
                                              clock.Now(), settings.BackupsToKeep);
  // The backup runs before OpenGameFiles opens anything, which is why the message can promise
  // nothing was changed; result.where names the file or folder that failed.
  if (result.error != io_error::kNone) {
    ReportIoError(out, result.error, "backing up " + result.where);
    out.Line(AnsiLightRed() + "Nothing was changed.  Unable to continue...");
    StopProgram(exit_code::kBackupFailed);
  }
  // The log may be shown to the game's callers: where the copies lie is for the console only.
  out.ConsoleLine(AnsiGreen() + Mark() + "Game files copied to " + result.folder + "...");
}

}  // namespace zorv
