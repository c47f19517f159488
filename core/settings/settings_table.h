#ifndef ZORV_CORE_SETTINGS_SETTINGS_TABLE_H_
#define ZORV_CORE_SETTINGS_SETTINGS_TABLE_H_

// Every key of ZORVASHI.INI in one table, in the order the editor writes them: its section, its
// kind, the field it fills, the value a program holds without the file (built-in), the value the
// editor offers without the file, and the range the editor enforces. The programs' reader and the
// editor's load and save walk this one list, so a key cannot be read one way and written another.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/settings/module_settings.h"

namespace zorv {

class IniReader;

enum class SettingKind : uint8_t {
  kNumber,       // 32-bit signed, 16-bit or 8-bit unsigned: the low bits of the value are kept
  kFlag,         // "Y" or "N" when written
  kFighterMode,  // "DEFENSIVE", "TOLL" or "OFFENSIVE" when written; read by its first letter
  kPath,         // PathToTW: letter case kept, kept whole however long
  kDays,         // day digits, upper-cased
  kPassword,     // upper-cased, cut to 8 characters; empty means the built-in password
};

using SettingField =
    std::variant<int32_t ModuleSettings::*, uint16_t ModuleSettings::*, uint8_t ModuleSettings::*,
                 bool ModuleSettings::*, std::string ModuleSettings::*>;

struct SettingDescriptor {
  std::string_view section;
  std::string_view key;
  SettingKind kind;
  SettingField field;
  std::string_view built_in;        // as the editor would write it
  std::string_view editor_default;  // as the editor would write it
  int32_t min;                      // the inclusive range of a number; 0 and 0 for the others
  int32_t max;
  // A key added after files were first written: missing or empty, it reads as built_in.
  bool missing_reads_as_built_in = false;
  // What the key does, in one line, for the README's table of settings.
  std::string_view description = "";
};

// All keys, section by section.
std::span<const SettingDescriptor> SettingDescriptors();
// The key's entry (letter case ignored), or nullptr.
const SettingDescriptor* FindSetting(std::string_view key);

// The key's value from the open file: upper-cased, except for the game directory.
std::string ReadSettingValue(const IniReader& ini, const SettingDescriptor& setting);
// Stores a value as read from the file: numbers through TextToNumber in the field's width, flags
// through IniToBool, the fighter mode by its first letter (anything else keeps the mode), texts
// trimmed (and upper-cased but for the path) and cut to their capacity.
void ApplySettingValue(ModuleSettings& settings, const SettingDescriptor& setting,
                       std::string_view value);
// The field as the editor writes it; empty for a fighter mode other than 0, 1 or 2, whose line the
// editor leaves out.
std::string FormatSettingValue(const ModuleSettings& settings, const SettingDescriptor& setting);

// The settings the editor starts from when it has no file.
ModuleSettings EditorDefaultSettings();

}  // namespace zorv

#endif  // ZORV_CORE_SETTINGS_SETTINGS_TABLE_H_
