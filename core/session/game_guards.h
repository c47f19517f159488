#ifndef ZORV_CORE_SESSION_GAME_GUARDS_H_
#define ZORV_CORE_SESSION_GAME_GUARDS_H_

// The guards a program passes before it changes the game's files, beyond what the game itself
// asks: one of our programs at a time in a module folder, never while a process holds a game file
// open, and a copy of the files taken first. Each failed guard reports and stops the program
// with its own exit code before anything is written.

#include <string>
#include <vector>

#include "core/runtime/module_folder.h"
#include "core/session/run_lock.h"

namespace zorv {

class Clock;
class Reporter;
struct ModuleSettings;

inline constexpr std::string_view kLockFileName = "ZORVASHI.LCK";

// Takes the folder's lock for the rest of the run, or stops with exit code 97.
void TakeRunLock(Reporter& out, const ModuleFolder& folder, RunLock& lock);

// With CheckRunningGame set: stops with exit code 98 when another process holds one of the game's
// files open, or when the process list cannot be read to tell.
void CheckGameNotRunning(Reporter& out, const ModuleSettings& settings,
                         const std::vector<std::string>& game_files);

// With BackupGameFiles set: copies the game's files into a dated folder of ZORVASHI.BAK, keeping
// BackupsToKeep copies, or stops with exit code 96.
void BackUpGameFiles(Reporter& out, const ModuleSettings& settings, const ModuleFolder& folder,
                     const Clock& clock, const std::vector<std::string>& game_files);

}  // namespace zorv

#endif  // ZORV_CORE_SESSION_GAME_GUARDS_H_
