#ifndef ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_
#define ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_

// Header-only, so that the benchmarks, which do not link the tests' support library, write their
// settings the same way.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/settings/ini_file.h"
#include "core/settings/module_settings.h"
#include "core/settings/settings_table.h"

namespace zorv::testing {

// Writes ZORVASHI.INI (or any name) with every key of the settings, as the editor would.
inline void WriteSettingsFile(const std::string& path, const ModuleSettings& settings) {
  IniWriter ini;
  if (!ini.IniCreate(path)) throw std::runtime_error("cannot write " + path);
  std::string_view section;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    if (setting.section != section) {
      section = setting.section;
      ini.IniWriteSection(section);
    }
    const std::string value = FormatSettingValue(settings, setting);
    if (!value.empty() || setting.kind != SettingKind::kFighterMode) {
      ini.IniWriteKey(setting.key, value);
    }
  }
  if (!ini.IniClose()) throw std::runtime_error("cannot write " + path);
}

// Settings that make the daily run play every day and restock, with the log on and plain (no
// colour sequences in the log), on the game in game_dir.
inline ModuleSettings PlayingSettings(const std::string& game_dir) {
  ModuleSettings settings;
  settings.PathToTW = game_dir;
  settings.DaysToRun = "1234567";
  settings.DaysToRestock = "1234567";
  settings.EnableLogging = true;
  settings.ANSIInLog = false;
  return settings;
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_
