#include "config/settings_reader.h"

#include "core/settings/ini_file.h"
#include "core/settings/settings_table.h"

namespace zorv::config {

bool EditorReadSettings(const std::string& path, ModuleSettings& settings) {
  IniReader ini;
  if (!ini.IniOpen(path)) return false;
  // A key missing from the file reads as the programs read it, not as the editor's default: the
  // fields must show what the programs would run on.
  ModuleSettings read;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    ApplySettingValue(read, setting, ReadSettingValue(ini, setting));
  }
  settings = read;
  return true;
}

}  // namespace zorv::config
