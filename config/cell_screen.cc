/*
 * Writes into the fixed grid through one bounds check in PutChar, which Put and Fill both go
 * through, so any part of a write that falls outside the 80 x 25 screen is dropped cell by cell
 * while the rest is still drawn.
 */
#include "config/cell_screen.h"

namespace zorv::config {

const Cell& CellScreen::At(int col, int row) const {
  static const Cell kBlank;
  return Inside(col, row) ? cells_[Index(col, row)] : kBlank;
}

void CellScreen::PutChar(int col, int row, uint8_t ch, Colors colors, bool focus) {
  if (!Inside(col, row)) return;
  cells_[Index(col, row)] = Cell{ch, colors, focus};
}

void CellScreen::Put(int col, int row, std::string_view text, Colors colors, bool focus) {
  for (char c : text) PutChar(col++, row, static_cast<uint8_t>(c), colors, focus);
}

void CellScreen::Fill(int left, int top, int right, int bottom, uint8_t ch, Colors colors) {
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) PutChar(col, row, ch, colors);
  }
}

std::string CellScreen::Text(int col, int row, int width) const {
  // A width of 0 runs to the right edge: from column 75 it is 80 - 75 + 1 = 6 cells.
  if (width == 0) width = kScreenWidth - col + 1;
  std::string text;
  for (int c = col; c < col + width; ++c) text += static_cast<char>(At(c, row).ch);
  return text;
}

void CellScreen::SetCursor(int col, int row) {
  cursor_visible_ = Inside(col, row);
  cursor_col_ = col;
  cursor_row_ = row;
}

}  // namespace zorv::config
