#ifndef ZORV_CONFIG_SETTINGS_WRITER_H_
#define ZORV_CONFIG_SETTINGS_WRITER_H_

// Saving ZORVASHI.INI. The nightly run reads this file unattended, so a save either puts a
// complete new file in place with the old one kept as the next numbered backup, or changes
// nothing and says why: the new file is written under a temporary name with every write and the
// close checked, then the backup is kept, then the new file replaces the old one in one rename.
//
// The file: for every section in the settings table's order an empty line and the header, then
// one "key=value" line per key: numbers in plain digits, flags Y or N, the fighter mode as
// DEFENSIVE, TOLL or OFFENSIVE, the path, the day lists and the faction's password as their text.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/settings/module_settings.h"

namespace zorv::config {

struct SaveResult {
  enum class Status {
    kSaved,
    kCannotCreate,  // the new file could not be started
    kNotWritten,    // a write, the flush or the close failed
    kNoBackup,      // the old file could not be kept
  };
  Status status = Status::kSaved;
  int error = 0;       // the I/O error number of a failure
  std::string backup;  // the backup's file name; empty when there was no old file
};

// Saves the settings as ZORVASHI.INI in folder. On any failure ZORVASHI.INI is as it was.
SaveResult EditorWriteSettings(const ModuleSettings& settings, const std::filesystem::path& folder);

inline constexpr std::string_view kCannotCreateMessage = " Unable to create ZORVASHI.INI. ";

// The message box text for a failed save.
std::string SaveFailureMessage(const SaveResult& result);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SETTINGS_WRITER_H_
