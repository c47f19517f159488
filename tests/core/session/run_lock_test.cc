/*
 * Checks RunLock, which grants a lock file to one holder at a time, across processes and across
 * objects within one process. Everyone else gets kHeldElsewhere until the holder releases it. A
 * lock path that links to a FIFO fails with access denied and leaves the FIFO in place.
 */
#include "core/session/run_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/runtime/io_error.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using Result = RunLock::Result;

TEST(RunLockTest, OneHolderAtATimeAcrossProcessesAndWithinOne) {
  testing::TempDir tmp;
  const std::string path = tmp.File("ZORVASHI.LCK");
  {
    testing::ChildProcess other([&] {
      // Being static, the lock is not released when the lambda returns.
      static RunLock held;  // kept until the child ends
      if (held.Acquire(path) != Result::kAcquired) ::_exit(1);
    });
    RunLock mine;
    EXPECT_EQ(mine.Acquire(path), Result::kHeldElsewhere);
    EXPECT_FALSE(mine.held());
  }
  RunLock first;
  ASSERT_EQ(first.Acquire(path), Result::kAcquired);
  RunLock second;
  // A second object in the same process is refused just as another process would be.
  EXPECT_EQ(second.Acquire(path), Result::kHeldElsewhere);
  first.Release();
  EXPECT_EQ(second.Acquire(path), Result::kAcquired);
  // After a release and a new acquire, a regular file stands at the path.
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(RunLockTest, ALinkToAFifoIsRefusedAndLeftAlone) {
  testing::TempDir tmp;
  const std::string fifo = tmp.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, tmp.File("ZORVASHI.LCK"));
  RunLock lock;
  EXPECT_EQ(lock.Acquire(tmp.File("ZORVASHI.LCK")), Result::kFailed);
  EXPECT_EQ(lock.error(), io_error::kAccessDenied);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace zorv
