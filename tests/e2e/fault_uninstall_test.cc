// The uninstaller with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe where the
// faction was installed and played a day: each run stops with the file's exit code and report,
// the log closed, nothing written after the fault, and the uninstaller run again removes the
// rest, after which the installer works again.

#include "gtest/gtest.h"
#include "tests/fault/fault_loop.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::FaultKind;
using testing::FaultOp;

class FaultUninstallTest : public testing::FaultLoopTest {
 protected:
  FaultUninstallTest() {
    UniverseOptions options;
    options.seed = 5;
    options.sectors = 300;
    GenerateUniverse(options, GameDir());
    ModuleSettings settings = testing::PlayingSettings(GameDir());
    settings.EnableSound = false;
    settings.TurnsPerDay = 40;
    testing::WriteSettingsFile(RunFile("ZORVASHI.INI"), settings);
    ExpectRunsOk("zorvinst", "45\n");
    ExpectRunsOk("zorvashi");
    KeepAsPristine();
  }

  void GoOn() {
    ExpectRunsOk("zorvunin");
    ExpectRunsOk("zorvinst", "45\n");
  }
};

TEST_F(FaultUninstallTest, EveryFailedReadOrWriteStopsCleanly) {
  const testing::FaultReport counted = Count("zorvunin");
  ASSERT_GT(counted.reads, 0);
  ASSERT_GT(counted.writes, 20);
  const auto go_on = [&] { GoOn(); };
  int injected =
      InjectEach("zorvunin", "", FaultOp::kRead, FaultKind::kError, counted.reads, 8, go_on);
  injected +=
      InjectEach("zorvunin", "", FaultOp::kWrite, FaultKind::kError, counted.writes, 12, go_on);
  injected +=
      InjectEach("zorvunin", "", FaultOp::kWrite, FaultKind::kShort, counted.writes, 6, go_on);
  std::printf("zorvunin: %ld reads, %ld writes of game files; %d faults injected\n", counted.reads,
              counted.writes, injected);
}

}  // namespace
}  // namespace zorv
