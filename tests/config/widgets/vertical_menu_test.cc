/*
 * Checks the vertical menu, the framed window drawing and CellScreen's edge clipping. The menu bar
 * moves with arrows, Tab and End, wraps round at both ends, and ends the choice on Enter or
 * Escape. Drawing is checked cell by cell through CellScreen's Text and At, using 1-based columns
 * and rows.
 */
#include "config/widgets/vertical_menu.h"

#include <gtest/gtest.h>

#include "config/widgets/frame.h"
#include "config/widgets/theme.h"

namespace zorv::config {
namespace {

// Up from item 1 wraps to 3, and Tab wraps from 3 to 1. End then Up lands on item 2, which Enter
// chooses. Any other character returns kNone.
TEST(VerticalMenuTest, BarWrapsRoundAndEnterOrEscapeEndTheChoice) {
  VerticalMenu menu("MENU", {"One", "Two", "Three"}, 10, 3);
  menu.HandleKey(kUpKey);
  EXPECT_EQ(menu.selected(), 3);
  menu.HandleKey(kTabKey);
  EXPECT_EQ(menu.selected(), 1);
  menu.HandleKey(kEndKey);
  menu.HandleKey(kUpKey);
  const MenuResult chosen = menu.HandleKey(kEnterKey);
  EXPECT_EQ(chosen.kind, MenuResult::Kind::kChosen);
  EXPECT_EQ(chosen.item, 2);
  EXPECT_EQ(menu.HandleKey(kEscapeKey).kind, MenuResult::Kind::kEscaped);
  EXPECT_EQ(menu.HandleKey(Key::Char(U'x')).kind, MenuResult::Kind::kNone);
}

TEST(VerticalMenuTest, DrawsTitleItemsAndTheBar) {
  VerticalMenu menu("MENU", {"One", "Three"}, 10, 3);
  menu.HandleKey(kDownKey);
  CellScreen screen;
  menu.Draw(screen);
  EXPECT_EQ(screen.Text(10, 3, 9),
            "\xC9\xCD"
            "MENU\xCD\xCD\xBB");
  // Items are padded to the width of the longest, " Three ", so the bar covers the same columns on
  // every row.
  EXPECT_EQ(screen.Text(11, 4, 7), " One   ");
  EXPECT_EQ(screen.Text(11, 5, 7), " Three ");
  EXPECT_TRUE(screen.At(12, 5).focus);
  EXPECT_EQ(screen.At(12, 5).colors, theme::kMenuFocus);
  EXPECT_FALSE(screen.At(12, 4).focus);
}

// On a frame from column 20 to 60, the title is centred on row 3 and the note on row 22. The
// inside is filled with spaces in the frame colours.
TEST(WindowTest, TitleAndNoteCentredOnTheFrameLines) {
  CellScreen screen;
  DrawWindow(screen, Rect{20, 3, 60, 22}, "[PLANETARY SETTINGS]", "[F2 - PickList]",
             WindowLook{theme::kWindowFrame, theme::kWindowTitle});
  EXPECT_EQ(screen.Text(30, 3, 20), "[PLANETARY SETTINGS]");
  EXPECT_EQ(screen.Text(33, 22, 15), "[F2 - PickList]");
  EXPECT_EQ(screen.At(20, 10).ch, 186);  // the left frame line
  EXPECT_EQ(screen.At(40, 10).ch, ' ');
  EXPECT_EQ(screen.At(40, 10).colors, theme::kWindowFrame);
}

// "abcd" at column 78 keeps only "abc", because columns stop at 80. Column 0 lies off the screen,
// so only the 'y' of "xy" lands. Reading past the edge gives a space.
TEST(CellScreenTest, TextPastTheEdgesIsDropped) {
  CellScreen screen;
  screen.Put(78, 25, "abcd", theme::kLabel);
  screen.Put(0, 1, "xy", theme::kLabel);
  EXPECT_EQ(screen.Text(77, 25), " abc");
  EXPECT_EQ(screen.Text(1, 1, 2), "y ");
  EXPECT_EQ(screen.At(81, 25).ch, ' ');
}

}  // namespace
}  // namespace zorv::config
