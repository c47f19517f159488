/*
 * Saves the settings through an IniWriter. Every setting is written under a temporary name first;
 * then the existing file, if there is one, is copied to the next numbered backup; then IniClose
 * puts the new file in place. Each step that fails returns a SaveResult with its status and error
 * number and leaves the old file unchanged. SaveFailureMessage turns such a result into the text
 * for a message box.
 */
#include "config/settings_writer.h"

#include <unistd.h>

#include "config/numbered_backup.h"
#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings_table.h"

namespace zorv::config {
namespace {

using Status = SaveResult::Status;

// A section header is written whenever a setting's section differs from the previous one's, so
// settings that follow each other in one section share one header.
bool WriteAllSettings(IniWriter& writer, const ModuleSettings& settings) {
  std::string_view section;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    if (setting.section != section) {
      if (!writer.IniWriteSection(setting.section)) return false;
      section = setting.section;
    }
    const std::string value = FormatSettingValue(settings, setting);
    // A fighter mode the programs do not know gets no line: they keep their own then.
    if (setting.kind == SettingKind::kFighterMode && value.empty()) continue;
    if (!writer.IniWriteKey(setting.key, value)) return false;
  }
  return true;
}

// A failure keeps no backup name, since the old file stays the one in force.
SaveResult Failure(Status status, int error) { return SaveResult{status, error, ""}; }

}  // namespace

SaveResult EditorWriteSettings(const ModuleSettings& settings,
                               const std::filesystem::path& folder) {
  const std::string ini_path = (folder / kSettingsFileName).string();
  IniWriter writer;
  if (!writer.IniCreate(ini_path)) return Failure(Status::kCannotCreate, writer.error());
  // Until IniClose the new file lies under a temporary name: returning drops it.
  if (!WriteAllSettings(writer, settings)) return Failure(Status::kNotWritten, writer.error());

  SaveResult result;
  std::string backup_path;
  bool backup_name_was_free = false;
  std::string old_file;
  // A backup is kept only when the file exists and ReplacementTarget gives, without error, the old
  // file that will be replaced.
  if (FileExists(ini_path) && ReplacementTarget(ini_path, old_file) == io_error::kNone) {
    result.backup = NextBackupName(folder);
    backup_path = (folder / result.backup).string();
    // This is checked before KeepBackup so that cleanup removes only a backup this save created,
    // never a file that already had the name.
    backup_name_was_free = !HasDirectoryEntry(backup_path);
    const int failure = KeepBackup(old_file, backup_path);
    if (failure != io_error::kNone) return Failure(Status::kNoBackup, failure);
  }
  if (!writer.IniClose()) {
    // The old file is still in place; a fresh backup of it would only be a stray copy.
    if (backup_name_was_free) ::unlink(backup_path.c_str());
    return Failure(Status::kNotWritten, writer.error());
  }
  // On success the status is kSaved, the error is 0, and backup names the copy kept, or is empty
  // when there was no old file.
  return result;
}

std::string SaveFailureMessage(const SaveResult& result) {
  // Example: an error text "Disk full." becomes " (Disk full)" and is placed before ", old
  // settings kept.".
  std::string reason(IoErrorText(result.error));
  if (reason.ends_with('.')) reason.pop_back();
  reason = " (" + reason + ")";
  switch (result.status) {
    case Status::kSaved:
      return "";
    case Status::kCannotCreate:
      // This message carries no error reason.
      return std::string(kCannotCreateMessage);
    case Status::kNotWritten:
      return " Unable to write ZORVASHI.INI" + reason + ", old settings kept. ";
    case Status::kNoBackup:
      return " Unable to keep a backup of ZORVASHI.INI" + reason + ", old settings kept. ";
  }
  return "";
}

}  // namespace zorv::config
