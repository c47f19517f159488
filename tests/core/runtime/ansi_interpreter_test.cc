/*
 * Tests AnsiInterpreter, which takes bytes one at a time and applies them to an 80 by 25 Screen.
 * It handles cursor movement, erasing, attribute changes, control characters, wrapping at column
 * 80 and scrolling inside an output band of rows. The attribute byte follows the text-screen
 * layout that the cases show: foreground in bits 0 to 2, intensity in bit 3, background in bits 4
 * to 6 and blink in bit 7. The last two tests go through Console with a MemorySink, which keeps
 * the parse state across Write calls.
 */
#include "core/runtime/ansi_interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/runtime/ansi.h"
#include "core/runtime/console.h"
#include "core/runtime/console_sink.h"
#include "core/runtime/screen.h"

namespace zorv {
namespace {

const std::string kEsc(1, '\x1b');

class AnsiInterpreterTest : public ::testing::Test {
 protected:
  // Each char is cast to uint8_t, so bytes above 0x7F reach the interpreter as values from 128 to
  // 255.
  void Feed(std::string_view text) {
    for (char c : text) interpreter_.Feed(static_cast<uint8_t>(c));
  }
  // Writes each text on its own row, from the cursor down.
  void FeedLines(int first, int last) {
    // For 3 to 4 this writes "L3" and "L4", each followed by CR LF.
    for (int i = first; i <= last; ++i) Feed("L" + std::to_string(i) + "\r\n");
  }

