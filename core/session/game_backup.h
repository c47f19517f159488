#ifndef ZORV_CORE_SESSION_GAME_BACKUP_H_
#define ZORV_CORE_SESSION_GAME_BACKUP_H_

// A copy of the game's files, taken before a program changes them: the only copy of a game that
// players have built for years deserves one. Each copy is a folder named after the time it was
// taken, under a backup folder beside the module's files. A copy is whole or absent: the files
// are written into a folder under a temporary name, every write and close checked, and the
// folder takes its dated name only at the end.

#include <string>
#include <vector>

#include "core/runtime/clock.h"

namespace zorv {

inline constexpr std::string_view kBackupFolderName = "ZORVASHI.BAK";

struct BackupResult {
  int error = 0;       // 0, or the I/O error number of the failure
  std::string where;   // the file or folder that failed
  std::string folder;  // the copy made, on success
};

// "20261213-040512" for the time given; a second copy in the same second gets "-2", "-3", ...
std::string BackupStamp(const LocalTime& time);

// Copies the files that exist among paths (by their names) into a new dated folder under root,
// creating root when missing, then removes the oldest copies beyond keep (at least the new one
// stays) and any half-made copy an earlier run left. The root must be a real folder, not a link.
BackupResult BackupGameFiles(const std::vector<std::string>& paths, const std::string& root,
                             const LocalTime& time, int keep);

// The dated copies under root, oldest first.
std::vector<std::string> ListBackups(const std::string& root);

}  // namespace zorv

#endif  // ZORV_CORE_SESSION_GAME_BACKUP_H_
