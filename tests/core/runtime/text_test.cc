/*
 * Checks the text helpers against fixed cases. These cover repeating, trimming, padding and
 * centring, case conversion by a code page 437 table, integer and thousands formatting, and
 * whole-text number parsing. Most results are held to kMaxText characters, so helpers that could
 * grow a text are also tested with over-long input. Table tests trace their input so that a
 * failure names its case.
 */
#include "core/runtime/text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace zorv {
namespace {

TEST(TextTest, RepeatCharIsEmptyForNoCountAndCutAtTheLongestText) {
  EXPECT_EQ(RepeatChar(3, '-'), "---");
  EXPECT_EQ(RepeatChar(0, '-'), "");
  EXPECT_EQ(RepeatChar(-4, '-'), "");
  EXPECT_EQ(RepeatChar(32767, 'x'), std::string(kMaxText, 'x'));
}

TEST(TextTest, TrimsOnlySpaces) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
    const char* both;
    const char* none;
  };
  // Only the space character counts. A tab stays at either end, and RemoveSpaces also drops spaces
  // inside the text.
  const Case cases[] = {
      {"  a b  ", "a b  ", "  a b", "a b", "ab"},
      {"", "", "", "", ""},
      {"    ", "", "", "", ""},
      {"\tx ", "\tx ", "\tx", "\tx", "\tx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TrimLeft(c.text), c.left);
    EXPECT_EQ(TrimRight(c.text), c.right);
    EXPECT_EQ(Trim(c.text), c.both);
    EXPECT_EQ(RemoveSpaces(c.text), c.none);
  }
}

TEST(TextTest, ResultsAreCutAtTheLongestText) {
  std::string long_text(300, 'a');
  EXPECT_EQ(CutText(long_text), std::string(kMaxText, 'a'));
  EXPECT_EQ(CutText("abcdef", 3), "abc");
  // Trimming 300 letters plus a space still yields kMaxText characters, not 300.
  EXPECT_EQ(TrimRight(long_text + " ").size(), kMaxText);
  EXPECT_EQ(UpperText(long_text), std::string(kMaxText, 'A'));
}

TEST(TextTest, PadTextAddsSpacesOnTheChosenSide) {
  EXPECT_EQ(PadText("abc", 6, true), "abc   ");
  EXPECT_EQ(PadText("abc", 6, false), "   abc");
  EXPECT_EQ(PadText("abcdef", 6, true), "abcdef");
  EXPECT_EQ(PadText("abcdefg", 6, false), "abcdefg");
  // A width at or below the text's length, a negative one included, leaves the text unchanged.
  EXPECT_EQ(PadText("abc", -1, false), "abc");
  // A width past the longest text still keeps the text itself.
  std::string wide = PadText("abc", 300, false);
  // Right-aligning to 300 keeps the text's last kMaxText characters, so "abc" stays at the right
  // end.
  EXPECT_EQ(wide.size(), kMaxText);
  EXPECT_EQ(wide.substr(kMaxText - 3), "abc");
}

TEST(TextTest, CenterTextPutsTheOddSpaceOnTheRight) {
  // For 9 columns the 5 spare spaces split as 2 on the left and 3 on the right.
  EXPECT_EQ(CenterText("abcd", 9), "  abcd   ");
  EXPECT_EQ(CenterText("abcd", 8), "  abcd  ");
  EXPECT_EQ(CenterText("abcd", 5), "abcd ");
  EXPECT_EQ(CenterText("abcd", 4), "abcd");
  EXPECT_EQ(CenterText("abcdef", 4), "abcdef");
  EXPECT_EQ(CenterText("", 3), "   ");
}

