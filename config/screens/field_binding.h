#ifndef ZORV_CONFIG_SCREENS_FIELD_BINDING_H_
#define ZORV_CONFIG_SCREENS_FIELD_BINDING_H_

// Between a setting and its field: where the field lies, what it takes, and the setting's value
// as the field's text and back. A flag is shown as Y or N and a fighter mode by its letter D, T
// or O; numbers as plain digits; the path and the day lists as their text.

#include <string>
#include <string_view>

#include "config/screens/screen_layouts.h"
#include "config/widgets/field_table.h"
#include "core/settings/module_settings.h"
#include "core/settings/settings_table.h"

namespace zorv::config {

// The field's setting; every key of the layouts is one of the table's.
const SettingDescriptor& SettingOf(const FieldLayout& layout);

// The field of a label written at label_col: its place is the dots between the label's brackets,
// its kind and range are the setting's. Neighbours are left for LinkInNumberOrder.
FieldSpec FieldFor(const FieldLayout& layout, int label_col);

std::string FieldText(const ModuleSettings& settings, const SettingDescriptor& setting);
void StoreFieldText(ModuleSettings& settings, const SettingDescriptor& setting,
                    std::string_view text);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_FIELD_BINDING_H_
