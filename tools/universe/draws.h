#ifndef ZORV_TOOLS_UNIVERSE_DRAWS_H_
#define ZORV_TOOLS_UNIVERSE_DRAWS_H_

// The generator's draws on top of zorv::Random. Everything here is a fixed algorithm over the
// generator's integers (no standard distribution, whose results differ between libraries), so one
// seed gives the same universe on every machine.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/runtime/random.h"

namespace zorv {

// A uniform integer from low to high, both included; low when high < low.
inline int Between(Random& rng, int low, int high) {
  if (high <= low) return low;
  return low + static_cast<int>(rng.Next(static_cast<uint32_t>(high - low + 1)));
}

template <typename T>
void Shuffle(std::vector<T>& items, Random& rng) {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[rng.Next(static_cast<uint32_t>(i))]);
  }
}

template <typename T>
const T& PickOne(const std::vector<T>& items, Random& rng) {
  return items[rng.Next(static_cast<uint32_t>(items.size()))];
}

// count distinct numbers from low to high in ascending order (all of them when the range is
// smaller).
std::vector<int> PickDistinctSorted(int count, int low, int high, Random& rng);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_DRAWS_H_
