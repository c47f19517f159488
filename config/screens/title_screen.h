#ifndef ZORV_CONFIG_SCREENS_TITLE_SCREEN_H_
#define ZORV_CONFIG_SCREENS_TITLE_SCREEN_H_

// The editor's background: the whole screen shaded, a title bar on the first row and the maker's
// notice on the last.

#include <string_view>

#include "config/cell_screen.h"

namespace zorv::config {

inline constexpr std::string_view kEditorTitle = "ZOV ARUVUZADAZO CONFIGURATION UTILITY";
inline constexpr std::string_view kMakersNotice =
    "ZOV ARUVUZADAZO for TradeWars 2002 v2 - Linux edition";

void DrawTitleScreen(CellScreen& screen);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_SCREENS_TITLE_SCREEN_H_
