/*
 * Tests reading and writing the installation record, a two-line file of decimal numbers naming the
 * home sector and the corporation. ReadInstallRecord returns both when the home lies from 1 to the
 * given sector count and the corporation from 1 to 50; otherwise it prints its messages to the
 * runtime's output and throws Stop with the failure exit code. WriteInstallRecord writes the two
 * numbers and reports an error number through an optional pointer. The fixture makes a fresh
 * temporary folder the current directory, so the bare file name refers there.
 */
#include "core/settings/install_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/stop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::ScopedCurrentDir;
using testing::TempDir;
using testing::TestRuntime;
using testing::WriteFile;

// Passed as the universe size; home sectors above it are rejected.
constexpr uint16_t kSectors = 5000;

class InstallRecordTest : public ::testing::Test {
 protected:
  // The exit code of the stop, or -1 when the read returned.
  int ReadExpectingStop() {
    // Stop is thrown to end the program with an exit code; returning -1 lets a test tell a normal
    // return apart.
    try {
      ReadInstallRecord(rt_->out, "ZORVASHI.DAT", kSectors);
    } catch (const Stop& stop) {
      return stop.exit_code();
    }
    return -1;
  }

  TempDir dir_;
  // cwd_ must follow dir_ so the folder exists before it becomes the current directory.
  ScopedCurrentDir cwd_{dir_.path()};
  TestRuntime rt_;
};

TEST_F(InstallRecordTest, ReadsTwoNumbers) {
  struct Case {
    std::string content;
    InstallRecord record;
  };
  // Spaces inside a line are dropped ("12 34" reads 1234). Lines may end with CR, LF or CRLF, the
  // last may lack an end, and lines after the second are ignored; no case prints anything.
  const Case cases[] = {
      {"1234\r\n7\r\n", {1234, 7}}, {"12 34\r\n 7 \r\n", {1234, 7}},          {"5\r6\r", {5, 6}},
      {"5000\n50", {5000, 50}},     {"1\r\n1\r\nanything after\r\n", {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.content));
    WriteFile("ZORVASHI.DAT", c.content);
    EXPECT_EQ(ReadInstallRecord(rt_->out, "ZORVASHI.DAT", kSectors), c.record);
  }
  EXPECT_TRUE(rt_.lines().empty());
}

// A damaged record would make the faction's owner code and home point at other records: a file
// holding only "99999" once gave home sector 34463 and the owner code -10.
TEST_F(InstallRecordTest, ValuesOutsideTheUniverseStopBeforeAnythingIsWritten) {
  // Each content fails on the home (outside 1 to 5000, negative, not a number or empty) or on the
  // corporation (missing, 0, 51 or -1).
  const std::string cases[] = {
      "99999",          "99999\r\n1\r\n", "5001\r\n1\r\n",  "0\r\n1\r\n",
      "-3\r\n1\r\n",    "1234\r\n",       "1234",           "",
      "1234\r\n0\r\n",  "1234\r\n51\r\n", "1234\r\n-1\r\n", "abc\r\n7\n",
      "70000\r\n5\r\n", "\r\n7\r\n",
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(::testing::PrintToString(content));
    // Cleared for each case so the three-line count applies to that case alone.
    rt_.ClearLines();
    WriteFile("ZORVASHI.DAT", content);
    EXPECT_EQ(ReadExpectingStop(), exit_code::kFailure);
    // The first line names the values read, which differ by case, so it is checked once below.
    ASSERT_EQ(rt_.lines().size(), 3u);
    EXPECT_EQ(rt_.lines()[1],
              "it must name a sector from 1 to 5000 and a corporation from 1 to 50.");
    EXPECT_EQ(rt_.lines()[2], "Unable to continue...");
  }
  rt_.ClearLines();
  // With no second line the corporation is reported as 0, and the home is shown as the full 99999
  // read from the file.
  WriteFile("ZORVASHI.DAT", "99999\r\n");
  ReadExpectingStop();
  EXPECT_EQ(rt_.lines()[0],
            "The installation record ZORVASHI.DAT names home sector 99999 and corporation 0;");
  // The home must lie in this universe, however small.
  WriteFile("ZORVASHI.DAT", "21\r\n1\r\n");
  // The upper bound is the sector count passed in: 21 fails in a 20-sector universe and passes in
  // a 21-sector one.
  EXPECT_THROW(ReadInstallRecord(rt_->out, "ZORVASHI.DAT", 20), Stop);
  EXPECT_EQ(ReadInstallRecord(rt_->out, "ZORVASHI.DAT", 21), (InstallRecord{21, 1}));
}

