#ifndef ZORV_CONFIG_SCREENS_MAIN_MENU_H_
#define ZORV_CONFIG_SCREENS_MAIN_MENU_H_

// The configuration menu with the note box below it: each settings item opens its screen, and the
// menu comes back when the screen is left, until the operator saves or leaves without saving.

#include <string_view>

#include "config/display.h"
#include "core/settings/module_settings.h"

namespace zorv::config {

inline constexpr std::string_view kMenuTitle = "CONFIGURATION MENU";

enum class MenuExit { kSave, kAbort };

// Draws the note box below the menu.
void DrawMenuNote(CellScreen& screen);

MenuExit RunMainMenu(Display& display, ModuleSettings& settings);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_MAIN_MENU_H_
