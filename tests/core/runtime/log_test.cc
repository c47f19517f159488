/*
 * Tests Log, which writes report lines into a log file between a header and a footer. The header
 * is a divider, the date and time, then another divider; the footer is a divider. Configure's
 * first flag turns logging on and its second keeps ANSI colour codes in the file. Open's flag
 * chooses between starting a new file and appending. The tests cover joining partial lines,
 * writing the footer only once, failed opens that create nothing, a FIFO in the log's place, and a
 * disabled log whose reports reach only the screen.
 */
#include "core/runtime/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/runtime/ansi.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

constexpr char kDate[] = "03/15/95";
constexpr char kTime[] = "02:07:44 AM";

// This is the header expected when colours are stripped. Every part ends in CR LF.
std::string PlainHeader() {
  return DividerLine() + "\r\n" + kDate + " - " + kTime + "\r\n" + DividerLine() + "\r\n";
}
std::string PlainFooter() { return DividerLine() + "\r\n"; }

class LogTest : public ::testing::Test {
 protected:
  std::string LogFile() const { return dir_.File("ZORVASHI.LOG"); }

  TempDir dir_;
  Log log_;
};

TEST_F(LogTest, HeaderAndFooterAreStrippedWithoutAnsiInLog) {
  log_.Configure(true, false);
  log_.Open(LogFile(), true, kDate, kTime);
  EXPECT_TRUE(log_.is_open());
  log_.Close();
  EXPECT_FALSE(log_.is_open());
  EXPECT_EQ(ReadFile(LogFile()), PlainHeader() + PlainFooter());
}

TEST_F(LogTest, HeaderAndFooterKeepTheirColoursWithAnsiInLog) {
  log_.Configure(true, true);
  log_.Open(LogFile(), true, kDate, kTime);
  log_.WriteLine(AnsiGreen() + "line", true);
  log_.Close();
  // With colours kept, the header parts carry their own colour codes, and the footer sets light
  // gray before its CR LF.
  EXPECT_EQ(ReadFile(LogFile()), AnsiLightBlue() + DividerLine() + "\r\n" + AnsiYellow() + kDate +
                                     AnsiGreen() + " - " + AnsiYellow() + kTime + "\r\n" +
                                     AnsiLightBlue() + DividerLine() + "\r\n" + AnsiGreen() +
                                     "line\r\n" + AnsiLightBlue() + DividerLine() +
                                     AnsiLightGray() + "\r\n");
}

TEST_F(LogTest, FreshStartsANewFileAndOtherwiseAppends) {
  WriteFile(LogFile(), "earlier run\r\n");
  log_.Configure(true, false);
  // A false flag appends after the earlier run's text. The later Open with true starts the file
  // over.
  log_.Open(LogFile(), false, kDate, kTime);
  log_.Close();
  EXPECT_EQ(ReadFile(LogFile()), "earlier run\r\n" + PlainHeader() + PlainFooter());

  log_.Open(LogFile(), true, kDate, kTime);
  log_.Close();
  EXPECT_EQ(ReadFile(LogFile()), PlainHeader() + PlainFooter());
}

TEST_F(LogTest, AppendingCreatesAMissingFile) {
  log_.Configure(true, false);
  log_.Open(LogFile(), false, kDate, kTime);
  log_.Close();
  EXPECT_EQ(ReadFile(LogFile()), PlainHeader() + PlainFooter());
}

TEST_F(LogTest, LinesWithoutLineEndContinueOnTheSameLogLine) {
  log_.Configure(true, false);
  log_.Open(LogFile(), true, kDate, kTime);
  // With false, the text waits without a line end, so three calls make one log line with each
  // colour code removed. An empty WriteLine with true still adds a bare CR LF.
  EXPECT_EQ(log_.WriteLine(AnsiGreen() + "Sector ", false), 0);
  EXPECT_EQ(log_.WriteLine(AnsiYellow() + "12", false), 0);
  EXPECT_EQ(log_.WriteLine(AnsiGreen() + " cleared.", true), 0);
  EXPECT_EQ(log_.WriteLine("", true), 0);
  log_.Close();
  EXPECT_EQ(ReadFile(LogFile()), PlainHeader() + "Sector 12 cleared.\r\n\r\n" + PlainFooter());
}

TEST_F(LogTest, FooterIsWrittenOnceHoweverOftenCloseRuns) {
  log_.Configure(true, false);
  log_.Open(LogFile(), true, kDate, kTime);
  log_.Close();
  log_.Close();
  log_.Close();
  EXPECT_EQ(ReadFile(LogFile()), PlainHeader() + PlainFooter());
}

TEST_F(LogTest, AFailedOpenLeavesNoFileAndNoError) {
  const std::string unreachable = dir_.File("missing/ZORVASHI.LOG");
  for (bool fresh : {true, false}) {
    SCOPED_TRACE(fresh);
    log_.Configure(true, false);
    log_.Open(unreachable, fresh, kDate, kTime);
    EXPECT_TRUE(log_.is_open());  // kept as it was: later writes fail without effect
    EXPECT_NE(log_.WriteLine("lost", true), 0);
    log_.Close();
  }
  // With logging off, Open leaves is_open false. The last check shows that no failed open created
  // a file or folder.
  log_.Configure(false, false);
  log_.Open(unreachable, true, kDate, kTime);
  EXPECT_FALSE(log_.is_open());
  log_.Close();
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

// In a child process; a wait that never ends is cut short by the alarm, and the exit code says
// whether Open returned with the run left without a log.
[[noreturn]] void OpenLogWithin10Seconds(const std::string& file_name, bool fresh) {
  ::alarm(10);
  Log log;
  log.Configure(true, false);
  log.Open(file_name, fresh, kDate, kTime);
  // _Exit skips destructors and atexit handlers, so the exit code is the only result EXPECT_EXIT
  // sees.
  std::_Exit(log.WriteLine("lost", true) != 0 ? 0 : 1);
}

TEST_F(LogTest, AFifoWithoutAReaderIsNoLogAndNoWait) {
  // Opening a FIFO for writing with no reader blocks under POSIX. If Open waited, SIGALRM would
  // end the child and exit code 0 would never come.
  ASSERT_EQ(::mkfifo(LogFile().c_str(), 0600), 0);
  for (bool fresh : {true, false}) {
    SCOPED_TRACE(fresh);
    EXPECT_EXIT(OpenLogWithin10Seconds(LogFile(), fresh), ::testing::ExitedWithCode(0), "");
  }
}

TEST(LogDisabledTest, NoFileIsTouchedAndReportsGoToTheScreenOnly) {
  TempDir dir;
  {
    // Running inside the temporary folder means any log file created here would be found by the
    // is_empty check.
    testing::ScopedCurrentDir here(dir.path());
    testing::TestRuntime rt;
    rt->log.Configure(false, false);
    // The reports still reach the screen, with colours stripped and the two parts joined into
    // "part two".
    rt->out.ReportLine(AnsiGreen() + "for the log", true, true);
    rt->out.ReportLine("part ", false, true);
    rt->out.ReportLine("two", true, true);
    rt->log.Close();
    EXPECT_EQ(rt.lines(), (std::vector<std::string>{"for the log", "part two"}));
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace zorv
