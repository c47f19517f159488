#include "core/runtime/break_guard.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

TEST(BreakGuardTest, CheckBreakDoesNothingWithoutABreak) {
  testing::TestRuntime rt;
  SetBreakRequested(false);
  CheckBreak(rt->out);
  EXPECT_TRUE(rt.lines().empty());
}

TEST(BreakGuardTest, ABreakStopsWith130AfterItsLine) {
  testing::TempDir dir;
  testing::TestRuntime rt;
  rt->log.Configure(true, false);
  rt->log.Open(dir.File("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
  SetBreakRequested(true);
  int code = -1;
  try {
    CheckBreak(rt->out);
  } catch (const Stop& stop) {
    code = stop.exit_code();
  }
  EXPECT_EQ(code, exit_code::kInterrupted);
  EXPECT_EQ(code, 130);
  EXPECT_FALSE(BreakRequested());
  const std::string line = "\xAF Interrupted: stopping between records...";
  ASSERT_EQ(rt.lines().size(), 1u);
  EXPECT_EQ(rt.lines()[0], line);
  rt->log.Close();
  EXPECT_NE(testing::ReadFile(dir.File("ZORVASHI.LOG")).find(line + "\r\n"), std::string::npos);
}

TEST(BreakGuardTest, InterruptAndTerminateSignalsOnlyRaiseTheFlag) {
  struct sigaction old_int {
  }, old_term{}, old_pipe{};
  sigaction(SIGINT, nullptr, &old_int);
  sigaction(SIGTERM, nullptr, &old_term);
  sigaction(SIGPIPE, nullptr, &old_pipe);
  InstallBreakHandlers();
  for (int signal_number : {SIGINT, SIGTERM}) {
    SetBreakRequested(false);
    ::raise(signal_number);
    EXPECT_TRUE(BreakRequested()) << signal_number;
  }
  SetBreakRequested(false);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
  sigaction(SIGPIPE, &old_pipe, nullptr);
}

}  // namespace
}  // namespace zorv
