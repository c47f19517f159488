/*
 * A menu whose frame size is fixed in the constructor from the widest item and the title.
 * HandleKey moves the 1-based selection or reports a choice or an escape, and Draw repaints the
 * bar at the current selection.
 */
#include "config/widgets/vertical_menu.h"

#include <algorithm>

#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

// One space on each side of the widest item, inside the frame.
int ItemWidth(const std::vector<std::string>& items, const std::string& title) {
  std::size_t width = title.size();
  for (const std::string& item : items) width = std::max(width, item.size());
  return static_cast<int>(width) + 2;
}

}  // namespace

VerticalMenu::VerticalMenu(std::string title, std::vector<std::string> items, int left, int top)
    : title_(std::move(title)), items_(std::move(items)) {
  const int width = ItemWidth(items_, title_);
  // right is left + width + 1, so the inside between the two frame columns is exactly ItemWidth
  // wide.
  rect_ = Rect{left, top, left + width + 1, top + static_cast<int>(items_.size()) + 1};
}

void VerticalMenu::Draw(CellScreen& screen) const {
  DrawWindow(screen, rect_, title_, "", WindowLook{theme::kMenuFrame, theme::kMenuFrame});
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int row = rect_.top + 1 + static_cast<int>(i);
    const bool focus = static_cast<int>(i) + 1 == selected_;
    const std::string line =
        " " + items_[i] + std::string(rect_.width() - 3 - items_[i].size(), ' ');
    screen.Put(rect_.left + 1, row, line, focus ? theme::kMenuFocus : theme::kMenuItem, focus);
  }
  screen.HideCursor();
}

void VerticalMenu::Move(int step) {
  const int count = static_cast<int>(items_.size());
  // Adding count before the modulo keeps the operand non-negative: with 4 items, moving up from
  // item 1 gives (0 - 1 + 4) % 4 + 1 = 4.
  selected_ = (selected_ - 1 + step + count) % count + 1;
}

MenuResult VerticalMenu::HandleKey(const Key& key) {
  if (IsUp(key)) {
    Move(-1);
  } else if (IsDown(key)) {
    Move(1);
  } else if (key.kind == KeyKind::kHome || key.kind == KeyKind::kPageUp) {
    selected_ = 1;
  } else if (key.kind == KeyKind::kEnd || key.kind == KeyKind::kPageDown) {
    selected_ = static_cast<int>(items_.size());
  } else if (key.kind == KeyKind::kEnter) {
    return MenuResult{MenuResult::Kind::kChosen, selected_};
  } else if (key.kind == KeyKind::kEscape) {
    return MenuResult{MenuResult::Kind::kEscaped, 0};
  }
  return MenuResult{};
}

}  // namespace zorv::config
