#include "config/settings_reader.h"

#include <algorithm>

#include "core/runtime/text.h"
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
  ClampToEditorRanges(read);
  settings = read;
  return true;
}

void ClampToEditorRanges(ModuleSettings& settings) {
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    if (setting.kind != SettingKind::kNumber) continue;
    const int32_t value = TextToNumber(FormatSettingValue(settings, setting));
    const int32_t clamped = std::clamp(value, setting.min, setting.max);
    if (clamped != value) ApplySettingValue(settings, setting, std::to_string(clamped));
  }
}

}  // namespace zorv::config
