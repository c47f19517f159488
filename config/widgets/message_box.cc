/*
 * Frames one line of text one cell out on every side: text 5 wide at column 10, row 3 gets Rect{9,
 * 2, 15, 4}, which DrawBox clears before the text is put.
 */
#include "config/widgets/message_box.h"

#include "config/widgets/frame.h"
#include "config/widgets/theme.h"

namespace zorv::config {

void DrawMessageBox(CellScreen& screen, int col, int row, std::string_view text) {
  const int width = static_cast<int>(text.size());
  DrawBox(screen, Rect{col - 1, row - 1, col + width, row + 1}, theme::kMessage);
  screen.Put(col, row, text, theme::kMessage);
}

int CenteredMessageColumn(std::string_view text) { return CenteredColumn(1, kScreenWidth, text); }

}  // namespace zorv::config
