/*
 * Draws double-line frames on a CellScreen. DrawBox clears a rectangle and lays the frame on its
 * edges. CenteredColumn works out where centred text starts, and DrawWindow uses both to put a
 * title on the frame's top line and a note on its bottom line.
 */
#include "config/widgets/frame.h"

namespace zorv::config {
namespace {

// Code page 437 double-line box characters.
constexpr uint8_t kTopLeft = 201;
constexpr uint8_t kTopRight = 187;
constexpr uint8_t kBottomLeft = 200;
constexpr uint8_t kBottomRight = 188;
constexpr uint8_t kHorizontal = 205;
constexpr uint8_t kVertical = 186;

}  // namespace

void DrawBox(CellScreen& screen, const Rect& rect, Colors colors) {
  // The fill covers the frame cells too, so it must come first; the edges and corners below then
  // overwrite it.
  screen.Fill(rect.left, rect.top, rect.right, rect.bottom, ' ', colors);
  for (int col = rect.left + 1; col < rect.right; ++col) {
    screen.PutChar(col, rect.top, kHorizontal, colors);
    screen.PutChar(col, rect.bottom, kHorizontal, colors);
  }
  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    screen.PutChar(rect.left, row, kVertical, colors);
    screen.PutChar(rect.right, row, kVertical, colors);
  }
  screen.PutChar(rect.left, rect.top, kTopLeft, colors);
  screen.PutChar(rect.right, rect.top, kTopRight, colors);
  screen.PutChar(rect.left, rect.bottom, kBottomLeft, colors);
  screen.PutChar(rect.right, rect.bottom, kBottomRight, colors);
}

int CenteredColumn(int left, int right, std::string_view text) {
  const int width = right - left + 1;
  // For left 1, right 80 and a 10-character text the width is 80 and (80 - 10) / 2 = 35, so the
  // text starts at column 36.
  return left + (width - static_cast<int>(text.size())) / 2;
}

void DrawWindow(CellScreen& screen, const Rect& rect, std::string_view title, std::string_view note,
                const WindowLook& look) {
  DrawBox(screen, rect, look.frame);
  if (!title.empty()) {
    screen.Put(CenteredColumn(rect.left, rect.right, title), rect.top, title, look.title);
  }
  if (!note.empty()) {
    screen.Put(CenteredColumn(rect.left, rect.right, note), rect.bottom, note, look.title);
  }
}

}  // namespace zorv::config
