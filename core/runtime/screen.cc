/*
 * Keeps the 80 x 25 grid of cells and a cursor whose row is counted from the top of an output
 * band, so scrolling and clearing touch only the band's rows. Control codes move the cursor, and
 * other characters go through PlaceGlyph, which wraps and scrolls like a text screen. An optional
 * observer hears each change in the order it happens.
 */
#include "core/runtime/screen.h"

#include <algorithm>

namespace zorv {
namespace {
constexpr uint8_t kBell = 7;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCarriageReturn = 13;
}  // namespace

Screen::Screen() = default;

void Screen::SetOutputRows(int first, int last) {
  // A band that cannot be (the cursor already below its last row, say) is ignored, the way a
  // text window is: the output keeps scrolling where it did.
  if (first < 1 || last > kRows || first > last) return;
  // Compared as absolute rows, because the new band can put row 1 on the same screen row as
  // before.
  const int old_absolute = absolute_row();
  band_top_ = first;
  band_bottom_ = last;
  column_ = 1;
  row_ = 1;
  if (observer_ && absolute_row() != old_absolute) observer_->OnRowJump();
}

void Screen::MoveTo(int column, int row) {
  const int old_row = row_;
  column_ = std::clamp(column, 1, kColumns);
  // Rows are band-relative, so with band 20..25 a row of 9 is clamped to 6, which is absolute row
  // 25.
  row_ = std::clamp(row, 1, band_height());
  if (observer_ && row_ != old_row) observer_->OnRowJump();
}

void Screen::SaveCursor() {
  saved_column_ = column_;
  saved_row_ = row_;
}

// Goes through MoveTo, so a position saved under a taller band is clamped into the current one.
void Screen::RestoreCursor() { MoveTo(saved_column_, saved_row_); }

void Screen::Put(uint8_t ch) {
  switch (ch) {
    case kCarriageReturn:
      column_ = 1;
      return;
    case kLineFeed:
      LineFeed();
      return;
    case kBackspace:
      if (column_ > 1) --column_;
      return;
    case kBell:
      if (observer_) observer_->OnBell();
      return;
    default:
      PlaceGlyph(ch);
  }
}

void Screen::PlaceGlyph(uint8_t ch) {
  cells_[absolute_row() - 1][column_ - 1] = Cell{ch, attr_};
  if (observer_) observer_->OnGlyph(ch, column_);
  if (column_ < kColumns) {
    ++column_;
    return;
  }
  // The bottom-right corner of the screen takes a character without scrolling everything up.
  if (absolute_row() == kRows) return;
  column_ = 1;
  if (observer_) observer_->OnWrap();
  if (row_ < band_height()) {
    ++row_;
  } else {
    ScrollBand();
  }
}

void Screen::LineFeed() {
  if (observer_) observer_->OnLineFeed();
  if (row_ < band_height()) {
    ++row_;
  } else {
    ScrollBand();
  }
}

void Screen::ScrollBand() {
  if (observer_) observer_->OnScroll(band_top_, band_bottom_);
  // Index r is absolute row r + 1, so each band row takes the one below it; with band 3..5, rows 4
  // and 5 move up to 3 and 4, and row 5 is blanked.
  for (int r = band_top_; r < band_bottom_; ++r) cells_[r - 1] = cells_[r];
  FillRow(band_bottom_, 1);
}

void Screen::ClearBand() {
  for (int r = band_top_; r <= band_bottom_; ++r) FillRow(r, 1);
  const int old_row = row_;
  column_ = 1;
  row_ = 1;
  if (observer_) {
    observer_->OnClear();
    if (old_row != row_) observer_->OnRowJump();
  }
}

void Screen::ClearToEndOfRow() {
  FillRow(absolute_row(), column_);
  if (observer_) observer_->OnClearToEndOfRow(column_);
}

void Screen::FillRow(int absolute_row, int from_column) {
  auto& row = cells_[absolute_row - 1];
  std::fill(row.begin() + (from_column - 1), row.end(), Cell{' ', attr_});
}

std::string Screen::RowText(int absolute_row) const {
  std::string text;
  for (const Cell& c : cells_[absolute_row - 1]) text += static_cast<char>(c.ch);
  // An all-blank row gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace zorv
