#ifndef ZORV_CONFIG_CELL_SCREEN_H_
#define ZORV_CONFIG_CELL_SCREEN_H_

// The editor draws every screen into this 80 x 25 grid of characters and colours; only the
// terminal front end shows it on a real terminal, so every screen can be checked cell by cell.
// Columns and rows count from 1, as the screens are laid out; what falls outside is dropped.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv::config {

// The sixteen colours of a PC text screen (backgrounds use the first eight).
namespace color {
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kBlue = 1;
inline constexpr uint8_t kGreen = 2;
inline constexpr uint8_t kCyan = 3;
inline constexpr uint8_t kRed = 4;
inline constexpr uint8_t kMagenta = 5;
inline constexpr uint8_t kBrown = 6;
inline constexpr uint8_t kLightGray = 7;
inline constexpr uint8_t kDarkGray = 8;
inline constexpr uint8_t kLightBlue = 9;
inline constexpr uint8_t kLightGreen = 10;
inline constexpr uint8_t kLightCyan = 11;
inline constexpr uint8_t kLightRed = 12;
inline constexpr uint8_t kLightMagenta = 13;
inline constexpr uint8_t kYellow = 14;
inline constexpr uint8_t kWhite = 15;
}  // namespace color

struct Colors {
  uint8_t fg = color::kLightGray;
  uint8_t bg = color::kBlack;
  bool operator==(const Colors&) const = default;
};

struct Cell {
  uint8_t ch = ' ';  // code page 437
  Colors colors;
  // The selected menu item, list item or field: a terminal without colours shows it reversed.
  bool focus = false;
  bool operator==(const Cell&) const = default;
};

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

class CellScreen {
 public:
  static bool Inside(int col, int row) {
    return col >= 1 && col <= kScreenWidth && row >= 1 && row <= kScreenHeight;
  }

  // A blank cell for a position outside the screen.
  const Cell& At(int col, int row) const;
  void PutChar(int col, int row, uint8_t ch, Colors colors, bool focus = false);
  // The text from (col, row) rightwards; what passes the right edge is dropped.
  void Put(int col, int row, std::string_view text, Colors colors, bool focus = false);
  // The rectangle from (left, top) to (right, bottom), both included, filled with ch.
  void Fill(int left, int top, int right, int bottom, uint8_t ch, Colors colors);

  // The characters of width cells from (col, row); the whole row when width is 0.
  std::string Text(int col, int row, int width = 0) const;

  // Where the terminal's caret stands: in the field being edited, hidden otherwise.
  void SetCursor(int col, int row);
  void HideCursor() { cursor_visible_ = false; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_col() const { return cursor_col_; }
  int cursor_row() const { return cursor_row_; }

  bool operator==(const CellScreen&) const = default;

 private:
  static std::size_t Index(int col, int row) {
    return static_cast<std::size_t>((row - 1) * kScreenWidth + (col - 1));
  }

  std::array<Cell, kScreenWidth * kScreenHeight> cells_{};
  bool cursor_visible_ = false;
  int cursor_col_ = 1;
  int cursor_row_ = 1;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_CELL_SCREEN_H_
