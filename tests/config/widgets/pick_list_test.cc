/*
 * Checks PickList, a framed list built from a title, item texts, a multiple-choice flag and the
 * column and row of the field it opens beside. Items are numbered from 1. Enter gives the item
 * under the bar, Escape gives nothing, and Space tags items only in multiple choice. The frame is
 * placed next to the field and pushed back inside the screen.
 */
#include "config/widgets/pick_list.h"

#include <gtest/gtest.h>

#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

TEST(PickListTest, ChoosesTheItemUnderTheBarOrNothingOnEscape) {
  PickList list("", {"YES ", "NO  "}, false, 40, 10);
  list.SetCursor(2);
  // Down from the last of two items wraps to item 1, and a move reports kNone.
  EXPECT_EQ(list.HandleKey(kDownKey).kind, PickResult::Kind::kNone);  // wraps to the first
  const PickResult chosen = list.HandleKey(kEnterKey);
  EXPECT_EQ(chosen.kind, PickResult::Kind::kChosen);
  EXPECT_EQ(chosen.item, 1);
  EXPECT_EQ(list.HandleKey(kEscapeKey).kind, PickResult::Kind::kEscaped);
}

// Item 3 starts tagged. Space on item 1 tags it, and Space on item 3 clears it again. A
// single-choice list ignores Space.
TEST(PickListTest, SpaceTagsOnlyInMultipleChoice) {
  PickList single("", {"A", "B"}, false, 1, 5);
  single.HandleKey(kSpaceKey);
  EXPECT_FALSE(single.tagged(1));

  PickList days("", {"Sunday   ", "Monday   ", "Tuesday  "}, true, 1, 5);
  days.SetTagged(3, true);
  days.HandleKey(kSpaceKey);
  days.HandleKey(kDownKey);
  days.HandleKey(kDownKey);
  days.HandleKey(kSpaceKey);
  EXPECT_TRUE(days.tagged(1));
  EXPECT_FALSE(days.tagged(2));
  EXPECT_FALSE(days.tagged(3));

  CellScreen screen;
  days.Draw(screen);
  const Rect& r = days.rect();
  EXPECT_EQ(screen.Text(r.left + 1, r.top + 1, 12), " \xFB Sunday   ");
  EXPECT_EQ(screen.Text(r.left + 1, r.top + 3, 12), "   Tuesday  ");
  EXPECT_TRUE(screen.At(r.left + 1, r.top + 3).focus);
}

// Opened at column 40, row 12, the frame starts two columns right and one row up, so item 1 sits
// on row 12. Nineteen items opened at column 70, row 24 are pushed to the right and bottom edges:
// 19 items plus 2 frame rows give a height of 21.
TEST(PickListTest, OpensNextToTheRowAndStaysOnTheScreen) {
  PickList beside("", {"1", "2", "3"}, false, 40, 12);
  EXPECT_EQ(beside.rect().left, 42);
  EXPECT_EQ(beside.rect().top, 11);  // the first item on the field's row

  std::vector<std::string> classes(19, std::string(19, 'x'));
  PickList low("SHIP CLASSES", classes, false, 70, 24);
  EXPECT_EQ(low.rect().right, kScreenWidth);
  EXPECT_EQ(low.rect().bottom, kScreenHeight);
  EXPECT_EQ(low.rect().height(), 21);

  CellScreen screen;
  low.Draw(screen);
  EXPECT_NE(screen.Text(1, low.rect().top).find("SHIP CLASSES"), std::string::npos);
}

}  // namespace
}  // namespace zorv::config
