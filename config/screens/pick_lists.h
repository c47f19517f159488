#ifndef ZORV_CONFIG_SCREENS_PICK_LISTS_H_
#define ZORV_CONFIG_SCREENS_PICK_LISTS_H_

// The lists under F2: yes/no, the fighter modes, the ship classes, the number of players, and
// the days of the week, a multiple-choice list whose tagged days become the field's digits.

#include <optional>
#include <string>
#include <string_view>

#include "config/display.h"
#include "config/screens/screen_layouts.h"
#include "config/widgets/field_table.h"

namespace zorv::config {

inline constexpr std::string_view kDaysListMessage =
    " Use the [SPACEBAR] to tag the days in the list. ";

// Opens the field's list next to it, over what the display shows, and runs it. Returns the
// field's new text, or nothing when the list was escaped (or the field has no list); the display
// is as before when it returns.
std::optional<std::string> RunPickList(Display& display, PickKind kind, const FieldSpec& field,
                                       const std::string& value);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_PICK_LISTS_H_
