/*
 * Checks the start-up banner: ShowBanner writes to the runtime's output, the fixture captures the
 * console lines and screen cells, and each test reads back the layout, the colour attributes, the
 * optional multitasker line and the log file.
 */
#include "core/runtime/banner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/runtime/multitasker.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// A text centred in 79 columns as the console line shows it: trailing spaces are not kept.
std::string Centred(const std::string& text) {
  // Integer halving of the free columns, so the text must be at most 79 characters: a 22-character
  // title gets (79 - 22) / 2 = 28 spaces.
  return std::string((79 - text.size()) / 2, ' ') + text;
}

const std::string kSeries = "Part of the DORUZEVED Series of TradeWars 2002 v2 add-ons modules.";

class BannerTest : public ::testing::Test {
 protected:
  // Clears earlier captured lines first so that only the banner's own lines are returned.
  Lines Show(bool with_utility_title, Multitasker multitasker, bool enable_time_slices) {
    rt_.ClearLines();
    ShowBanner(rt_->out, with_utility_title, multitasker, enable_time_slices);
    return rt_.lines();
  }
  const Screen& screen() { return rt_->console.screen(); }

  testing::TestRuntime rt_;
};

TEST_F(BannerTest, ShowsTheTitleLinesCentredBetweenDividers) {
  for (bool utility : {false, true}) {
    SCOPED_TRACE(utility);
    const Lines lines = Show(utility, Multitasker{}, true);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], DividerLine());
    EXPECT_EQ(lines[1], Centred(utility ? "ZOV ARUVUZADAZO  v2.0.  INSTALLATION UTILITY"
                                        : "ZOV ARUVUZADAZO  v2.0."));
    EXPECT_EQ(lines[2], Centred(kSeries));
    // The notice text is not fixed here; it is taken from the line itself after its leading
    // spaces, then checked to be centred.
    const std::string notice = lines[3].substr(lines[3].find_first_not_of(' '));
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(lines[3], Centred(notice));
    EXPECT_EQ(lines[4], DividerLine());
    EXPECT_EQ(lines[5], "");
  }
}

TEST_F(BannerTest, LinesHaveTheirColours) {
  Show(false, Multitasker{}, false);
  // cell takes a column, then a row, both counted from 1.
  EXPECT_EQ(screen().cell(1, 1).attr, 0x09);   // light blue divider
  EXPECT_EQ(screen().cell(40, 2).attr, 0x0A);  // light green title
  EXPECT_EQ(screen().cell(40, 3).attr, 0x02);  // green series line
  EXPECT_EQ(screen().cell(1, 5).attr, 0x09);
}

TEST_F(BannerTest, MultitaskerLineOnlyWithTimeSlicesAndADetectedMultitasker) {
  const Multitasker os2{MultitaskerKind::kOs2, "OS/2 2.x/Warp"};
  const Multitasker none{MultitaskerKind::kNone, "Linux"};
  EXPECT_EQ(Show(false, os2, false).size(), 6u);
  EXPECT_EQ(Show(false, none, true).size(), 6u);

  const Lines lines = Show(false, os2, true);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "OS/2 2.X/WARP DETECTED, TIME SLICING ENABLED...");
  EXPECT_EQ(lines[6], "");
  // The upper-cased name fills columns 1 to 13, so column 15 falls in the word after it.
  EXPECT_EQ(screen().cell(1, 6).attr, 0x0C);   // the name light red
  EXPECT_EQ(screen().cell(15, 6).attr, 0x04);  // the rest red
}

TEST_F(BannerTest, ClearsTheScreenFirstAndStaysOutOfTheLog) {
  testing::TempDir dir;
  rt_->log.Configure(true, false);
  rt_->log.Open(dir.File("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
  const std::string header = testing::ReadFile(dir.File("ZORVASHI.LOG"));
  rt_->console.Write("\x1b[12;5Hleft over");
  Show(true, Multitasker{}, false);
  EXPECT_EQ(screen().RowText(1), DividerLine());
  EXPECT_EQ(screen().RowText(12), "");
  // Six lines from row 1 leave the cursor on row 7, and an empty row 12 shows the earlier text was
  // cleared, not overwritten.
  EXPECT_EQ(screen().row(), 7);
  // The log still holds only its header: the banner goes to the console alone.
  EXPECT_EQ(testing::ReadFile(dir.File("ZORVASHI.LOG")), header);
}

}  // namespace
}  // namespace zorv
