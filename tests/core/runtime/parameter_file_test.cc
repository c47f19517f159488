#include "core/runtime/parameter_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/exit_codes.h"
#include "tests/support/stop_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::ExitCodeOf;

class ParameterFileTest : public ::testing::Test {
 protected:
  int Check(const std::vector<std::string>& args) {
    return ExitCodeOf([&] { CheckParameterFile(args, rt_->console); });
  }

  testing::TempDir tmp_;
  testing::TestRuntime rt_;
};

TEST_F(ParameterFileTest, NoArgumentWithAnAtGoesOn) {
  EXPECT_EQ(Check({}), -1);
  EXPECT_EQ(Check({"-NOIDLE", "/K"}), -1);
  EXPECT_TRUE(rt_.lines().empty());
}

TEST_F(ParameterFileTest, AFileThatCanBeReadGoesOn) {
  testing::WriteFile(tmp_.File("params.txt"), "anything\r\nat all\r\n");
  EXPECT_EQ(Check({"@" + tmp_.File("params.txt")}), -1);
  // Text before the "@" is ignored; only the first argument with one counts.
  EXPECT_EQ(Check({"x@" + tmp_.File("params.txt"), "@" + tmp_.File("missing")}), -1);
  EXPECT_TRUE(rt_.lines().empty());
}

// A parameter file that cannot be opened is a failure the script that started the program must
// see: exit code 1, never 0.
TEST_F(ParameterFileTest, AFileThatCannotBeOpenedStopsWithExitCodeOne) {
  const std::string missing = tmp_.File("missing.txt");
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"@" + missing}, "Error opening parameter file: " + missing + "."},
      {{"-K", "pre@" + missing}, "Error opening parameter file: " + missing + "."},
      {{"@"}, "Error opening parameter file: ."},
      {{"@" + tmp_.path().string()}, "Error opening parameter file: " + tmp_.path().string() + "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    rt_.ClearLines();
    EXPECT_EQ(Check(c.args), exit_code::kFailure);
    EXPECT_EQ(rt_.lines(), std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace zorv
