/*
 * Binds each field of a screen layout to its setting and converts between the setting's value and
 * the field's text. SettingOf finds the descriptor by the layout's key. FieldFor takes the field's
 * column and width from the label's bracket mask and its kind, range and allowed characters from
 * the setting. FieldText and StoreFieldText carry values between the settings and the field table
 * through FormatSettingValue and ApplySettingValue.
 */
#include "config/screens/field_binding.h"

#include <stdexcept>

namespace zorv::config {
namespace {

// Day digits 1 (Sunday) to 7, and R for a random choice each day.
constexpr std::string_view kDayCharacters = "1234567R";

// Only flags and fighter modes become one-letter choice fields, so only their text is cut to its
// first character.
bool ShownByItsLetter(SettingKind kind) {
  return kind == SettingKind::kFlag || kind == SettingKind::kFighterMode;
}

}  // namespace

const SettingDescriptor& SettingOf(const FieldLayout& layout) {
  const SettingDescriptor* setting = FindSetting(layout.key);
  // A key missing from the settings table is a layout error, so it throws rather than returning a
  // field without a setting.
  if (setting == nullptr) throw std::logic_error("no setting " + std::string(layout.key));
  return *setting;
}

FieldSpec FieldFor(const FieldLayout& layout, int label_col) {
  const SettingDescriptor& setting = SettingOf(layout);
  // Example: the label "Level [...]" at label_col 10 has open 6 and close 10, so the field starts
  // at column 17 and is 3 wide.
  const std::size_t open = layout.label.find('[');
  const std::size_t close = layout.label.find(']', open);
  FieldSpec field;
  field.col = label_col + static_cast<int>(open) + 1;
  field.row = layout.row;
  field.width = static_cast<int>(close - open - 1);
  switch (setting.kind) {
    case SettingKind::kNumber:
      field.kind = FieldKind::kNumber;
      field.min = setting.min;
      field.max = setting.max;
      break;
    case SettingKind::kFlag:
      field.kind = FieldKind::kChoice;
      field.allowed = "YN";
      break;
    case SettingKind::kFighterMode:
      field.kind = FieldKind::kChoice;
      field.allowed = "DTO";
      break;
    case SettingKind::kPath:
      field.keep_case = true;  // a Linux path
      break;
    case SettingKind::kDays:
      field.allowed = kDayCharacters;
      break;
    // A password is a plain text field: any printable character, stored in capitals because
    // keep_case stays false.
    case SettingKind::kPassword:
      break;
  }
  return field;
}

std::string FieldText(const ModuleSettings& settings, const SettingDescriptor& setting) {
  const std::string text = FormatSettingValue(settings, setting);
  // An empty text stays empty, since substr(0, 1) of an empty string is empty.
  if (ShownByItsLetter(setting.kind)) return text.substr(0, 1);
  return text;
}

void StoreFieldText(ModuleSettings& settings, const SettingDescriptor& setting,
                    std::string_view text) {
  ApplySettingValue(settings, setting, text);
}

}  // namespace zorv::config
