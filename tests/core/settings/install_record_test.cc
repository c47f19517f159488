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

class InstallRecordTest : public ::testing::Test {
 protected:
  // The exit code of the stop, or -1 when the read returned.
  int ReadExpectingStop() {
    try {
      ReadInstallRecord(rt_->out);
    } catch (const Stop& stop) {
      return stop.exit_code();
    }
    return -1;
  }

  TempDir dir_;
  ScopedCurrentDir cwd_{dir_.path()};
  TestRuntime rt_;
};

TEST_F(InstallRecordTest, ReadsTwoNumbersIntoSixteenBits) {
  struct Case {
    std::string content;
    InstallRecord record;
  };
  const Case cases[] = {
      {"1234\r\n7\r\n", {1234, 7}},
      {"1234\r\n", {1234, 0}},
      {"1234", {1234, 0}},
      {"", {0, 0}},
      {"12 34\r\n 7 \r\n", {1234, 7}},
      {"70000\r\n65535\r\n", {4464, 65535}},
      {"abc\r\n7\n", {0, 7}},
      {"5\r6\r", {5, 6}},
      {"\r\n7\r\n", {0, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.content));
    WriteFile("ZORVASHI.DAT", c.content);
    EXPECT_EQ(ReadInstallRecord(rt_->out), c.record);
  }
  EXPECT_TRUE(rt_.lines().empty());
}

TEST_F(InstallRecordTest, MissingFileIsReportedAndStopsWithExitCode1) {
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
  EXPECT_EQ(screen.cell(1, 3).attr & 0x0F, kRed);
  EXPECT_EQ(screen.cell(16, 3).attr & 0x0F, kLightRed);  // the file name
  EXPECT_EQ(screen.cell(28, 3).attr & 0x0F, kRed);
  EXPECT_EQ(ReadFile("ZORVASHI.LOG"), log_before);
}

TEST_F(InstallRecordTest, FolderInPlaceOfTheFileIsAccessDenied) {
  std::filesystem::create_directory("ZORVASHI.DAT");
  EXPECT_EQ(ReadExpectingStop(), exit_code::kFailure);
  ASSERT_FALSE(rt_.lines().empty());
  EXPECT_EQ(rt_.lines().front(), "**ERROR** [5] - File access denied.");
}

TEST_F(InstallRecordTest, WriterWritesPlainDecimalLines) {
  int error = -1;
  ASSERT_TRUE(WriteInstallRecord("ZORVASHI.DAT", 1234, 7, &error));
  EXPECT_EQ(error, io_error::kNone);
  EXPECT_EQ(ReadFile("ZORVASHI.DAT"), "1234\r\n7\r\n");
  ASSERT_TRUE(WriteInstallRecord("ZORVASHI.DAT", 65535, 0, nullptr));
  EXPECT_EQ(ReadFile("ZORVASHI.DAT"), "65535\r\n0\r\n");
  EXPECT_EQ(ReadInstallRecord(rt_->out), (InstallRecord{65535, 0}));
}

TEST_F(InstallRecordTest, WriterFailureGivesTheErrorNumberAndNoFile) {
  int error = 0;
  EXPECT_FALSE(WriteInstallRecord("NOFOLDER/ZORVASHI.DAT", 1, 2, &error));
  EXPECT_EQ(error, io_error::kPathNotFound);
  std::filesystem::create_directory("ZORVASHI.DAT");
  EXPECT_FALSE(WriteInstallRecord("ZORVASHI.DAT", 1, 2, &error));
  EXPECT_EQ(error, io_error::kAccessDenied);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace zorv
