/*
 * Paints the editor's background: every cell shaded, with full-width bars of centred text on the
 * first and last rows, and the cursor hidden.
 */
#include "config/screens/title_screen.h"

#include "config/widgets/frame.h"
#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

void DrawBar(CellScreen& screen, int row, std::string_view text) {
  // The fill runs the bar's colour across the whole row, beyond the text.
  screen.Fill(1, row, kScreenWidth, row, ' ', theme::kTitleBarFill);
  screen.Put(CenteredColumn(1, kScreenWidth, text), row, text, theme::kTitleBar);
}

}  // namespace

void DrawTitleScreen(CellScreen& screen) {
  screen.Fill(1, 1, kScreenWidth, kScreenHeight, kShadeChar, theme::kDesktop);
  DrawBar(screen, 1, kEditorTitle);
  DrawBar(screen, kScreenHeight, kMakersNotice);
  screen.HideCursor();
}

}  // namespace zorv::config
