// The uninstaller with one read or one write of a game file failing, for every N (a sample in the
// normal test run, all of them in scripts/faults.sh), on a small generated universe where the
// faction was installed and played a day: each run stops with the file's exit code and report,
// the log closed, nothing written after the fault, and the uninstaller run again removes the
// rest, after which the installer works again.

#include "gtest/gtest.h"
#include "tests/fault/fault_loop.h"

namespace zorv {
namespace {

class FaultUninstallTest : public testing::FaultLoopTest {
 protected:
  FaultUninstallTest() {
    InstallAndPlayADay(5);
    KeepAsPristine();
  }
};

TEST_F(FaultUninstallTest, EveryFailedReadOrWriteStopsCleanly) {
  InjectEveryKind("zorvunin", "", 21, [&] {
    ExpectRunsOk("zorvunin");
    ExpectRunsOk("zorvinst", "45\n");
  });
}

}  // namespace
}  // namespace zorv
