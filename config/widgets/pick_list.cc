/*
 * A pop-up list that works out its own place on the screen in its constructor. HandleKey keeps a
 * 1-based cursor and the per-item tags, and reports a choice or an escape through PickResult,
 * leaving it to the caller to close the list. Draw repaints the list from that state.
 */
#include "config/widgets/pick_list.h"

#include <algorithm>

#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

// Code page 437's check mark, shown before a tagged item.
constexpr char kTagMark = static_cast<char>(251);

int InnerWidth(const std::vector<std::string>& items, const std::string& title,
               bool multiple_choice) {
  std::size_t width = 0;
  for (const std::string& item : items) width = std::max(width, item.size());
  width += multiple_choice ? 4 : 2;  // a space on each side, and the tag mark with its space
  // The title needs its own two spaces, so a long title makes the list wider than its items.
  return static_cast<int>(std::max(width, title.size() + 2));
}

}  // namespace

PickList::PickList(std::string title, std::vector<std::string> items, bool multiple_choice,
                   int beside_col, int row)
    : title_(std::move(title)),
      items_(std::move(items)),
      tagged_(items_.size(), false),
      multiple_choice_(multiple_choice) {
  const int width = InnerWidth(items_, title_, multiple_choice_) + 2;
  const int height = static_cast<int>(items_.size()) + 2;
  // The right edge is held on the screen: on a screen 80 columns wide, a list 20 wide beside
  // column 70 starts at 61, not 72. The outer max keeps it at column 1 when the list is wider than
  // the screen.
  const int left = std::max(1, std::min(beside_col + 2, kScreenWidth - width + 1));
  // The frame starts one row above the requested row, because the first item lies just inside the
  // top frame line.
  const int top = std::max(1, std::min(row - 1, kScreenHeight - height + 1));
  rect_ = Rect{left, top, left + width - 1, top + height - 1};
}

void PickList::SetCursor(int item) {
  if (item >= 1 && item <= count()) cursor_ = item;
}

void PickList::SetTagged(int item, bool tagged) {
  if (item >= 1 && item <= count()) tagged_[Index(item)] = tagged;
}

PickResult PickList::HandleKey(const Key& key) {
  if (IsUp(key)) {
    cursor_ = cursor_ == 1 ? count() : cursor_ - 1;
  } else if (IsDown(key)) {
    cursor_ = cursor_ == count() ? 1 : cursor_ + 1;
  } else if (key.kind == KeyKind::kHome || key.kind == KeyKind::kPageUp) {
    cursor_ = 1;
  } else if (key.kind == KeyKind::kEnd || key.kind == KeyKind::kPageDown) {
    cursor_ = count();
  } else if (key.kind == KeyKind::kSpace && multiple_choice_) {
    // Space toggles a tag only in multiple-choice mode; otherwise it falls through and returns
    // kNone.
    tagged_[Index(cursor_)] = !tagged_[Index(cursor_)];
  } else if (key.kind == KeyKind::kEnter) {
    return PickResult{PickResult::Kind::kChosen, cursor_};
  } else if (key.kind == KeyKind::kEscape) {
    return PickResult{PickResult::Kind::kEscaped, 0};
  }
  return PickResult{};
}

void PickList::Draw(CellScreen& screen) const {
  DrawWindow(screen, rect_, title_, "", WindowLook{theme::kListFrame, theme::kListFrame});
  for (int item = 1; item <= count(); ++item) {
    std::string line = " ";
    if (multiple_choice_) line += std::string(1, tagged(item) ? kTagMark : ' ') + " ";
    line += items_[Index(item)];
    // Padding to the inner width lets the focus colours cover the whole bar, not just the text.
    line.resize(static_cast<std::size_t>(rect_.width() - 2), ' ');
    const bool focus = item == cursor_;
    screen.Put(rect_.left + 1, rect_.top + item, line, focus ? theme::kListFocus : theme::kListItem,
               focus);
  }
  screen.HideCursor();
}

}  // namespace zorv::config