TEST_F(InstallRecordTest, MissingFileIsReportedAndStopsWithExitCode1) {
  // Logging is enabled and a log opened so the test can show that the error goes only to the
  // console.
  rt_->log.Configure(true, true);
  rt_->log.Open("ZORVASHI.LOG", true, "D", "T");
  const std::string log_before = ReadFile("ZORVASHI.LOG");
  EXPECT_EQ(ReadExpectingStop(), exit_code::kFailure);
  EXPECT_EQ(rt_.lines(), (std::vector<std::string>{
                             "**ERROR** [2] - File not found.",
                             "This error occurred: opening: ZORVASHI.DAT",
                             "Unable to open ZORVASHI.DAT.  Unable to continue...",
                         }));
  const Screen& screen = rt_->console.screen();
  // The low four bits of a cell's attribute are its foreground colour. "Unable to open " fills
  // columns 1 to 15, so ZORVASHI.DAT takes 16 to 27 in light red, and the '.' at 28 is red again.
  EXPECT_EQ(screen.cell(1, 3).attr & 0x0F, kRed);
  EXPECT_EQ(screen.cell(16, 3).attr & 0x0F, kLightRed);  // the file name
  EXPECT_EQ(screen.cell(28, 3).attr & 0x0F, kRed);
  EXPECT_EQ(ReadFile("ZORVASHI.LOG"), log_before);
}

TEST_F(InstallRecordTest, FolderInPlaceOfTheFileIsAccessDenied) {
  // A folder with the file's name is reported as error 5, access denied, rather than not found.
  std::filesystem::create_directory("ZORVASHI.DAT");
  EXPECT_EQ(ReadExpectingStop(), exit_code::kFailure);
  ASSERT_FALSE(rt_.lines().empty());
  EXPECT_EQ(rt_.lines().front(), "**ERROR** [5] - File access denied.");
}

// On success the error is set to kNone and a null error pointer is accepted; the largest legal
// pair reads back unchanged.
TEST_F(InstallRecordTest, WriterWritesPlainDecimalLines) {
  int error = -1;
  ASSERT_TRUE(WriteInstallRecord("ZORVASHI.DAT", 1234, 7, &error));
  EXPECT_EQ(error, io_error::kNone);
  EXPECT_EQ(ReadFile("ZORVASHI.DAT"), "1234\r\n7\r\n");
  ASSERT_TRUE(WriteInstallRecord("ZORVASHI.DAT", 5000, 50, nullptr));
  EXPECT_EQ(ReadFile("ZORVASHI.DAT"), "5000\r\n50\r\n");
  EXPECT_EQ(ReadInstallRecord(rt_->out, "ZORVASHI.DAT", kSectors), (InstallRecord{5000, 50}));
}

TEST_F(InstallRecordTest, WriterFailureGivesTheErrorNumberAndNoFile) {
  int error = 0;
  EXPECT_FALSE(WriteInstallRecord("NOFOLDER/ZORVASHI.DAT", 1, 2, &error));
  EXPECT_EQ(error, io_error::kPathNotFound);
  std::filesystem::create_directory("ZORVASHI.DAT");
  EXPECT_FALSE(WriteInstallRecord("ZORVASHI.DAT", 1, 2, &error));
  EXPECT_EQ(error, io_error::kAccessDenied);
  // One entry means only the folder made above; neither failed write left a file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace zorv
