#ifndef ZORV_CONFIG_WIDGETS_FIELD_TABLE_H_
#define ZORV_CONFIG_WIDGETS_FIELD_TABLE_H_

// A table of input fields, the heart of every settings screen. Each field has a number (1
// upwards), a place, a kind and, for numbers, an inclusive range checked when the field is left:
// a value outside it is refused with a message that states the range, and the operator stays in
// the field to edit it again.
//
// Keys inside a field work as in any terminal form: a character typed first replaces the whole
// value (the value is "selected" on entry), Left, Right, Home and End move, Backspace and Delete
// remove. Up and Down (and Shift-Tab and Tab) go to the field's upper and lower neighbour; Enter
// goes on to the next field and leaves the table on the last one; Escape leaves the table. Keys
// the table does not use are handed back to the caller, which knows the current field.

#include <cstdint>
#include <string>
#include <vector>

#include "config/cell_screen.h"
#include "config/key.h"

namespace zorv::config {

enum class FieldKind {
  kText,    // up to `width` characters
  kNumber,  // digits only, checked against the range when left
  kChoice,  // exactly one character of `allowed`; a typed one replaces it
};

struct FieldSpec {
  int col = 1;  // the field's first character
  int row = 1;
  int width = 1;
  FieldKind kind = FieldKind::kText;
  int32_t min = 0;
  int32_t max = 0;
  // The characters a text or choice field takes; empty takes any printable ASCII character.
  std::string allowed;
  // Typed letters are stored as capitals unless the field keeps their case.
  bool keep_case = false;
  // The numbers of the fields reached by the up and the down key.
  int up = 1;
  int down = 1;
};

// Links every field to its neighbours in number order, wrapping round: up on field 1 reaches the
// last field and down on the last field reaches field 1.
void LinkInNumberOrder(std::vector<FieldSpec>& fields);

// The message of a number outside its range.
std::string RangeMessage(int32_t min, int32_t max);

class FieldTable {
 public:
  enum class Outcome {
    kNone,    // the key was used (or refused) inside the table
    kLeft,    // the operator left the table, every value checked
    kUnused,  // the table does not use this key: the caller may
  };

  // One value per field. A value longer than its field is shown cut, and kept whole until the
  // operator changes that field.
  FieldTable(std::vector<FieldSpec> fields, std::vector<std::string> values);

  Outcome HandleKey(const Key& key);
  void Draw(CellScreen& screen) const;

  int current() const { return current_; }
  int count() const { return static_cast<int>(fields_.size()); }
  const FieldSpec& field_spec(int number) const { return fields_[Index(number)]; }
  const std::string& value(int number) const { return values_[Index(number)]; }
  // Sets a value from outside the table (a pick list); the field shows it at once.
  void SetValue(int number, std::string value);
  // The message of a refused value; it stays up until the next key.
  const std::string& message() const { return message_; }

 private:
  static std::size_t Index(int number) { return static_cast<std::size_t>(number - 1); }
  FieldSpec& current_spec() { return fields_[Index(current_)]; }
  std::string& current_value() { return values_[Index(current_)]; }

  void EnterField(int number);
  // Checks the current field; false, with the message, when its value is refused.
  bool CheckCurrent();
  bool Accepts(const FieldSpec& field, char32_t ch) const;
  void Type(char32_t ch);
  void Edit(KeyKind kind);
  // A value longer than its field is cut to it before the first change.
  void CutToWidth();
  int VisibleEnd() const;

  std::vector<FieldSpec> fields_;
  std::vector<std::string> values_;
  int current_ = 1;
  int cursor_ = 0;     // position in the current value
  bool fresh_ = true;  // untouched since entered: a typed character replaces the value
  std::string message_;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_WIDGETS_FIELD_TABLE_H_
