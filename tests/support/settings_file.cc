/*
 * Writes each setting descriptor as a key in an INI file and builds the settings a playing test
 * uses.
 */
#include "tests/support/settings_file.h"

#include <stdexcept>

#include "core/settings/ini_file.h"
#include "core/settings/settings_table.h"

namespace zorv::testing {

void WriteSettingsFile(const std::string& path, const ModuleSettings& settings) {
  IniWriter ini;
  if (!ini.IniCreate(path)) throw std::runtime_error("cannot write " + path);
  // Starts empty, so a section header is written at the first non-empty section name and again at
  // each change. Descriptors of one section must be adjacent, or that section is written twice.
  std::string_view section;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    if (setting.section != section) {
      section = setting.section;
      ini.IniWriteSection(section);
    }
    const std::string value = FormatSettingValue(settings, setting);
    // Only a fighter-mode key whose formatted value is empty is left out; every other key is
    // written, even when empty.
    if (!value.empty() || setting.kind != SettingKind::kFighterMode) {
      ini.IniWriteKey(setting.key, value);
    }
  }
  if (!ini.IniClose()) throw std::runtime_error("cannot write " + path);
}

ModuleSettings PlayingSettings(const std::string& game_dir) {
  ModuleSettings settings;
  settings.PathToTW = game_dir;
  settings.DaysToRun = "1234567";
  settings.DaysToRestock = "1234567";
  settings.EnableLogging = true;
  settings.ANSIInLog = false;
  return settings;
}

}  // namespace zorv::testing
