/*
 * Runs the F2 pick list of a field. ContentOf turns a PickKind into a title, the items shown and
 * the field text each item stands for. RunPickList opens the list just right of the field, marks
 * the field's current value in it, and reads keys until the operator escapes or chooses. The days
 * list takes several choices and builds the field's text from the tagged items; every other list
 * returns the chosen item's result.
 */
#include "config/screens/pick_lists.h"

#include <vector>

#include "config/widgets/message_box.h"
#include "config/widgets/pick_list.h"
#include "core/hostdata/ship_types.h"

namespace zorv::config {
namespace {

// The message of the days list stands here.
constexpr int kDaysMessageCol = 11;
// Where the tagging hint is drawn while the days list is open.
constexpr int kDaysMessageRow = 5;
// Classes 1 to 19 are listed in order; FindShipType must find each one, since its result is
// dereferenced.
constexpr int kFirstShipClass = 1;
constexpr int kLastShipClass = 19;

// items and results run in parallel: results[i] is the field text for list item i + 1.
struct ListContent {
  std::string title;
  std::vector<std::string> items;
  std::vector<std::string> results;  // the field's text for each item
  bool multiple_choice = false;
};

ListContent ShipClasses() {
  ListContent list{"SHIP CLASSES", {}, {}, false};
  for (int ship_class = kFirstShipClass; ship_class <= kLastShipClass; ++ship_class) {
    list.items.emplace_back(FindShipType(ship_class)->name);  // padded to 19 characters
    list.results.push_back(std::to_string(ship_class));
  }
  return list;
}

ListContent ContentOf(PickKind kind) {
  switch (kind) {
    case PickKind::kYesNo:
      // The item texts are padded with spaces to one width.
      return {"", {"YES ", "NO  "}, {"Y", "N"}, false};
    case PickKind::kFighterModes:
      return {"", {"Defensive  ", "Charge Toll", "Offensive  "}, {"D", "T", "O"}, false};
    case PickKind::kShipClasses:
      return ShipClasses();
    case PickKind::kPlayers:
      return {"", {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}, false};
    case PickKind::kDays:
      return {"",
              {"Sunday   ", "Monday   ", "Tuesday  ", "Wednesday", "Thursday ", "Friday   ",
               "Saturday "},
              {"1", "2", "3", "4", "5", "6", "7"},
              true};
    // A field with no list gets empty content, and RunPickList then returns nothing.
    case PickKind::kNone:
      break;
  }
  return {};
}

// Item n of the days list is the day digit n.
std::string TaggedDays(const PickList& list) {
  // Tagging Monday and Friday gives "26": digits always come in day order, whatever order the
  // field's value had.
  std::string days;
  for (int item = 1; item <= list.count(); ++item) {
    if (list.tagged(item)) days += static_cast<char>('0' + item);
  }
  return days;
}

}  // namespace

std::optional<std::string> RunPickList(Display& display, PickKind kind, const FieldSpec& field,
                                       const std::string& value) {
  const ListContent content = ContentOf(kind);
  if (content.items.empty()) return std::nullopt;
  // The list is anchored at the column just after the field's last cell, on the field's row.
  PickList list(content.title, content.items, content.multiple_choice, field.col + field.width,
                field.row);
  // In the days list a day is tagged when its digit appears anywhere in the value, so "R" tags
  // none. In the other lists the cursor starts on the item whose result equals the value exactly;
  // without a match the list keeps its own starting cursor.
  for (std::size_t i = 0; i < content.results.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    if (content.multiple_choice) {
      list.SetTagged(item, value.find(content.results[i]) != std::string::npos);
    } else if (value == content.results[i]) {
      list.SetCursor(item);
    }
  }
  // Each pass restores the screen as it was before the list opened, so the message box and the
  // list are drawn fresh, and the final restore leaves the display unchanged.
  const CellScreen under = display.screen();
  std::optional<std::string> chosen;
  while (true) {
    display.screen() = under;
    if (content.multiple_choice) {
      DrawMessageBox(display.screen(), kDaysMessageCol, kDaysMessageRow, kDaysListMessage);
    }
    list.Draw(display.screen());
    const PickResult result = list.HandleKey(display.ReadKey());
    if (result.kind == PickResult::Kind::kEscaped) break;
    if (result.kind == PickResult::Kind::kChosen) {
      // result.item is 1-based, hence the - 1.
      chosen = content.multiple_choice ? TaggedDays(list)
                                       : content.results[static_cast<std::size_t>(result.item - 1)];
      break;
    }
  }
  display.screen() = under;
  return chosen;
}

}  // namespace zorv::config
