#ifndef ZORV_CONFIG_WIDGETS_VERTICAL_MENU_H_
#define ZORV_CONFIG_WIDGETS_VERTICAL_MENU_H_

// A framed vertical menu: the arrows (and Tab, Shift-Tab, Home, End) move the bar, wrapping
// round at both ends; Enter chooses the item under the bar and Escape leaves the menu.

#include <string>
#include <vector>

#include "config/cell_screen.h"
#include "config/key.h"
#include "config/widgets/frame.h"

namespace zorv::config {

struct MenuResult {
  enum class Kind { kNone, kChosen, kEscaped };
  Kind kind = Kind::kNone;
  int item = 0;  // 1 upwards when chosen
};

class VerticalMenu {
 public:
  // The menu's frame has its top-left corner at (left, top); the items lie one per row inside.
  VerticalMenu(std::string title, std::vector<std::string> items, int left, int top);

  void Draw(CellScreen& screen) const;
  MenuResult HandleKey(const Key& key);

  int selected() const { return selected_; }
  const Rect& rect() const { return rect_; }

 private:
  void Move(int step);

  std::string title_;
  std::vector<std::string> items_;
  Rect rect_;
  int selected_ = 1;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_WIDGETS_VERTICAL_MENU_H_
