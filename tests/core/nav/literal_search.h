#ifndef ZORV_TESTS_CORE_NAV_LITERAL_SEARCH_H_
#define ZORV_TESTS_CORE_NAV_LITERAL_SEARCH_H_

// The game's course search exactly as it has always run: a depth-first enumeration of simple
// courses with an explicit stack, trying warp slot 6 first, pruned by the best length found so
// far, keeping the last of the shortest courses it meets. Exponential in the limit; the tests
// and the benchmark hold the fast search against it.

#include <array>
#include <bitset>
#include <cstdint>

#include "core/nav/course.h"
#include "core/nav/warp_array.h"

namespace zorv::testing {

struct LiteralSearchResult {
  bool found = false;
  // Like the game's stack copy, the entries behind the destination may hold sectors of courses
  // tried earlier.
  PathSectorArray sectors{};
  uint16_t hops = 0;
  // False when the search was given up after max_steps passes.
  bool finished = true;
  // How many times a course of the final length was recorded: 2 or more means a tie was broken.
  int shortest_records = 0;
};

// max_steps 0 searches to the end.
inline LiteralSearchResult LiteralSearchPath(const WarpArray& warps, uint16_t from, uint16_t to,
                                             uint16_t limit, uint64_t max_steps = 0) {
  LiteralSearchResult result;
  std::bitset<5001> visited;
  auto is_visited = [&](uint32_t s) { return s >= 1 && s <= 5000 && visited[s]; };
  auto mark = [&](uint32_t s, bool on) {
    if (s >= 1 && s <= 5000) visited[s] = on;
  };
  std::array<uint16_t, 257> sector_stack{};
  std::array<uint16_t, 257> slot_stack{};
  int depth = 1;
  uint16_t current = from;
  int slot = 6;
  uint16_t best = limit;
  sector_stack[1] = from;
  mark(from, true);
  uint64_t steps = 0;
  while (depth != 0) {
    if (max_steps != 0 && ++steps > max_steps) {
      result.finished = false;
      break;
    }
    const SectorWarps& w = warps.Warps(current);
    for (uint16_t warp : w) {
      if (warp == to) {
        sector_stack[depth + 1] = to;
        result.shortest_records = depth < best || !result.found ? 1 : result.shortest_records + 1;
        best = static_cast<uint16_t>(depth);
        for (int i = 1; i <= 256; ++i) result.sectors[i] = sector_stack[i];
        result.found = true;
        break;
      }
    }
    bool taken = false;
    if (depth < best) {
      for (int s = slot; s >= 1; --s) {
        const uint16_t next = w[s - 1];
        if (next == 0 || is_visited(next)) continue;
        slot_stack[depth] = static_cast<uint16_t>(s);
        current = next;
        ++depth;
        sector_stack[depth] = current;
        slot = 6;
        mark(current, true);
        taken = true;
        break;
      }
    }
    if (!taken) {
      mark(current, false);
      --depth;
      current = sector_stack[depth];
      slot = slot_stack[depth] - 1;
    }
  }
  result.hops = best;
  return result;
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_CORE_NAV_LITERAL_SEARCH_H_
