/*
 * Tests Navigator, which finds the shortest course between two sectors over a WarpArray. It
 * reports the course on the console through the runtime's output and puts only the course line in
 * the log. It keeps the result for PathText, PathHops and PathSectors. The fixture's small map is
 * a two-way chain 1-2-3, a sector 4 with no warps and a one-way warp from 1 to 5. The tests check
 * the report lines and their colours on the simulated screen, turn counts by ship class, how the
 * course limit is clamped and applied, the one-hop course given when path calculations are off,
 * and a long course text being cut at 255 characters.
 */
#include "core/nav/navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;
using testing::ReadFile;
using testing::TempDir;
using testing::TestRuntime;

// The blink bit of the attribute byte; the "No path" line is expected as light red with this bit
// set.
constexpr uint8_t kBlink = 0x80;

class NavigatorTest : public ::testing::Test {
 protected:
  NavigatorTest() {
    // 1 - 2 - 3 two-way; 4 has no warps; 1 warps one-way to 5.
    warps_.SetWarps(1, {2, 0, 0, 0, 0, 5});
    warps_.SetWarps(2, {1, 3, 0, 0, 0, 0});
    warps_.SetWarps(3, {2, 0, 0, 0, 0, 0});
  }

  void OpenLog() {
    rt_->log.Configure(true, false);
    // A fixed date and time keep the header the same on every run; it is saved so LogBody can
    // strip exactly that many bytes.
    rt_->log.Open(dir_.File("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
    log_header_ = ReadFile(dir_.File("ZORVASHI.LOG"));
  }
  // The log after its header (the footer is not there yet).
  std::string LogBody() const {
    return ReadFile(dir_.File("ZORVASHI.LOG")).substr(log_header_.size());
  }
  // The screen row that holds the text, 0 when none does.
  int RowOf(const std::string& text) {
    // Scans the rows from the top and returns the first exact match, so two equal rows would give
    // the upper one.
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (rt_->console.screen().RowText(row) == text) return row;
    }
    return 0;
  }
  uint8_t AttrAt(int column, int row) { return rt_->console.screen().cell(column, row).attr; }

  TempDir dir_;
  TestRuntime rt_;
  WarpArray warps_;
  // Declared after warps_ and rt_ because its initializer takes both.
  Navigator nav_{warps_, rt_->out};
  std::string log_header_;
};

TEST_F(NavigatorTest, ReportsTheCourseFoundOnTheConsoleAndOnlyTheCourseInTheLog) {
  OpenLog();
  EXPECT_TRUE(nav_.ComputeShortestPath(1, 3, 0));
  // "\xAF" separates sectors. The literal is split after each escape because a hex escape would
  // otherwise take in the digit that follows it.
  EXPECT_EQ(rt_.lines(), (Lines{
                             "Computing shortest path...",
                             "Computed.",
                             "The shortest path (2 hops) from sector 1 to sector 3 is:",
                             "1\xAF"
                             "2\xAF"
                             "3",
                             "",
                         }));
  EXPECT_EQ(LogBody(),
            "1\xAF"
            "2\xAF"
            "3\r\n");
  EXPECT_EQ(nav_.PathText(),
            "1\xAF"
            "2\xAF"
            "3");
  EXPECT_EQ(nav_.PathHops(), 2);
  EXPECT_EQ(nav_.PathSectors()[1], 1);
  EXPECT_EQ(nav_.PathSectors()[2], 2);
  EXPECT_EQ(nav_.PathSectors()[3], 3);
  // The sectors are indexed from 1, and the entry after the destination is 0.
  EXPECT_EQ(nav_.PathSectors()[4], 0);

  // "Computed." and its spaces cover the blinking line; the course is yellow.
  const int computed = RowOf("Computed.");
  ASSERT_NE(computed, 0);
  // Columns 1 to 26 span the 26 characters of "Computing shortest path...". Only the foreground
  // nibble is checked past that point.
  for (int column : {1, 10, 26}) EXPECT_EQ(AttrAt(column, computed), kLightBlue);
  EXPECT_EQ(AttrAt(27, computed) & 0x0F, kLightGray);  // nothing was there
  const int course = RowOf(
      "1\xAF"
      "2\xAF"
      "3");
  EXPECT_EQ(AttrAt(1, course), kYellow);
  // Counting from column 1, "The shortest path " takes 18 characters, so "(" is column 19. The "1"
  // of "from sector 1" is column 40, and ":" ends the line at column 56.
  const int length = RowOf("The shortest path (2 hops) from sector 1 to sector 3 is:");
  EXPECT_EQ(AttrAt(1, length), kGreen);
  EXPECT_EQ(AttrAt(19, length), kMagenta);     // "(2 hops) "
  EXPECT_EQ(AttrAt(40, length), kLightGreen);  // the 1 of "from sector 1"
  EXPECT_EQ(AttrAt(56, length), kLightGreen);  // ":"
}

// The expected lines work out to 4 turns a hop for class 4 and 15 a hop for class 16.
TEST_F(NavigatorTest, ShowsTheTurnsForAShipClass) {
  struct Case {
    uint16_t ship_type;
    std::string line;
  };
  const Case cases[] = {
      {4, "The shortest path (2 hops, 8 turns) from sector 1 to sector 3 is:"},    // BattleShip
      {16, "The shortest path (2 hops, 30 turns) from sector 1 to sector 3 is:"},  // Interdictor
      {0, "The shortest path (2 hops) from sector 1 to sector 3 is:"},
      // A class the game does not know has no turns to count.
      {20, "The shortest path (2 hops) from sector 1 to sector 3 is:"},
  };
  for (const Case& c : cases) {
    rt_.ClearLines();
    nav_.ComputeShortestPath(1, 3, c.ship_type);
    // Each report is five lines (progress, done, length, course, blank), and ClearLines empties
    // the list first, so index 2 is always the length line.
    ASSERT_EQ(rt_.lines().size(), 5u);
    EXPECT_EQ(rt_.lines()[2], c.line);
  }
}

TEST_F(NavigatorTest, ReportsNoCourseInBlinkingLightRed) {
  OpenLog();
  // Sector 4 has no warps, so no course exists. The length line then shows the limit of 45 as the
  // hops, with 90 turns for class 2.
  nav_.SetMaxCourseLength(45);
  EXPECT_FALSE(nav_.ComputeShortestPath(3, 4, 2));
  EXPECT_EQ(rt_.lines(), (Lines{
                             "Computing shortest path...",
                             "Computed.",
                             "The shortest path (45 hops, 90 turns) from sector 3 to sector 4 is:",
                             "No path available within 45 hops.",
                             "",
                         }));
  EXPECT_EQ(LogBody(), "No path available within 45 hops.\r\n");
  EXPECT_EQ(AttrAt(1, RowOf("No path available within 45 hops.")), kLightRed | kBlink);
  // On failure PathHops is the limit and every entry of PathSectors is 0.
  EXPECT_EQ(nav_.PathHops(), 45);
  EXPECT_EQ(nav_.PathSectors(), PathSectorArray{});
  EXPECT_FALSE(nav_.LastCourse().Found());
}

TEST_F(NavigatorTest, TheLimitIsMaxCourseLength) {
  // The course from 1 to 3 needs 2 hops, so a limit of 1 fails and a limit of 2 succeeds: the
  // limit is inclusive.
  nav_.SetMaxCourseLength(1);
  EXPECT_FALSE(nav_.ComputeShortestPath(1, 3, 0));
  EXPECT_EQ(nav_.PathText(), "No path available within 1 hops.");
  nav_.SetMaxCourseLength(2);
  EXPECT_TRUE(nav_.ComputeShortestPath(1, 3, 0));
  nav_.SetMaxCourseLength(255);
  // Sector 5 has no warps of its own. PlotCourse leaves its result in PathText and PathHops as
  // ComputeShortestPath does.
  nav_.PlotCourse(5, 3);  // the warp to 5 is one-way
  EXPECT_EQ(nav_.PathText(), "No path available within 255 hops.");
  EXPECT_EQ(nav_.PathHops(), 255);
}

TEST_F(NavigatorTest, MaxCourseLengthIsOneTo255) {
  EXPECT_EQ(nav_.MaxCourseLength(), 255);
  // Any value outside 1 to 255 becomes 255, even 0 and -1, instead of the nearest bound.
  const std::pair<int32_t, int32_t> cases[] = {{1, 1},    {45, 45},   {255, 255},  {0, 255},
                                               {-1, 255}, {256, 255}, {70000, 255}};
  for (const auto& [given, kept] : cases) {
    nav_.SetMaxCourseLength(given);
    EXPECT_EQ(nav_.MaxCourseLength(), kept) << given;
  }
}

TEST_F(NavigatorTest, WithPathCalculationsOffACourseIsOneSilentHop) {
  // With calculations off, the course is just the two end sectors as one hop, even with no warp
  // between them. Nothing is printed and the cursor stays on row 1.
  nav_.SetPathCalculations(false);
  EXPECT_TRUE(nav_.ComputeShortestPath(1, 4, 4));  // 4 is no neighbour of 1
  EXPECT_TRUE(rt_.lines().empty());
  EXPECT_EQ(rt_->console.WhereY(), 1);
  EXPECT_EQ(nav_.PathText(),
            "1\xAF"
            "4");
  EXPECT_EQ(nav_.PathHops(), 1);
  EXPECT_EQ(nav_.PathSectors()[1], 1);
  EXPECT_EQ(nav_.PathSectors()[2], 4);
  EXPECT_EQ(nav_.PathSectors()[3], 0);
}

TEST_F(NavigatorTest, FromEqualToToGivesTheClosedCourse) {
  // Asking for the same start and end does not give an empty course: the search looks for a way
  // back, which takes 2 hops here.
  EXPECT_TRUE(nav_.ComputeShortestPath(2, 2, 0));
  // Out through 1 or 3 and back: slot 1 is the one the search meets last.
  EXPECT_EQ(nav_.PathText(),
            "2\xAF"
            "1\xAF"
            "2");
}

TEST_F(NavigatorTest, ALongCourseTextIsCutWhileTheSectorsStayWhole) {
  // 1001 -> 1002 -> ... -> 1101: 100 hops, about 500 characters of text.
  for (uint16_t s = 1001; s <= 1100; ++s) warps_.SetWarps(s, {0, 0, 0, 0, 0, uint16_t(s + 1)});
  EXPECT_TRUE(nav_.ComputeShortestPath(1001, 1101, 0));
  std::string full;
  for (int s = 1001; s <= 1101; ++s) full += (s > 1001 ? "\xAF" : "") + std::to_string(s);
  // The text is cut to its first 255 characters, while PathHops and all 101 entries of PathSectors
  // stay whole.
  EXPECT_EQ(nav_.PathText(), full.substr(0, 255));
  EXPECT_EQ(nav_.PathHops(), 100);
  for (int i = 1; i <= 101; ++i) EXPECT_EQ(nav_.PathSectors()[i], 1000 + i);
  // The console shows the text as far as a line of 255 characters with its colour holds it.
  EXPECT_EQ(rt_.lines()[3], full.substr(0, 255 - AnsiYellow().size()));
}

TEST_F(NavigatorTest, ComputedCoversTheRightLineWhenTheScreenScrolls) {
  // Starting on the last row makes every line end scroll the screen. The progress line has
  // therefore moved up by the time "Computed." covers it, and "Computed." is expected on row 21,
  // not on row 25.
  rt_->console.GotoXY(1, 25);
  nav_.ComputeShortestPath(1, 3, 0);
  const Screen& screen = rt_->console.screen();
  EXPECT_EQ(screen.RowText(21), "Computed.");
  EXPECT_EQ(screen.RowText(22), "The shortest path (2 hops) from sector 1 to sector 3 is:");
  EXPECT_EQ(screen.RowText(23),
            "1\xAF"
            "2\xAF"
            "3");
  EXPECT_EQ(screen.RowText(24), "");
}

}  // namespace
}  // namespace zorv
