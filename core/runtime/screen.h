#ifndef ZORV_CORE_RUNTIME_SCREEN_H_
#define ZORV_CORE_RUNTIME_SCREEN_H_

// The 80 x 25 text screen that all console output is written to. It is the truth of what a viewer
// sees; a console sink mirrors it to a terminal or turns it into plain text lines.

#include <array>
#include <cstdint>
#include <string>

namespace zorv {

// The PC text attribute: bits 0-2 foreground, bit 3 intensity, bits 4-6 background, bit 7 blink.
inline constexpr uint8_t kDefaultAttr = 0x07;  // light grey on black

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = kDefaultAttr;
  bool operator==(const Cell&) const = default;
};

// Told of what happens on the screen, in order, so that a sink can follow it. The screen calls
// OnScroll before it moves its rows, so a sink can still draw what scrolls away.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  virtual void OnGlyph(uint8_t /*ch*/, int /*column*/) {}  // placed at column of the cursor row
  virtual void OnWrap() {}                                 // cursor wrapped past column 80
  virtual void OnLineFeed() {}                             // cursor went down by a line feed
  virtual void OnRowJump() {}                        // cursor moved to another row by positioning
  virtual void OnClear() {}                          // the output band was cleared
  virtual void OnClearToEndOfRow(int /*column*/) {}  // from column to the end of the cursor row
  virtual void OnScroll(int /*top*/, int /*bottom*/) {}  // absolute rows about to scroll up
  virtual void OnBell() {}
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Screen();
  void set_observer(ScreenObserver* observer) { observer_ = observer; }

  // Confines output to the absolute rows first..last; the cursor goes to the band's first row,
  // column 1. (1, 25) is the whole screen. Rows outside 1..25, or first after last, leave
  // everything as it was.
  void SetOutputRows(int first, int last);
  int band_top() const { return band_top_; }
  int band_bottom() const { return band_bottom_; }
  int band_height() const { return band_bottom_ - band_top_ + 1; }

  // Cursor, with rows counted from the band's first row.
  int column() const { return column_; }
  int row() const { return row_; }
  int absolute_row() const { return band_top_ + row_ - 1; }
  void MoveTo(int column, int row);  // clamped to the band
  void SaveCursor();
  void RestoreCursor();

  uint8_t attr() const { return attr_; }
  void set_attr(uint8_t attr) { attr_ = attr; }

  // Writes one character the way a text screen does: carriage return, line feed, backspace and
  // bell act; every other character is placed at the cursor with the current attribute.
  void Put(uint8_t ch);
  void ClearBand();  // cursor to the band's first row, column 1
  void ClearToEndOfRow();

  const Cell& cell(int column, int absolute_row) const {
    return cells_[absolute_row - 1][column - 1];
  }
  // The characters of an absolute row, trailing spaces removed (for tests and plain output).
  std::string RowText(int absolute_row) const;

 private:
  void PlaceGlyph(uint8_t ch);
  void LineFeed();
  void ScrollBand();
  void FillRow(int absolute_row, int from_column);

  std::array<std::array<Cell, kColumns>, kRows> cells_;
  int band_top_ = 1;
  int band_bottom_ = kRows;
  int column_ = 1;
  int row_ = 1;
  int saved_column_ = 1;
  int saved_row_ = 1;
  uint8_t attr_ = kDefaultAttr;
  ScreenObserver* observer_ = nullptr;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_SCREEN_H_
