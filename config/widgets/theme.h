/*
 * Named Colors pairs for each widget and screen area, so a widget picks its look by its role
 * rather than by colour.
 */
#ifndef ZORV_CONFIG_WIDGETS_THEME_H_
#define ZORV_CONFIG_WIDGETS_THEME_H_

// The editor's colours in one place.

#include "config/cell_screen.h"

namespace zorv::config::theme {

using namespace color;

inline constexpr Colors kDesktop{kLightGray, kBlue};
inline constexpr Colors kTitleBar{kBlack, kCyan};
inline constexpr Colors kTitleBarFill{kWhite, kCyan};
inline constexpr Colors kNoteBox{kBlack, kLightGray};

inline constexpr Colors kWindowFrame{kLightCyan, kBlue};
inline constexpr Colors kWindowTitle{kYellow, kBlue};
inline constexpr Colors kLabel{kWhite, kBlue};
inline constexpr Colors kField{kBlack, kCyan};
inline constexpr Colors kFieldFocus{kWhite, kRed};

inline constexpr Colors kMenuFrame{kWhite, kBlue};
inline constexpr Colors kMenuItem{kLightGray, kBlue};
inline constexpr Colors kMenuFocus{kBlack, kLightGray};

// The frame and item pairs are equal, so a pick list's frame, title and unfocused items all look
// the same.
inline constexpr Colors kListFrame{kBlack, kLightGray};
inline constexpr Colors kListItem{kBlack, kLightGray};
inline constexpr Colors kListFocus{kWhite, kBlack};

// DrawMessageBox uses this pair for both the frame and the text.
inline constexpr Colors kMessage{kWhite, kRed};

}  // namespace zorv::config::theme

#endif  // ZORV_CONFIG_WIDGETS_THEME_H_
