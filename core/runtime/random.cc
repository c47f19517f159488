#include "core/runtime/random.h"

#include <time.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace zorv {

uint32_t Random::Next(uint32_t n) {
  if (n == 0) return 0;
  // Draws above the last whole multiple of n are rejected, so every result is equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % n);
  for (;;) {
    const uint64_t x = engine_() >> 32;
    if (x < limit) return static_cast<uint32_t>(x % n);
  }
}

uint64_t SeedFromEnvironmentOrClock() {
  if (const char* text = std::getenv("ZORVASHI_SEED")) {
    uint64_t seed = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, seed);
    if (ec == std::errc() && ptr == end && ptr != text) return seed;
  }
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000007u + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace zorv
