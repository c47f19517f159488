#ifndef ZORV_BENCH_QUIET_RUNTIME_H_
#define ZORV_BENCH_QUIET_RUNTIME_H_

// The runtime a benchmark runs the library on: the console shows nothing, keys come from
// /dev/null, the clock is the system's and the random generator has a fixed seed, so that every
// iteration does the same work.

#include <fcntl.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "core/runtime/runtime.h"

namespace zorv::bench {

class NullSink : public ConsoleSink {};

inline std::unique_ptr<Runtime> QuietRuntime(uint64_t seed = 1) {
  RuntimeOptions options;
  options.sink = std::make_unique<NullSink>();
  options.clock = std::make_unique<SystemClock>();
  options.seed = seed;
  options.input_fd = ::open("/dev/null", O_RDONLY);
  return std::make_unique<Runtime>(std::move(options));
}

}  // namespace zorv::bench

#endif  // ZORV_BENCH_QUIET_RUNTIME_H_
