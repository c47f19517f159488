/*
 * Checks FieldTable, which takes keys one at a time for a set of fields linked in order and keeps
 * each field's value as a string. Fields and values are numbered from 1, so current() and value(n)
 * use the same numbering. Leaving a field checks a number against its range; a refusal keeps the
 * focus there and sets a message that the next key clears. Keys the table does not use come back
 * to the caller as kUnused, and Draw paints the values, the focus and the cursor onto a
 * CellScreen.
 */
#include "config/widgets/field_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

// Three fields as on a settings screen: a number 0 to 6, a yes/no choice, a path.
std::vector<FieldSpec> ThreeFields() {
  // Fields are laid out at column 10 on rows 5, 6 and 7. LinkInNumberOrder links each field to the
  // ones before and after it, which the wrap-around tests depend on.
  std::vector<FieldSpec> fields(3);
  for (int i = 0; i < 3; ++i) {
    fields[i].col = 10;
    fields[i].row = 5 + i;
  }
  fields[0].kind = FieldKind::kNumber;
  fields[0].max = 6;
  fields[1].kind = FieldKind::kChoice;
  fields[1].allowed = "YN";
  fields[2].width = 8;
  fields[2].keep_case = true;
  LinkInNumberOrder(fields);
  return fields;
}

void Type(FieldTable& table, std::string_view text) {
  for (char c : text) table.HandleKey(Key::Char(static_cast<unsigned char>(c)));
}

// Up from field 1 wraps to 3, and Down from 3 wraps back to 1. Tab moves like Down and BackTab
// like Up.
TEST(FieldTableTest, NeighboursWrapRoundAndTabsAreArrows) {
  FieldTable table(ThreeFields(), {"6", "Y", "/tw"});
  table.HandleKey(kUpKey);
  EXPECT_EQ(table.current(), 3);
  table.HandleKey(kDownKey);
  EXPECT_EQ(table.current(), 1);
  table.HandleKey(kTabKey);
  EXPECT_EQ(table.current(), 2);
  table.HandleKey(kBackTabKey);
  EXPECT_EQ(table.current(), 1);
}

TEST(FieldTableTest, NumberOutsideItsRangeIsRefusedWithTheRange) {
  FieldTable table(ThreeFields(), {"6", "Y", "/tw"});
  // The first typed character replaces the selected "6", so the value becomes "7", one above the
  // maximum.
  Type(table, "7");
  EXPECT_EQ(table.value(1), "7");
  // Every key that would leave the field is refused while the value is out of range. Each one
  // returns kNone, keeps the focus on field 1, and repeats the range message.
  for (Key leave : {kDownKey, kUpKey, kEnterKey, kEscapeKey}) {
    EXPECT_EQ(table.HandleKey(leave), FieldTable::Outcome::kNone);
    EXPECT_EQ(table.current(), 1);
    EXPECT_EQ(table.message(), " Please enter a number from 0 to 6. ");
  }
  CellScreen screen;
  table.Draw(screen);
  // The message is drawn on row 24.
  EXPECT_NE(screen.Text(1, 24).find("Please enter a number from 0 to 6."), std::string::npos);

  table.HandleKey(kBackspaceKey);  // the message goes with the next key
  EXPECT_EQ(table.message(), "");
  Type(table, "0");
  table.HandleKey(kDownKey);
  EXPECT_EQ(table.current(), 2);
  EXPECT_EQ(table.value(1), "0");
}

// Two Backspaces empty "15", and an empty number reads as 0, which is below the minimum of 1 and
// so is refused. "007" fits the width of 3 and is stored as "7" when the field is left.
TEST(FieldTableTest, EmptyNumberReadsAsZeroAndLeadingZerosGo) {
  std::vector<FieldSpec> fields = ThreeFields();
  fields[0].width = 3;
  fields[0].min = 1;
  fields[0].max = 100;
  FieldTable table(fields, {"15", "Y", ""});
  table.HandleKey(kBackspaceKey);
  table.HandleKey(kBackspaceKey);
  EXPECT_EQ(table.value(1), "");
  table.HandleKey(kDownKey);
  EXPECT_EQ(table.message(), " Please enter a number from 1 to 100. ");
  Type(table, "007");
  table.HandleKey(kDownKey);
  EXPECT_EQ(table.value(1), "7");
}

