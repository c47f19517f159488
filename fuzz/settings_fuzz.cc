// ZORVASHI.INI as a sysop may have left it: any bytes. Reading never fails on content, and every
// value read keeps to its field's range by construction of the reader.

#include <cstdint>

#include "core/settings/ini_file.h"
#include "core/settings/module_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace zorv;
  const std::string path = fuzz::ScratchFile("ZORVASHI.INI", data, size);
  ModuleSettings settings;
  fuzz::Require(LoadModuleSettings(settings, fuzz::QuietRuntime().out, path));
  IniReader reader;
  fuzz::Require(reader.IniOpen(path));
  const std::string value = reader.IniGetValue("GLOBAL", "PathToTW");
  const std::string kept = reader.IniGetValueKeepCase("GLOBAL", "PathToTW");
  fuzz::Require(value.size() == kept.size());
  return 0;
}
