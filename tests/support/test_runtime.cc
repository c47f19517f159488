#include "tests/support/test_runtime.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zorv::testing {
namespace {

// A file in memory that holds the input, read from its start: like a pipe whose writer is done,
// but of any size (a pipe would hold only so much before the test had begun to read it).
int InputFd(const std::string& input) {
  const int fd = ::memfd_create("test-input", MFD_CLOEXEC);
  if (fd < 0) return ::open("/dev/null", O_RDONLY);
  std::string_view rest = input;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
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
