// The turn reset with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe where the
// faction was installed and played a day: each run stops with the file's exit code and report,
// the log closed, nothing written after the fault, and the turn reset run again finishes the job,
// after which the day is played.

#include "gtest/gtest.h"
#include "tests/fault/fault_loop.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::FaultKind;
using testing::FaultOp;

class FaultTurnResetTest : public testing::FaultLoopTest {
 protected:
  FaultTurnResetTest() {
    UniverseOptions options;
    options.seed = 7;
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
    ExpectRunsOk("zorvturn");
    ExpectRunsOk("zorvashi");
  }
};

TEST_F(FaultTurnResetTest, EveryFailedReadOrWriteStopsCleanly) {
  const testing::FaultReport counted = Count("zorvturn");
  ASSERT_GT(counted.reads, 0);
  ASSERT_GT(counted.writes, 0);
  const auto go_on = [&] { GoOn(); };
  int injected =
      InjectEach("zorvturn", "", FaultOp::kRead, FaultKind::kError, counted.reads, 6, go_on);
  injected +=
      InjectEach("zorvturn", "", FaultOp::kWrite, FaultKind::kError, counted.writes, 6, go_on);
  injected +=
      InjectEach("zorvturn", "", FaultOp::kWrite, FaultKind::kShort, counted.writes, 3, go_on);
  std::printf("zorvturn: %ld reads, %ld writes of game files; %d faults injected\n", counted.reads,
              counted.writes, injected);
}

}  // namespace
}  // namespace zorv
