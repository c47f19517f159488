#ifndef ZORV_CONFIG_SCREENS_SETTINGS_SCREEN_H_
#define ZORV_CONFIG_SCREENS_SETTINGS_SCREEN_H_

// One settings screen: a framed window with its title above and "[F2 - PickList]" below, the
// labels, and the field table the operator edits. Leaving it (Escape, or Enter on the last field)
// keeps every edit in the settings for the next visit and for the save.

#include "config/display.h"
#include "config/screens/screen_layouts.h"
#include "core/settings/module_settings.h"

namespace zorv::config {

inline constexpr std::string_view kPickListNote = "[F2 - PickList]";

// Draws the window and its labels, without the fields.
void DrawSettingsWindow(CellScreen& screen, const ScreenLayout& layout);

// Runs the screen over what the display shows; the display is as before when it returns.
void RunSettingsScreen(Display& display, const ScreenLayout& layout, ModuleSettings& settings);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_SETTINGS_SCREEN_H_
