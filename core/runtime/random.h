#ifndef ZORV_CORE_RUNTIME_RANDOM_H_
#define ZORV_CORE_RUNTIME_RANDOM_H_

#include <cstdint>
#include <random>

namespace zorv {

// The one random generator of a run. Its draws are the same on every machine for the same seed,
// so that a run seeded through ZORVASHI_SEED can be repeated.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}

  // A uniform integer from 0 to n-1; 0 when n is 0.
  uint32_t Next(uint32_t n);
  // A chance of percent percent: Next(100) + 1 <= percent.
  bool Chance(int percent) { return static_cast<int>(Next(100)) + 1 <= percent; }

 private:
  std::mt19937_64 engine_;
};

// ZORVASHI_SEED when it holds a number, otherwise a seed from the clock.
uint64_t SeedFromEnvironmentOrClock();

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_RANDOM_H_
