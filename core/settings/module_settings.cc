#include "core/settings/module_settings.h"

#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings_table.h"

namespace zorv {

bool LoadModuleSettings(ModuleSettings& settings, Reporter& out, const std::string& file_name) {
  IniReader ini;
  // Both lines only tell the sysop watching: the log opens later, once the settings say whether
  // there is to be one.
  if (!ini.IniOpen(file_name)) {
    out.ConsoleLine(AnsiLightRed() + std::string(kMarker) + "  Error reading " + file_name +
                    "; Re-run Config Program...");
    return false;
  }
  out.ConsoleLine(AnsiGreen() + std::string(kMarker) + "  Reading " + file_name + "...");
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    ApplySettingValue(settings, setting, ReadSettingValue(ini, setting));
  }
  ini.IniClose();
  return true;
}

}  // namespace zorv
