/*
 * Checks how errno values become DOS-style error numbers and the text for each number. It also
 * checks ReportIoError, which prints the number, its text and a description of the failed step as
 * two coloured console lines.
 */
#include "core/runtime/io_error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

TEST(IoErrorTest, ErrnoValuesMapOntoTheDosNumbers) {
  testing::TempDir dir;
  const std::string in_folder = dir.File("TWUSER.DAT");
  const std::string in_missing_folder = dir.File("nowhere/TWUSER.DAT");
  struct Case {
    const char* name;
    int errno_value;
    std::string path;
    int number;
  };
  // ENOENT becomes 2 when the folder of the path exists and 3 when it does not; a bare name gives
  // 2.
  const Case cases[] = {
      {"success", 0, in_folder, 0},
      {"missing file", ENOENT, in_folder, 2},
      {"missing file, relative name", ENOENT, "TWUSER.DAT", 2},
      {"missing folder", ENOENT, in_missing_folder, 3},
      {"access denied", EACCES, in_folder, 5},
      {"not permitted", EPERM, in_folder, 5},
      {"bad descriptor", EBADF, in_folder, 103},
      {"disk full", ENOSPC, in_folder, 101},
      {"too many open files", EMFILE, in_folder, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IoErrorFromErrno(c.errno_value, c.path), c.number);
  }
}

TEST(IoErrorTest, RealFailuresOfOpenAreTold) {
  // Real open calls on a missing file and on a file in a missing folder, so the mapping is checked
  // against the errno the system really sets.
  testing::TempDir dir;
  for (const auto& [path, number] :
       {std::pair{dir.File("TWSHIP.DAT"), 2}, std::pair{dir.File("gone/TWSHIP.DAT"), 3}}) {
    SCOPED_TRACE(path);
    // errno is cleared first so the value checked is the one this open set.
    errno = 0;
    EXPECT_LT(::open(path.c_str(), O_RDONLY), 0);
    EXPECT_EQ(IoErrorFromErrno(errno, path), number);
  }
}

TEST(IoErrorTest, EveryNumberHasItsText) {
  // Numbers with no text of their own, 0 among them, read "Unknown.".
  const std::pair<int, const char*> cases[] = {
      {2, "File not found."},
      {3, "Path not found."},
      {5, "File access denied."},
      {100, "Disk read error."},
      {101, "Disk write error."},
      {103, "File not open."},
      {158, "Sector Not Found."},
      {216, "General Protection fault."},
      {0, "Unknown."},
      {7, "Unknown."},
      {153, "Unknown."},
      {999, "Unknown."},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(IoErrorText(number), text) << number;
}

TEST(IoErrorTest, ReportIsTwoLinesOnTheConsoleOnly) {
  testing::TempDir dir;
  testing::TestRuntime rt;
  rt->log.Configure(true, false);
  rt->log.Open(dir.File("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
  const std::string header = testing::ReadFile(dir.File("ZORVASHI.LOG"));

  ReportIoError(rt->out, 100, "READING Record #7, /tw/TWCORP.DAT");
  EXPECT_EQ(rt.lines(), (Lines{"**ERROR** [100] - Disk read error.",
                               "This error occurred: READING Record #7, /tw/TWCORP.DAT"}));
  const Screen& screen = rt->console.screen();
  // "**ERROR** " fills columns 1 to 10, "[" is column 11, "100" columns 12 to 14 and "] - "
  // columns 15 to 18, so the text starts at 19.
  EXPECT_EQ(screen.cell(1, 1).attr, 0x0A);   // "**ERROR** " light green
  EXPECT_EQ(screen.cell(11, 1).attr, 0x02);  // "[" green
  EXPECT_EQ(screen.cell(12, 1).attr, 0x0A);  // the number light green
  EXPECT_EQ(screen.cell(15, 1).attr, 0x02);  // "] - " green
  EXPECT_EQ(screen.cell(19, 1).attr, 0x0A);  // the text light green
  EXPECT_EQ(screen.cell(1, 2).attr, 0x02);
  // The log file still matches its header: the report reaches the console only.
  EXPECT_EQ(testing::ReadFile(dir.File("ZORVASHI.LOG")), header);
}

}  // namespace
}  // namespace zorv
