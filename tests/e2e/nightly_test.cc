// scripts/nightly.sh as cron starts it: the turn reset, then the daily run, in the module's
// folder; the night stops at the first program that fails and ends with its exit code.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/install/program_folder.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

class NightlyTest : public testing::ProgramFolderTest {
 public:
  // The script's exit code; its output in out.
  int Nightly(std::string& out) {
    const fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path();
    const std::string bin = fs::path(testing::BuiltProgram("zorvashi")).parent_path().string();
    const std::string out_file = RunDir() + "/../nightly.out";
    const std::string command = "ZORV_BIN='" + bin + "' bash '" +
                                (source / "scripts/nightly.sh").string() + "' '" + RunDir() +
                                "' > '" + out_file + "' 2>&1";
    const int status = std::system(command.c_str());
    out = ReadFile(out_file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(NightlyTest, RunsTheResetThenTheDayAndStopsAtAFailure) {
  UniverseOptions options;
  options.seed = 8;
  options.sectors = 300;
  GenerateUniverse(options, GameDir());
  WriteSettings();
  ASSERT_EQ(Run("zorvinst", {}, "45\n").exit_code, 0);

  std::string out;
  ASSERT_EQ(Nightly(out), 0) << out;
  const std::string account = ReadFile(RunFile("NIGHTLY.TXT"));
  const std::size_t turn = account.find("=== zorvturn ended with exit code 0");
  const std::size_t day = account.find("=== zorvashi ended with exit code 0");
  EXPECT_NE(turn, std::string::npos) << account;
  EXPECT_NE(day, std::string::npos) << account;
  EXPECT_LT(turn, day);
  EXPECT_NE(account.find("Finished..."), std::string::npos);
  // Without an address the account is printed, as plain text.
  EXPECT_NE(out.find(account), std::string::npos);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  const std::string log = ReadFile(RunFile("ZORVASHI.LOG"));

  // Without ZORVASHI.DAT the turn reset fails, and the daily run does not follow.
  fs::remove(RunFile("ZORVASHI.DAT"));
  EXPECT_EQ(Nightly(out), 1) << out;
  EXPECT_NE(out.find("=== zorvturn ended with exit code 1"), std::string::npos) << out;
  EXPECT_EQ(out.find("=== zorvashi"), std::string::npos) << out;
  // The log is kept and grows.
  EXPECT_EQ(ReadFile(RunFile("ZORVASHI.LOG")).rfind(log, 0), 0u);
}

}  // namespace
}  // namespace zorv