// Trace: "/tw" replaces "/Games", and Home then Delete leaves "tw". "~" gives "~tw", and after End
// only "2/Dat" fits the 8 characters. Left then Backspace removes the 'a', giving "~tw2/Dt"; the
// second Right stops at the end, and 'x' fills the last place as a lower-case letter.
TEST(FieldTableTest, EditingKeysInsideAField) {
  FieldTable table(ThreeFields(), {"6", "Y", "/Games"});
  table.HandleKey(kUpKey);  // to the path
  Type(table, "/tw");       // the first character replaces the selected value
  EXPECT_EQ(table.value(3), "/tw");
  table.HandleKey(kHomeKey);
  table.HandleKey(kDeleteKey);
  Type(table, "~");
  table.HandleKey(kEndKey);
  Type(table, "2/Data");  // the field holds 8 characters: the rest is refused
  EXPECT_EQ(table.value(3), "~tw2/Dat");
  table.HandleKey(kLeftKey);
  table.HandleKey(kBackspaceKey);
  EXPECT_EQ(table.value(3), "~tw2/Dt");
  table.HandleKey(kRightKey);
  table.HandleKey(kRightKey);  // stops at the end
  Type(table, "x");
  EXPECT_EQ(table.value(3), "~tw2/Dtx");  // letter case kept in this field
}

// Only 'Y' and 'N' are accepted, and a typed letter is upper-cased. Backspace and Delete cannot
// empty a choice field, so "qt5" and both deletes leave "Y".
TEST(FieldTableTest, ChoiceFieldTakesOnlyItsCharactersAsCapitals) {
  FieldTable table(ThreeFields(), {"6", "Y", ""});
  table.HandleKey(kDownKey);
  Type(table, "qt5");
  table.HandleKey(kBackspaceKey);
  table.HandleKey(kDeleteKey);
  EXPECT_EQ(table.value(2), "Y");
  Type(table, "n");
  EXPECT_EQ(table.value(2), "N");
}

// Cursor moves leave the whole 29-character value as it is, while Draw shows only the first 8
// characters. The first real edit cuts the value to the field's width, so Backspace turns
// "/srv/bbs" into "/srv/bb".
TEST(FieldTableTest, LongValueIsKeptUntilTheFieldIsChanged) {
  const std::string long_path = "/srv/bbs/doors/tradewars/data";
  FieldTable table(ThreeFields(), {"6", "Y", long_path});
  table.HandleKey(kUpKey);
  for (Key move : {kHomeKey, kRightKey, kEndKey, kLeftKey}) table.HandleKey(move);
  table.HandleKey(kDownKey);
  EXPECT_EQ(table.value(3), long_path);

  CellScreen screen;
  table.Draw(screen);
  EXPECT_EQ(screen.Text(10, 7, 8), "/srv/bbs");

  table.HandleKey(kUpKey);
  table.HandleKey(kBackspaceKey);
  EXPECT_EQ(table.value(3), "/srv/bb");
}

// F2 has no use in the table and is handed back. Enter moves down like an arrow until the last
// field, where it returns kLeft.
TEST(FieldTableTest, UnusedKeysGoBackToTheCallerAndEnterFinishesOnTheLastField) {
  FieldTable table(ThreeFields(), {"6", "Y", ""});
  EXPECT_EQ(table.HandleKey(kF2Key), FieldTable::Outcome::kUnused);
  EXPECT_EQ(table.HandleKey(kEnterKey), FieldTable::Outcome::kNone);
  EXPECT_EQ(table.HandleKey(kEnterKey), FieldTable::Outcome::kNone);
  EXPECT_EQ(table.current(), 3);
  EXPECT_EQ(table.HandleKey(kEnterKey), FieldTable::Outcome::kLeft);
}

// Field 2 holds the focus and the cursor. Other fields are drawn in the plain field colours, and
// the path is padded with spaces to its width of 8.
TEST(FieldTableTest, DrawShowsEveryFieldAndMarksTheCurrentOne) {
  FieldTable table(ThreeFields(), {"6", "N", "/tw"});
  table.HandleKey(kDownKey);
  CellScreen screen;
  table.Draw(screen);
  EXPECT_EQ(screen.Text(10, 5, 1), "6");
  EXPECT_EQ(screen.Text(10, 7, 8), "/tw     ");
  EXPECT_TRUE(screen.At(10, 6).focus);
  EXPECT_EQ(screen.At(10, 6).colors, theme::kFieldFocus);
  EXPECT_FALSE(screen.At(10, 5).focus);
  EXPECT_EQ(screen.At(10, 5).colors, theme::kField);
  EXPECT_TRUE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_row(), 6);
}

}  // namespace
}  // namespace zorv::config
