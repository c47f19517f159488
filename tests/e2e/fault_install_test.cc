// The installer with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe: each run
// stops with the file's exit code and report, the log closed, nothing written after the fault,
// and the sysop can go on: the uninstaller where the installer had begun to change the game,
// then the installer again, succeed.

#include <filesystem>

#include "gtest/gtest.h"
#include "tests/fault/fault_loop.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

class FaultInstallTest : public testing::FaultLoopTest {
 protected:
  FaultInstallTest() {
    UniverseOptions options;
    options.seed = 5;
    options.sectors = 300;
    GenerateUniverse(options, GameDir());
    testing::WriteSettingsFile(RunFile("ZORVASHI.INI"), testing::PlayingSettings(GameDir()));
    KeepAsPristine();
  }

  void GoOn() {
    if (std::filesystem::exists(RunFile("ZORVASHI.UI"))) ExpectRunsOk("zorvunin");
    ExpectRunsOk("zorvinst", kAnswer);
  }

  static constexpr const char* kAnswer = "45\n";
};

TEST_F(FaultInstallTest, EveryFailedReadOrWriteStopsCleanly) {
  InjectEveryKind("zorvinst", kAnswer, 21, [&] { GoOn(); });
}

}  // namespace
}  // namespace zorv
