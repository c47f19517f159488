#ifndef ZORV_CONFIG_NUMBERED_BACKUP_H_
#define ZORV_CONFIG_NUMBERED_BACKUP_H_

// Every save keeps the settings it replaces as ZORVASHI.000, ZORVASHI.001, ... ZORVASHI.999, so
// that a sysop can go back to any earlier version.

#include <filesystem>
#include <string>

namespace zorv::config {

inline constexpr int kLastBackupNumber = 999;

// Whether the folder holds anything under that name, a broken link included.
bool HasDirectoryEntry(const std::filesystem::path& path);

// "ZORVASHI." and the number in three digits.
std::string BackupFileName(int number);

// The first of ZORVASHI.000 to ZORVASHI.998 that has no entry in the folder (not even a broken
// link), or ZORVASHI.999 when all of those are taken.
std::string NextBackupName(const std::filesystem::path& folder);

// Keeps what the regular file `source` holds now under `backup`, replacing a file of that name:
// a hard link where the file system allows one (the old file itself, permissions and all), a
// copy with the same permissions otherwise. Returns 0 or the I/O error number; on failure no
// backup and no temporary file is left.
int KeepBackup(const std::string& source, const std::string& backup);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_NUMBERED_BACKUP_H_
