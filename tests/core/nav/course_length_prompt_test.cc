/*
 * Checks AskMaxCourseLength, which prints an explanation, places its prompt on screen row 17,
 * reads one line from the keyboard and returns the limit. The first test compares the recorded
 * lines, the prompt's screen row and the foreground colour of chosen cells. The second test runs
 * the function once per input on a fresh runtime. Only a whole number from 1 to 255 is kept, with
 * spaces dropped first, so " 4 5 " gives 45. An empty line, no input at all, 0, a negative number,
 * anything above 255 and trailing letters all give 255.
 */
#include "core/nav/course_length_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;
using testing::TestRuntime;
using testing::TestRuntimeOptions;

TEST(CourseLengthPromptTest, ExplainsAndAsksAtRow17) {
  TestRuntimeOptions options;
  options.input = "45\n";
  TestRuntime rt(options);
  EXPECT_EQ(AskMaxCourseLength(rt->out, rt->keyboard), 45);
  rt->console.Finish();
  // The recorded lines come in the order they were written, so the prompt follows the blank line
  // directly even though it is drawn lower on the screen.
  EXPECT_EQ(rt.lines(),
            (Lines{
                "",
                "Enter the value you used for the Maximum Course Length when you generated",
                "the universe with BIGBANG.EXE.  The default used by BIGBANG.EXE is 45 hops.",
                "If you do not remember, just enter 255 and it will be calcuated with 255",
                "as the maximum course length.",
                "",
                "NOTE:",
                "Setting this value larger than 45 will *EXPONENTIALLY* increase warp",
                "calculation time...",
                "",
                "Maximum Course Length (ENTER = 255): 45",
            }));
  const Screen& screen = rt->console.screen();
  // Rows 1 to 9 hold the explanation line by line: for example "Maximum" begins at column 34 of
  // row 2, after the 33 characters of "Enter the value you used for the ". The prompt is moved
  // down to row 17.
  EXPECT_EQ(screen.RowText(17), "Maximum Course Length (ENTER = 255): 45");
  // The 0x8F mask keeps only bits 0 to 3 and bit 7 of the cell attribute, so bits 4 to 6 play no
  // part in these checks.
  auto color = [&](int column, int row) { return screen.cell(column, row).attr & 0x8F; };
  EXPECT_EQ(color(1, 2), kGreen);
  EXPECT_EQ(color(34, 2), kLightGreen);  // "Maximum Course Length"
  EXPECT_EQ(color(56, 2), kGreen);
  EXPECT_EQ(color(19, 3), kLightGreen);   // "BIGBANG.EXE"
  EXPECT_EQ(color(68, 3), kLightGreen);   // "45"
  EXPECT_EQ(color(37, 4), kLightGreen);   // "255"
  EXPECT_EQ(color(1, 7), kYellow);        // "NOTE:"
  EXPECT_EQ(color(32, 8), kLightGreen);   // "45 "
  EXPECT_EQ(color(40, 8), kLightRed);     // "*EXPONENTIALLY* "
  EXPECT_EQ(color(56, 8), kGreen);        // "increase warp "
  // Row 9 has no colour change of its own; it keeps the green that was set after "increase warp "
  // on row 8.
  EXPECT_EQ(color(1, 9), kGreen);         // the colour still set
  EXPECT_EQ(color(1, 17), kGreen);        // the prompt
  // Column 38 is the first character after the 37 characters of the prompt, so the echoed answer
  // is shown in a colour different from the prompt's.
  EXPECT_EQ(color(38, 17), kLightGreen);  // what was typed
}

TEST(CourseLengthPromptTest, AnythingButOneTo255Gives255) {
  // Each pair is the whole keyboard input and the limit expected back; the empty input ends before
  // any newline is typed.
  const std::pair<std::string, int32_t> cases[] = {
      {"45\n", 45},   {"1\n", 1},   {"255\n", 255}, {" 4 5 \n", 45},
      {"\n", 255},    {"", 255},    {"300\n", 255}, {"256\n", 255},
      {"abc\n", 255}, {"0\n", 255}, {"-5\n", 255},  {"12abc\n", 255},
  };
  for (const auto& [input, limit] : cases) {
    TestRuntimeOptions options;
    options.input = input;
    TestRuntime rt(options);
    EXPECT_EQ(AskMaxCourseLength(rt->out, rt->keyboard), limit) << ::testing::PrintToString(input);
  }
}

}  // namespace
}  // namespace zorv
