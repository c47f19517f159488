#include "tests/support/test_runtime.h"

#include <fcntl.h>
#include <unistd.h>

namespace zorv::testing {
namespace {

// A pipe whose read end holds the input and whose write end is closed, so reads end with it.
int InputFd(const std::string& input) {
  int fds[2];
  if (::pipe(fds) != 0) return ::open("/dev/null", O_RDONLY);
  std::string_view rest = input;
  while (!rest.empty()) {
    const ssize_t n = ::write(fds[1], rest.data(), rest.size());
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fds[1]);
  return fds[0];
}

}  // namespace

TestRuntime::TestRuntime(TestRuntimeOptions options) {
  auto sink = std::make_unique<MemorySink>();
  sink_ = sink.get();
  auto clock = std::make_unique<FixedClock>(options.now);
  clock_ = clock.get();
  input_fd_ = InputFd(options.input);
  RuntimeOptions runtime_options;
  runtime_options.sink = std::move(sink);
  runtime_options.clock = std::move(clock);
  runtime_options.seed = options.seed;
  runtime_options.args = std::move(options.args);
  runtime_options.input_fd = input_fd_;
  runtime_ = std::make_unique<Runtime>(std::move(runtime_options));
}

TestRuntime::~TestRuntime() {
  runtime_.reset();
  if (input_fd_ >= 0) ::close(input_fd_);
}

}  // namespace zorv::testing
