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
  InjectEveryKind("zorvashi", "", 21, [&] { ExpectRunsOk("zorvashi"); });
}

}  // namespace
}  // namespace zorv
