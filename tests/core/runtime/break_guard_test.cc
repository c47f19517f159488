#include "core/runtime/break_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/runtime/console.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"
#include "core/runtime/terminal_sink.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

TEST(BreakGuardTest, CheckBreakDoesNothingWithoutABreak) {
  testing::TestRuntime rt;
  SetBreakRequested(false);
  CheckBreak(rt->out);
  EXPECT_TRUE(rt.lines().empty());
}

TEST(BreakGuardTest, ABreakStopsWith130AfterItsLine) {
  testing::TempDir dir;
  testing::TestRuntime rt;
  rt->log.Configure(true, false);
  rt->log.Open(dir.File("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
  SetBreakRequested(true);
  int code = -1;
  try {
    CheckBreak(rt->out);
  } catch (const Stop& stop) {
    code = stop.exit_code();
  }
  EXPECT_EQ(code, exit_code::kInterrupted);
  EXPECT_EQ(code, 130);
  EXPECT_FALSE(BreakRequested());
  const std::string line = "\xAF Interrupted: stopping between records...";
  ASSERT_EQ(rt.lines().size(), 1u);
  EXPECT_EQ(rt.lines()[0], line);
  rt->log.Close();
  EXPECT_NE(testing::ReadFile(dir.File("ZORVASHI.LOG")).find(line + "\r\n"), std::string::npos);
}

// The break handlers for the life of a test, and the process's own handlers again after it.
class BreakHandlersTest : public ::testing::Test {
 protected:
  BreakHandlersTest() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], nullptr, &saved_[i]);
    InstallBreakHandlers();
  }
  ~BreakHandlersTest() override {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
    SetBreakRequested(false);
  }

  static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGPIPE};
  struct sigaction saved_[3]{};
};

TEST_F(BreakHandlersTest, InterruptAndTerminateSignalsOnlyRaiseTheFlag) {
  for (int signal_number : {SIGINT, SIGTERM}) {
    SetBreakRequested(false);
    ::raise(signal_number);
    EXPECT_TRUE(BreakRequested()) << signal_number;
  }
}

// A signal that comes while the account waits for a slow reader of its pipe or terminal must not
// cost the account: the write goes on once the reader is back.
TEST_F(BreakHandlersTest, ASignalDuringAWaitingWriteLosesNoOutput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // A full pipe: the console's next write has to wait.
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const std::string filler(4096, 'f');
  while (::write(fds[1], filler.data(), filler.size()) > 0) {
  }
  ::fcntl(fds[1], F_SETFL, 0);

  const pthread_t writer = ::pthread_self();
  std::string received;
  std::thread reader([&] {
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::pthread_kill(writer, SIGTERM);
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) received.append(buffer, n);
  });
  {
    Console console(std::make_unique<TerminalSink>(fds[1], false));
    console.WriteLine("ACCOUNT");
  }
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_TRUE(BreakRequested());
  EXPECT_NE(received.find("ACCOUNT"), std::string::npos);
}

}  // namespace
}  // namespace zorv
