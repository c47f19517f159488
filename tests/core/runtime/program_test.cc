#include "core/runtime/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/runtime/ansi.h"
#include "core/runtime/stop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class RunProgramTest : public ::testing::Test {
 protected:
  void OpenLog(Runtime& rt) {
    rt.log.Configure(true, false);
    rt.log.Open(LogFile(), true, "03/15/95", "02:07:44 AM");
  }
  std::string LogFile() const { return dir_.File("ZORVASHI.LOG"); }
  // Header and footer each hold the divider: one run, one footer, three dividers.
  int Dividers() const { return CountOf(testing::ReadFile(LogFile()), DividerLine()); }

  testing::TempDir dir_;
};

TEST_F(RunProgramTest, AStopReturnsItsCodeAndTheExitHooksGiveTheLogOneFooter) {
  testing::TestRuntime rt;
  const int code = RunProgram(*rt, [&](Runtime& r) -> int {
    OpenLog(r);
    r.out.Line("working");
    r.console.Write("unfinished");
    StopProgram(7);
  });
  EXPECT_EQ(code, 7);
  EXPECT_FALSE(rt->log.is_open());
  EXPECT_EQ(Dividers(), 3);
  EXPECT_NE(testing::ReadFile(LogFile()).find("working\r\n" + DividerLine()), std::string::npos);
  EXPECT_EQ(rt.lines().back(), "unfinished");  // the console's last line was shown
}

TEST_F(RunProgramTest, ALogClosedByTheBodyGetsNoSecondFooter) {
  {
    testing::TestRuntime rt;
    EXPECT_EQ(RunProgram(*rt,
                         [&](Runtime& r) {
                           OpenLog(r);
                           r.log.Close();
                           StopProgram(2);
                           return 0;
                         }),
              2);
  }
  EXPECT_EQ(Dividers(), 3);
}

TEST_F(RunProgramTest, AnExceptionIsReportedAndReturnsOne) {
  testing::TestRuntime rt;
  const int code = RunProgram(*rt, [&](Runtime& r) -> int {
    OpenLog(r);
    throw std::runtime_error("record layout broken");
  });
  EXPECT_EQ(code, 1);
  ASSERT_FALSE(rt.lines().empty());
  EXPECT_NE(rt.lines().back().find("record layout broken"), std::string::npos);
  EXPECT_EQ(Dividers(), 3);
}

TEST_F(RunProgramTest, ANormalBodyReturnsItsCode) {
  for (int want : {0, 3}) {
    testing::TestRuntime rt;
    EXPECT_EQ(RunProgram(*rt, [&](Runtime&) { return want; }), want);
  }
}

// In a child process: with the standard file `closed` shut, a program opens a game file, reads
// a typed line, writes its account and an error. Exits 0 when the game file holds only what the
// program wrote into it and the typed line is not the game's bytes.
[[noreturn]] void RunWithStandardFileClosed(int closed, const std::string& data) {
  static const std::string kRecord = "12345\n";
  // Neither a terminal to wait on nor output among the test's own.
  const int null_fd = ::open("/dev/null", O_RDWR);
  ::dup2(null_fd, STDIN_FILENO);
  ::dup2(null_fd, STDOUT_FILENO);
  ::close(null_fd);
  ::close(closed);
  char name[] = "zorvashi";
  char* argv[] = {name, nullptr};
  const int code = RunProcess(1, argv, [&](Runtime& rt) {
    const int fd = ::open(data.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    const bool written = ::pwrite(fd, kRecord.data(), kRecord.size(), 0) == 6;
    const std::string typed = rt.keyboard.ReadLine(rt.console);
    rt.out.ConsoleLine("the console's account");
    rt.console.Finish();
    const bool error_shown = ::write(STDERR_FILENO, "an error", 8) == 8;
    ::close(fd);
    return written && error_shown && typed.empty() ? 0 : 1;
  });
  std::_Exit(code == 0 && testing::ReadFile(data) == kRecord ? 0 : 1);
}

// Started from cron with ">&-" or "<&-", the first file a program opens must not become its
// standard input, output or error: the account would be written into a game file, or the game's
// bytes read as typed input.
TEST_F(RunProgramTest, ClosedStandardFilesNeverBecomeTheProgramsFiles) {
  for (int closed : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    SCOPED_TRACE(closed);
    EXPECT_EXIT(RunWithStandardFileClosed(closed, dir_.File("TWUSER.DAT")),
                ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace zorv
