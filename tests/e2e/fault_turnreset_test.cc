// The turn reset with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe where the
// faction was installed and played a day: each run stops with the file's exit code and report,
// the log closed, nothing written after the fault, and the turn reset run again finishes the job,
// after which the day is played.

#include "gtest/gtest.h"
#include "tests/fault/fault_loop.h"

namespace zorv {
namespace {

class FaultTurnResetTest : public testing::FaultLoopTest {
 protected:
  FaultTurnResetTest() {
    InstallAndPlayADay(7);
    KeepAsPristine();
  }
};

TEST_F(FaultTurnResetTest, EveryFailedReadOrWriteStopsCleanly) {
  InjectEveryKind("zorvturn", "", 1, [&] {
    ExpectRunsOk("zorvturn");
    ExpectRunsOk("zorvashi");
  });
}

}  // namespace
}  // namespace zorv
