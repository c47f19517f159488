// The daily run with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe where the
// faction players play a whole day and the faction restocks: each run stops with the file's exit
// code and report, the log closed, nothing written after the fault, and the next daily run
// plays on and ends with 0.

#include "gtest/gtest.h"
#include "tests/daily/faction_universe.h"
#include "tests/fault/fault_loop.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::FaultKind;
using testing::FaultOp;

class FaultDailyTest : public testing::FaultLoopTest {
 protected:
  FaultDailyTest() {
    daily::testing::FactionUniverseOptions options;
    options.universe.seed = 5;
    options.universe.sectors = 200;
    ModuleSettings settings = testing::PlayingSettings(GameDir());
    settings.EnableSound = false;
    settings.TurnsPerDay = 300;
    testing::TestRuntime runtime;
    daily::testing::InstallFactionUniverse(*runtime, options, settings, GameDir(), RunDir());
    KeepAsPristine();
  }
};

TEST_F(FaultDailyTest, EveryFailedReadOrWriteStopsCleanly) {
  const testing::FaultReport counted = Count("zorvashi");
  ASSERT_GT(counted.reads, 0);
  ASSERT_GT(counted.writes, 20);
  const auto go_on = [&] { ExpectRunsOk("zorvashi"); };
  int injected =
      InjectEach("zorvashi", "", FaultOp::kRead, FaultKind::kError, counted.reads, 8, go_on);
  injected +=
      InjectEach("zorvashi", "", FaultOp::kWrite, FaultKind::kError, counted.writes, 12, go_on);
  injected +=
      InjectEach("zorvashi", "", FaultOp::kWrite, FaultKind::kShort, counted.writes, 6, go_on);
  std::printf("zorvashi: %ld reads, %ld writes of game files; %d faults injected\n", counted.reads,
              counted.writes, injected);
}

}  // namespace
}  // namespace zorv
