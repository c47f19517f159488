#ifndef ZORV_CONFIG_WIDGETS_PICK_LIST_H_
#define ZORV_CONFIG_WIDGETS_PICK_LIST_H_

// A framed list of fixed-width items opened next to a field. The arrows (and Tab, Shift-Tab,
// Home, End) move the bar, Enter chooses, Escape closes the list choosing nothing. In
// multiple-choice mode the space bar tags and untags the item under the bar, and Enter confirms
// the tags.

#include <string>
#include <vector>

#include "config/cell_screen.h"
#include "config/key.h"
#include "config/widgets/frame.h"

namespace zorv::config {

struct PickResult {
  enum class Kind { kNone, kChosen, kEscaped };
  Kind kind = Kind::kNone;
  int item = 0;  // the item under the bar, 1 upwards, when chosen
};

class PickList {
 public:
  // The list's first item lies on `row`, its frame starts two columns right of `beside_col`; it
  // moves up and left as far as it must to stay on the screen.
  PickList(std::string title, std::vector<std::string> items, bool multiple_choice, int beside_col,
           int row);

  void SetCursor(int item);
  void SetTagged(int item, bool tagged);
  bool tagged(int item) const { return tagged_[Index(item)]; }
  int cursor() const { return cursor_; }
  int count() const { return static_cast<int>(items_.size()); }
  const Rect& rect() const { return rect_; }

  PickResult HandleKey(const Key& key);
  void Draw(CellScreen& screen) const;

 private:
  static std::size_t Index(int item) { return static_cast<std::size_t>(item - 1); }

  std::string title_;
  std::vector<std::string> items_;
  std::vector<bool> tagged_;
  bool multiple_choice_;
  Rect rect_;
  int cursor_ = 1;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_WIDGETS_PICK_LIST_H_
