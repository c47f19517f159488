#ifndef ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_
#define ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_

#include <string>

#include "core/settings/module_settings.h"

namespace zorv::testing {

// Writes ZORVASHI.INI (or any name) with every key of the settings, as the editor would.
void WriteSettingsFile(const std::string& path, const ModuleSettings& settings);

// Settings that make the daily run play every day and restock, with the log on and plain (no
// colour sequences in the log), on the game in game_dir.
ModuleSettings PlayingSettings(const std::string& game_dir);

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_SETTINGS_FILE_H_