TEST(TextTest, CaseTableFollowsCodePage437) {
  const std::map<int, int> upper_half = {
      {129, 154}, {130, 144}, {131, 65}, {132, 142}, {133, 65}, {134, 143}, {135, 128},
      {136, 69},  {137, 69},  {138, 69}, {139, 73},  {140, 73}, {141, 73},  {145, 146},
      {147, 79},  {148, 153}, {149, 79}, {150, 85},  {151, 85}, {152, 89},  {160, 65},
      {161, 73},  {162, 79},  {163, 85}, {164, 165},
  };
  // Expects a to z shifted down by 32, the upper_half entries mapped as listed, and every other of
  // the 256 codes unchanged.
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 32;
    if (auto it = upper_half.find(c); it != upper_half.end()) expected = it->second;
    EXPECT_EQ(UpperChar(static_cast<uint8_t>(c)), expected) << "character " << c;
  }
  EXPECT_EQ(UpperText("os/2 2.x/warp \x81\xa4!"), "OS/2 2.X/WARP \x9a\xa5!");
}

TEST(TextTest, IntToTextRightAlignsWithoutSeparators) {
  EXPECT_EQ(IntToText(5), "5");
  // The width pads on the left, with the sign counted in it, and a narrower width never cuts
  // digits.
  EXPECT_EQ(IntToText(-42, 5), "  -42");
  EXPECT_EQ(IntToText(1234567, 3), "1234567");
  // The magnitude of INT32_MIN has no positive int32, yet it prints in full.
  EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
}

TEST(TextTest, FormatThousandsKeepsTheWidthWhenSpacesAllow) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* expected;
  };
  // The width is a minimum, so a wider grouped figure grows: 1234 at width 4 becomes "1,234".
  // Negative decimals act as none, and -0.0 prints without a sign.
  const Case cases[] = {
      {12345.67, 10, 2, " 12,345.67"},
      {1234567, 10, 0, " 1,234,567"},
      {0, 5, 0, "    0"},
      {999, 3, 0, "999"},
      {1000, 0, 0, "1,000"},
      {1234, 5, 0, "1,234"},
      {1234, 4, 0, "1,234"},
      {123456789, 5, 0, "123,456,789"},
      {1234567.891, 0, 2, "1,234,567.89"},
      {0.5, 6, 3, " 0.500"},
      {-0.0, 3, 0, "  0"},
      {1, 0, -2, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatThousands(c.value, c.width, c.decimals), c.expected);
  }
}

TEST(TextTest, FormatThousandsTakesAtMost24Decimals) {
  std::string text = FormatThousands(1.5, 0, 40);
  // Asking for 40 decimals gives "1." followed by 24 digits, 26 characters in all.
  ASSERT_EQ(text.size(), 2u + 24u);
  EXPECT_EQ(text.substr(0, 3), "1.5");
  // The largest double stays a figure, cut at the longest text.
  EXPECT_EQ(FormatThousands(1.7e308, 0, 0).size(), kMaxText);
}

TEST(TextTest, InsertThousandsGroupsOnlyTheIntegerDigits) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A comma goes after every three integer digits, counting left from the point or the end.
  // Leading spaces are used up first: "   1234" keeps 7 characters, while " 1234567" has one space
  // for two commas and grows by one.
  const Case cases[] = {
      {"123", "123"},
      {"1234", "1,234"},
      {"1234567.5", "1,234,567.5"},
      {"", ""},
      {"1234.5678", "1,234.5678"},
      {"   1234", "  1,234"},
      {" 1234567", "1,234,567"},
      {"12345.678901234567890123456789", "12,345.678901234567890123456789"},
      // A comma goes only between digits: nothing after a sign or into a grouped figure.
      {"-123", "-123"},
      {"-1234", "-1,234"},
      {"1,234", "1,234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(InsertThousands(c.text), c.expected);
  }
}

TEST(TextTest, TextToNumberReadsWholeTextsOnly) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Spaces anywhere are ignored and one leading + or - is allowed. Any other character, a tab
  // included, or a value outside int32 gives 0.
  const Case cases[] = {
      {"12a", 0},
      {"   ", 0},
      {"", 0},
      {"-5", -5},
      {"2 50", 250},
      {" + 7 ", 7},
      {"-", 0},
      {"--5", 0},
      {"5-", 0},
      {"1.5", 0},
      {"\t5", 0},
      {"0012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToNumber(c.text), c.expected);
  }
}

}  // namespace
}  // namespace zorv
