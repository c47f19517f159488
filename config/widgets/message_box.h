#ifndef ZORV_CONFIG_WIDGETS_MESSAGE_BOX_H_
#define ZORV_CONFIG_WIDGETS_MESSAGE_BOX_H_

// A one-line message in a frame: the text starts at the given column and row, and the frame
// lies around it.

#include <string_view>

#include "config/cell_screen.h"

namespace zorv::config {

void DrawMessageBox(CellScreen& screen, int col, int row, std::string_view text);

// The column that centres the text on the screen.
int CenteredMessageColumn(std::string_view text);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_WIDGETS_MESSAGE_BOX_H_
