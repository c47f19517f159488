/*
 * Keeps a screen's input fields in two parallel vectors, specs and values, both indexed by field
 * number minus one, along with the current field, the cursor, the fresh flag and a message.
 * HandleKey sends navigation through CheckCurrent, so a number outside its range keeps the
 * operator in that field; typed characters go to Type and cursor or erase keys to Edit. A value
 * longer than its field is shown cut by Draw and is cut for real only by CutToWidth at the first
 * change. Draw paints every field and the cursor, then the range message, if any, on row 24.
 */
#include "config/widgets/field_table.h"

#include <algorithm>

#include "config/widgets/message_box.h"
#include "config/widgets/theme.h"
#include "core/runtime/text.h"

namespace zorv::config {
namespace {

// The row of the range message: below every window, clear of the screens' fields.
constexpr int kMessageRow = 24;

// Only 0x20 to 0x7E pass, so control characters and anything beyond ASCII are refused in every
// field.
bool IsPrintableAscii(char32_t ch) { return ch >= 0x20 && ch <= 0x7E; }

// Only a to z are changed; every other character comes back as it was.
char32_t UpperAscii(char32_t ch) { return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch; }

}  // namespace

// With 3 fields: field 1 has up 3 and down 2, and field 3 has up 2 and down 1. A single field
// links to itself.
void LinkInNumberOrder(std::vector<FieldSpec>& fields) {
  const int count = static_cast<int>(fields.size());
  for (int number = 1; number <= count; ++number) {
    FieldSpec& field = fields[static_cast<std::size_t>(number - 1)];
    field.up = number == 1 ? count : number - 1;
    field.down = number == count ? 1 : number + 1;
  }
}

std::string RangeMessage(int32_t min, int32_t max) {
  return " Please enter a number from " + std::to_string(min) + " to " + std::to_string(max) + ". ";
}

FieldTable::FieldTable(std::vector<FieldSpec> fields, std::vector<std::string> values)
    : fields_(std::move(fields)), values_(std::move(values)) {
  // Missing values become empty strings and extra ones are dropped. EnterField(1) reads field 1,
  // so the table needs at least one field.
  values_.resize(fields_.size());
  EnterField(1);
}

void FieldTable::SetValue(int number, std::string value) {
  values_[Index(number)] = std::move(value);
  // Entering the field again moves the cursor to the new value's end and selects the value.
  if (number == current_) EnterField(number);
}

void FieldTable::EnterField(int number) {
  current_ = number;
  fresh_ = true;
  // Example: "12345" in a 3-wide field puts the cursor at 3, just past the visible part.
  cursor_ = VisibleEnd();
}

int FieldTable::VisibleEnd() const {
  return std::min(static_cast<int>(values_[Index(current_)].size()),
                  fields_[Index(current_)].width);
}

// Only number fields can be refused. An accepted number's text is rewritten as the digits of the
// parsed value.
bool FieldTable::CheckCurrent() {
  const FieldSpec& field = current_spec();
  if (field.kind != FieldKind::kNumber) return true;
  const int32_t number = TextToNumber(current_value());
  if (number < field.min || number > field.max) {
    message_ = RangeMessage(field.min, field.max);
    fresh_ = true;  // selected again: the next digit typed starts a new value
    return false;
  }
  current_value() = std::to_string(number);
  return true;
}

FieldTable::Outcome FieldTable::HandleKey(const Key& key) {
  // Clearing here on every key is what keeps a refusal message up only until the next key.
  message_.clear();
  if (IsUp(key) || IsDown(key)) {
    // When the value is refused the move is cancelled, and the message shows on the next draw.
    if (CheckCurrent()) EnterField(IsUp(key) ? current_spec().up : current_spec().down);
    return Outcome::kNone;
  }
  switch (key.kind) {
    case KeyKind::kEnter:
      if (!CheckCurrent()) return Outcome::kNone;
      // Enter on the last field leaves the table; on any other field it moves to the next number,
      // not to the down link.
      if (current_ == count()) return Outcome::kLeft;
      EnterField(current_ + 1);
      return Outcome::kNone;
    case KeyKind::kEscape:
      return CheckCurrent() ? Outcome::kLeft : Outcome::kNone;
    case KeyKind::kChar:
    case KeyKind::kSpace:
      Type(key.ch);
      return Outcome::kNone;
    case KeyKind::kLeft:
    case KeyKind::kRight:
    case KeyKind::kHome:
    case KeyKind::kEnd:
    case KeyKind::kBackspace:
    case KeyKind::kDelete:
      Edit(key.kind);
      return Outcome::kNone;
    // This includes F2, which the settings screen handles itself.
    default:
      return Outcome::kUnused;
  }
}

bool FieldTable::Accepts(const FieldSpec& field, char32_t ch) const {
  if (!IsPrintableAscii(ch)) return false;
  if (field.kind == FieldKind::kNumber) return ch >= U'0' && ch <= U'9';
  if (field.allowed.empty()) return true;
  return field.allowed.find(static_cast<char>(ch)) != std::string::npos;
}

void FieldTable::Type(char32_t ch) {
  const FieldSpec& field = current_spec();
  // Case is changed before the check, so a typed "y" matches "YN" and a lowercase letter reaches a
  // field with no allowed list as a capital.
  if (!field.keep_case) ch = UpperAscii(ch);
  if (!Accepts(field, ch)) return;
  std::string& value = current_value();
  // A choice field always holds exactly the last accepted character, with the cursor on it.
  if (field.kind == FieldKind::kChoice) {
    value.assign(1, static_cast<char>(ch));
    cursor_ = 0;
    fresh_ = false;
    return;
  }
  if (fresh_) {
    value.clear();
    cursor_ = 0;
  }
  fresh_ = false;
  // Cutting before the insert trims an over-long value at its first change, so the size check
  // below sees the field's real width.
  CutToWidth();
  // A full field drops the character: with "123" in a 3-wide field, typing changes nothing once
  // the value is no longer fresh.
  if (static_cast<int>(value.size()) >= field.width) return;
  value.insert(static_cast<std::size_t>(cursor_), 1, static_cast<char>(ch));
  ++cursor_;
}

void FieldTable::CutToWidth() {
  std::string& value = current_value();
  const auto width = static_cast<std::size_t>(current_spec().width);
  if (value.size() > width) value.resize(width);
  cursor_ = std::min(cursor_, VisibleEnd());
}

void FieldTable::Edit(KeyKind kind) {
  // Any cursor move ends the selection, so typing afterwards inserts at the cursor instead of
  // replacing the value.
  fresh_ = false;
  std::string& value = current_value();
  const bool choice = current_spec().kind == FieldKind::kChoice;
  switch (kind) {
    case KeyKind::kLeft:
      cursor_ = std::max(cursor_ - 1, 0);
      break;
    case KeyKind::kRight:
      cursor_ = std::min(cursor_ + 1, VisibleEnd());
      break;
    case KeyKind::kHome:
      cursor_ = 0;
      break;
    case KeyKind::kEnd:
      cursor_ = VisibleEnd();
      break;
    case KeyKind::kBackspace:
      // Choice fields ignore Backspace and Delete, so their one letter cannot be removed.
      if (choice || cursor_ == 0) break;
      // The cut comes first, so the erase position is always inside the shortened value.
      CutToWidth();
      value.erase(static_cast<std::size_t>(--cursor_), 1);
      break;
    case KeyKind::kDelete:
      if (choice || cursor_ >= VisibleEnd()) break;
      CutToWidth();
      value.erase(static_cast<std::size_t>(cursor_), 1);
      break;
    default:
      break;
  }
}

void FieldTable::Draw(CellScreen& screen) const {
  for (int number = 1; number <= count(); ++number) {
    const FieldSpec& field = field_spec(number);
    // Each field shows exactly width cells: longer values are cut and shorter ones padded with
    // spaces.
    std::string shown = value(number).substr(0, static_cast<std::size_t>(field.width));
    shown.resize(static_cast<std::size_t>(field.width), ' ');
    const bool focus = number == current_;
    screen.Put(field.col, field.row, shown, focus ? theme::kFieldFocus : theme::kField, focus);
  }
  const FieldSpec& field = field_spec(current_);
  // The cursor stops on the field's last cell: in a 3-wide field a cursor of 3 is shown at col +
  // 2.
  screen.SetCursor(field.col + std::min(cursor_, field.width - 1), field.row);
  if (!message_.empty()) {
    DrawMessageBox(screen, CenteredMessageColumn(message_), kMessageRow, message_);
  }
}

}  // namespace zorv::config
