#include "core/runtime/program.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zorv
