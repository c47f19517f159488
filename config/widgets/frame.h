#ifndef ZORV_CONFIG_WIDGETS_FRAME_H_
#define ZORV_CONFIG_WIDGETS_FRAME_H_

// Framed boxes and windows: a double-line frame (code page 437 box characters) around a filled
// inside, with an optional title on the top frame line and a note on the bottom one, centred.

#include <cstdint>
#include <string_view>

#include "config/cell_screen.h"

namespace zorv::config {

inline constexpr uint8_t kShadeChar = 178;

struct Rect {
  int left = 1;
  int top = 1;
  int right = 1;
  int bottom = 1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// A frame from corner to corner with its inside cleared in the frame's colours.
void DrawBox(CellScreen& screen, const Rect& rect, Colors colors);

// The column where text starts when it is centred between left and right (both included).
int CenteredColumn(int left, int right, std::string_view text);

struct WindowLook {
  Colors frame;
  Colors title;
};

// A box with the title centred on its top line and the note centred on its bottom line.
void DrawWindow(CellScreen& screen, const Rect& rect, std::string_view title, std::string_view note,
                const WindowLook& look);

}  // namespace zorv::config

#endif  // ZORV_CONFIG_WIDGETS_FRAME_H_