  Screen screen_;
  AnsiInterpreter interpreter_{screen_};
};

TEST_F(AnsiInterpreterTest, CursorCommandsMoveAndStopAtTheEdges) {
  struct Case {
    int column, row;  // start
    std::string input;
    int want_column, want_row;
  };
  // Counts stop at the screen edges: 5 up from row 3 ends on row 1. A missing count or a count of
  // 0 moves one place. In H and f the first number is the row, and a missing or 0 value is taken
  // as 1, so "[;7H" gives column 7 on row 1. The last case restores the position saved by s.
  const Case cases[] = {
      {10, 10, kEsc + "[3A", 10, 7},
      {10, 3, kEsc + "[5A", 10, 1},
      {10, 10, kEsc + "[A", 10, 9},
      {10, 10, kEsc + "[0A", 10, 9},
      {10, 10, kEsc + "[4B", 10, 14},
      {10, 24, kEsc + "[9B", 10, 25},
      {10, 10, kEsc + "[B", 10, 11},
      {75, 5, kEsc + "[10C", 80, 5},
      {10, 5, kEsc + "[C", 11, 5},
      {10, 5, kEsc + "[3C", 13, 5},
      {5, 5, kEsc + "[9D", 1, 5},
      {10, 5, kEsc + "[D", 9, 5},
      {10, 10, kEsc + "[H", 1, 1},
      {1, 1, kEsc + "[5;20H", 20, 5},
      {1, 1, kEsc + "[30;90H", 80, 25},
      {1, 1, kEsc + "[7H", 1, 7},
      {1, 1, kEsc + "[;7H", 7, 1},
      {1, 1, kEsc + "[0;0H", 1, 1},
      {1, 1, kEsc + "[5;20f", 20, 5},
      {10, 10, kEsc + "[f", 1, 1},
      {1, 1, kEsc + "[3;4H" + kEsc + "[s" + kEsc + "[20;60H" + kEsc + "[u", 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(1));
    screen_.MoveTo(c.column, c.row);
    Feed(c.input);
    EXPECT_EQ(screen_.column(), c.want_column);
    EXPECT_EQ(screen_.row(), c.want_row);
  }
}

TEST_F(AnsiInterpreterTest, ClearScreenAndClearToEndOfRow) {
  Feed("first row\r\nsecond row\r\nthird");
  // Going to row 2, column 4 and erasing to the end of the row turns "second row" into "sec" and
  // leaves the cursor in place.
  Feed(kEsc + "[2;4H" + kEsc + "[K");
  EXPECT_EQ(screen_.RowText(1), "first row");
  EXPECT_EQ(screen_.RowText(2), "sec");
  EXPECT_EQ(screen_.RowText(3), "third");
  EXPECT_EQ(screen_.column(), 4);
  EXPECT_EQ(screen_.row(), 2);

  Feed(kEsc + "[2J");
  for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(screen_.RowText(r), "") << "row " << r;
  EXPECT_EQ(screen_.column(), 1);
  EXPECT_EQ(screen_.row(), 1);

  // The cursor is on row 1 after "again", so an erase to the end of the screen would keep that
  // word; the empty row shows that the whole screen was cleared.
  Feed("again" + kEsc + "[J");  // the parameters of J make no difference
  EXPECT_EQ(screen_.RowText(1), "");
}

TEST_F(AnsiInterpreterTest, AttributeParametersChangeTheAttributeByte) {
  struct Case {
    uint8_t start;
    std::string parameters;
    uint8_t want;
  };
  // ANSI colour numbers map to the byte's own order: 31 (red) gives foreground 4 and 34 (blue)
  // gives 1. With intensity, 1;33;44 gives 0x1E, which is yellow on blue.
  const Case cases[] = {
      {0x07, "1;5;31", 0x8C},  // blinking light red
      {0x9F, "", 0x07},        // like "0"
      {0x9F, "0", 0x07},
      {0x1E, ";1", 0x0F},  // an empty parameter is 0
      {0x07, "1", 0x0F},
      {0x07, "5", 0x87},
      {0x1E, "7", 0x61},  // intensity off, then yellow-on-blue swaps to blue-on-brown
      {0x9E, "7", 0xE1},  // blink kept
      {0x0F, "30", 0x08},
      {0x38, "31", 0x3C},  // intensity and background kept
      {0x38, "32", 0x3A},
      {0x38, "33", 0x3E},
      {0x38, "34", 0x39},
      {0x38, "35", 0x3D},
      {0x38, "36", 0x3B},
      {0x30, "37", 0x37},
      {0x87, "40", 0x87},
      {0x87, "41", 0xC7},
      {0x87, "42", 0xA7},
      {0x87, "43", 0xE7},
      {0x87, "44", 0x97},
      {0x87, "45", 0xD7},
      {0x87, "46", 0xB7},
      {0x8F, "47", 0xFF},
      {0x1E, "2", 0x1E},  // ignored ones
      {0x1E, "4;8;22;38;39;48;49;90", 0x1E},
      {0x07, "1;33;44", 0x1E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("m with \"" + c.parameters + "\"");
    screen_.set_attr(c.start);
    Feed(kEsc + "[" + c.parameters + "m");
    EXPECT_EQ(screen_.attr(), c.want);
  }
}

TEST_F(AnsiInterpreterTest, CharactersTakeTheCurrentAttribute) {
  // After AnsiGreen() the next cell is 0x02, so neither the intensity nor the blue background of
  // the X carries over.
  Feed(kEsc + "[1;33;44mX" + AnsiGreen() + "y");
  EXPECT_EQ(screen_.cell(1, 1), (Cell{'X', 0x1E}));
  EXPECT_EQ(screen_.cell(2, 1), (Cell{'y', 0x02}));
  EXPECT_EQ(screen_.cell(3, 1), Cell{});
}

TEST_F(AnsiInterpreterTest, TabGoesToTheNextStopOfEightAndNeverPastColumn80) {
  // Tab stops are at multiples of 8 counted from 1: columns 1 to 7 go to 8 and column 8 goes to
  // 16. From column 72 or beyond, the cursor only reaches 80.
  const std::pair<int, int> cases[] = {{1, 8},   {2, 8},   {7, 8},   {8, 16},  {15, 16},
                                       {16, 24}, {65, 72}, {72, 80}, {79, 80}, {80, 80}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from);
    screen_.MoveTo(from, 3);
    Feed("\t");
    EXPECT_EQ(screen_.column(), to);
    EXPECT_EQ(screen_.row(), 3);
  }
  EXPECT_EQ(screen_.RowText(3), "");  // a tab writes nothing
}

TEST_F(AnsiInterpreterTest, ControlCharactersActLikeATextScreen) {
  // A carriage return goes back to column 1 of the same row.
  Feed("abc\r");
  EXPECT_EQ(screen_.column(), 1);
  EXPECT_EQ(screen_.row(), 1);
  Feed("X\n");  // a line feed alone keeps the column
  EXPECT_EQ(screen_.column(), 2);
  EXPECT_EQ(screen_.row(), 2);
  Feed("\b\bq\b");  // backspace stops at column 1
  EXPECT_EQ(screen_.RowText(2), "q");
  EXPECT_EQ(screen_.column(), 1);
  Feed("ab\bZ\a");  // backspace moves without erasing; bell shows nothing
  EXPECT_EQ(screen_.RowText(2), "aZ");
  EXPECT_EQ(screen_.column(), 3);
  EXPECT_EQ(screen_.RowText(1), "Xbc");

  // A form feed clears the screen and puts the cursor at 1,1, as "[2J" does.
  Feed("\f");
  EXPECT_EQ(screen_.RowText(1), "");
  EXPECT_EQ(screen_.RowText(2), "");
  EXPECT_EQ(screen_.column(), 1);
  EXPECT_EQ(screen_.row(), 1);
}

TEST_F(AnsiInterpreterTest, WrapsAfterColumn80) {
  // The 80th character moves the cursor to the next row at once, not when the 81st character
  // arrives.
  Feed(std::string(80, 'a'));
  EXPECT_EQ(screen_.column(), 1);
  EXPECT_EQ(screen_.row(), 2);
  Feed("bc");
  EXPECT_EQ(screen_.RowText(1), std::string(80, 'a'));
  EXPECT_EQ(screen_.RowText(2), "bc");
  EXPECT_EQ(screen_.column(), 3);
}

TEST_F(AnsiInterpreterTest, LineFeedAtTheBottomScrollsTheScreen) {
  // Rows 1 to 25 fill without scrolling, since the last line has no line end; only the CR LF after
  // it scrolls by one row.
  FeedLines(1, 24);
  Feed("L25");
  EXPECT_EQ(screen_.RowText(1), "L1");
  EXPECT_EQ(screen_.RowText(25), "L25");
  Feed("\r\n");
  EXPECT_EQ(screen_.RowText(1), "L2");
  EXPECT_EQ(screen_.RowText(24), "L25");
  EXPECT_EQ(screen_.RowText(25), "");
  EXPECT_EQ(screen_.row(), 25);
}

TEST_F(AnsiInterpreterTest, BottomRightCornerTakesACharacterWithoutScrolling) {
  // The one exception to the wrap above: a character written at column 80 of row 25 neither wraps
  // nor scrolls.
  Feed("top" + kEsc + "[24;1Hrow 24" + kEsc + "[25;80HZ");
  EXPECT_EQ(screen_.cell(80, 25).ch, 'Z');
  EXPECT_EQ(screen_.RowText(1), "top");
  EXPECT_EQ(screen_.RowText(24), "row 24");
  EXPECT_EQ(screen_.row(), 25);
}

TEST_F(AnsiInterpreterTest, OutputScrollsInsideItsBandAndLeavesTheOtherRows) {
  FeedLines(1, 5);  // a banner of five rows
  Feed(kEsc + "[24;1Hstatus 24" + kEsc + "[25;1Hstatus 25");
  // The band covers rows 6 to 23, and the cursor moves to its first row; row() counts within the
  // band and absolute_row() counts on the screen.
  screen_.SetOutputRows(6, 23);
  EXPECT_EQ(screen_.row(), 1);
  EXPECT_EQ(screen_.absolute_row(), 6);

  FeedLines(101, 140);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(screen_.RowText(r), "L" + std::to_string(r));
  EXPECT_EQ(screen_.RowText(24), "status 24");
  EXPECT_EQ(screen_.RowText(25), "status 25");
  // 40 lines in a band of 18 rows: the last 17 stand above the empty cursor row.
  EXPECT_EQ(screen_.RowText(6), "L124");
  EXPECT_EQ(screen_.RowText(22), "L140");
  EXPECT_EQ(screen_.RowText(23), "");

  // Rows count from the band's first row, and positioning stays inside it.
  Feed(kEsc + "[1;1H");
  EXPECT_EQ(screen_.absolute_row(), 6);
  Feed(kEsc + "[30;90H");
  EXPECT_EQ(screen_.absolute_row(), 23);
  EXPECT_EQ(screen_.column(), 80);
  Feed("Z");  // column 80 of the band's last row wraps and scrolls the band, not the screen
  EXPECT_EQ(screen_.RowText(6), "L125");
  EXPECT_EQ(screen_.RowText(5), "L5");
  EXPECT_EQ(screen_.RowText(24), "status 24");

  // The full screen becomes the band again, and row() once more matches absolute_row().
  screen_.SetOutputRows(1, 25);
  Feed(kEsc + "[25;1H");
  EXPECT_EQ(screen_.absolute_row(), 25);
}

TEST_F(AnsiInterpreterTest, ABandThatCannotBeIsIgnored) {
  FeedLines(1, 30);  // the cursor ends on row 25
  const int column = screen_.column();
  // A reversed band, a band from row 0 and a band past row 25 are each refused: the band stays 1
  // to 25 and the cursor does not move.
  for (const auto& [first, last] : {std::pair{25, 23}, std::pair{0, 10}, std::pair{5, 26}}) {
    screen_.SetOutputRows(first, last);
    EXPECT_EQ(screen_.band_top(), 1);
    EXPECT_EQ(screen_.band_bottom(), 25);
    EXPECT_EQ(screen_.absolute_row(), 25);
    EXPECT_EQ(screen_.column(), column);
  }
}

TEST_F(AnsiInterpreterTest, UnknownCommandsAndEscapesAreDropped) {
  struct Case {
    std::string input;
    std::string row;
  };
  const Case cases[] = {
      {kEsc + "[5Zabc", "abc"},
      {kEsc + "[12;5xabc", "abc"},
      {kEsc + "[1?mabc", "mabc"},  // "?" ends the sequence and is dropped
      {kEsc + "Xabc", "abc"},
      {kEsc + kEsc + "[1mA", "[1mA"},  // the second escape goes with the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The band and attribute are reset before each case, so the attribute check shows that no
    // dropped sequence changed it.
    screen_.ClearBand();
    screen_.set_attr(kDefaultAttr);
    Feed(c.input);
    EXPECT_EQ(screen_.RowText(1), c.row);
    EXPECT_EQ(screen_.attr(), kDefaultAttr);
  }
}

TEST(ConsoleTest, ASequenceSplitAcrossTwoWritesContinues) {
  Console console(std::make_unique<MemorySink>());
  // The sequence is cut inside its parameters and again right after the escape byte, yet 1;33
  // still gives 0x0E to the Y and the Z lands at column 7, row 5.
  console.Write(kEsc + "[1;3");
  console.Write("3mY" + kEsc);
  console.Write("[5;7HZ");
  EXPECT_EQ(console.screen().cell(1, 1), (Cell{'Y', 0x0E}));
  EXPECT_EQ(console.screen().cell(7, 5).ch, 'Z');
}

TEST(ConsoleTest, WriteLineEndsWithCarriageReturnAndLineFeed) {
  Console console(std::make_unique<MemorySink>());
  console.WriteLine("abc");
  EXPECT_EQ(console.WhereX(), 1);
  EXPECT_EQ(console.WhereY(), 2);
  // 12 is light red and the added 16 turns into the blink bit: 28 gives 0x8C.
  console.SetTextColor(12 + 16);
  EXPECT_EQ(console.TextAttr(), 0x8C);
}

}  // namespace
}  // namespace zorv
