#ifndef ZORV_TESTS_SUPPORT_TEST_RUNTIME_H_
#define ZORV_TESTS_SUPPORT_TEST_RUNTIME_H_

// A runtime for tests: the console writes plain lines into memory, the clock stands still, the
// random generator has a fixed seed, and typed input comes from a string.

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/runtime.h"

namespace zorv::testing {

// 19:05:09 on Saturday 16 March 1996.
inline constexpr LocalTime kTestNow{1996, 3, 16, 19, 5, 9, 0};

struct TestRuntimeOptions {
  LocalTime now = kTestNow;
  uint64_t seed = 1;
  std::string input;  // what the keyboard reads; it is not a terminal
  std::vector<std::string> args;
};

class TestRuntime {
 public:
  TestRuntime() : TestRuntime(TestRuntimeOptions{}) {}
  explicit TestRuntime(TestRuntimeOptions options);
  ~TestRuntime();

  Runtime& operator*() { return *runtime_; }
  Runtime* operator->() { return runtime_.get(); }
  Runtime& get() { return *runtime_; }
  FixedClock& clock() { return *clock_; }

  // The console's finished lines (code page 437, colours gone), and all of them as one text.
  const std::vector<std::string>& lines() const { return sink_->lines(); }
  std::string text() const { return sink_->Text(); }
  void ClearLines() { sink_->Clear(); }

 private:
  MemorySink* sink_;
  FixedClock* clock_;
  int input_fd_ = -1;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_TEST_RUNTIME_H_
