#include "tools/universe/draws.h"

#include <algorithm>

namespace zorv {

std::vector<int> PickDistinctSorted(int count, int low, int high, Random& rng) {
  std::vector<int> range;
  for (int n = low; n <= high; ++n) range.push_back(n);
  const std::size_t take = std::min(range.size(), static_cast<std::size_t>(std::max(count, 0)));
  // A partial Fisher-Yates: the first `take` places get a uniform sample.
  for (std::size_t i = 0; i < take; ++i) {
    const std::size_t j = i + rng.Next(static_cast<uint32_t>(range.size() - i));
    std::swap(range[i], range[j]);
  }
  range.resize(take);
  std::sort(range.begin(), range.end());
  return range;
}

}  // namespace zorv
