#ifndef ZORV_CONFIG_SCREENS_SCREEN_LAYOUTS_H_
#define ZORV_CONFIG_SCREENS_SCREEN_LAYOUTS_H_

// The settings screens as data (the nine of the original editor, then the safety guards): each
// window's place and title, and each field's row, label and setting. A label ends with a bracketed
// mask of dots, which is the field's place; the kind and range of a field are its setting's
// (settings_table.h).

#include <span>
#include <string_view>
#include <vector>

#include "config/widgets/frame.h"

namespace zorv::config {

enum class PickKind { kNone, kYesNo, kFighterModes, kShipClasses, kPlayers, kDays };

struct FieldLayout {
  int row;
  std::string_view label;
  std::string_view key;  // the setting's key
  PickKind pick;         // the list under F2
};

struct ScreenLayout {
  std::string_view menu_item;  // as the configuration menu names it
  std::string_view title;
  Rect window;
  int label_col;
  std::vector<FieldLayout> fields;
};

// In the order of the configuration menu.
std::span<const ScreenLayout> SettingsScreens();

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_SCREEN_LAYOUTS_H_
