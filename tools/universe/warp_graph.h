#ifndef ZORV_TOOLS_UNIVERSE_WARP_GRAPH_H_
#define ZORV_TOOLS_UNIVERSE_WARP_GRAPH_H_

// The universe's warps while they are drawn: six slots per sector, filled from the front, with
// no warp to the sector itself and none twice.

#include <array>
#include <cstdint>
#include <vector>

#include "core/runtime/random.h"
#include "tools/universe/sector_layout.h"

namespace zorv {

inline constexpr int kWarpSlotCount = 6;

class WarpGraph {
 public:
  explicit WarpGraph(int sectors);

  int sectors() const { return static_cast<int>(warps_.size()) - 1; }
  int WarpCount(int sector) const { return counts_[Index(sector)]; }
  bool HasRoom(int sector) const { return WarpCount(sector) < kWarpSlotCount; }
  bool Leads(int from, int to) const;
  bool Linked(int a, int b) const { return Leads(a, b) || Leads(b, a); }
  // Warps from a to b and from b to a; false (and nothing added) when a slot is missing, the
  // sectors are the same or already linked.
  bool LinkTwoWay(int a, int b);
  // A warp from `from` to `to` only; false under the same conditions.
  bool LinkOneWay(int from, int to);
  // Slots 1 to 6 of the sector (index 0 to 5), 0 where empty.
  const std::array<uint16_t, kWarpSlotCount>& Warps(int sector) const {
    return warps_[Index(sector)];
  }
  int TotalWarps() const;
  // Each sector's warps in ascending order, still packed at the front, as the game lists them.
  void SortWarps();

 private:
  static std::size_t Index(int sector) { return static_cast<std::size_t>(sector); }
  void Add(int from, int to);

  std::vector<std::array<uint16_t, kWarpSlotCount>> warps_;
  std::vector<int> counts_;
};

// Draws every warp of the universe. FedSpace (1 to 10) and each nebula are connected among
// themselves; a random spanning tree of two-way warps joins all of them and the other sectors
// (the kept-free nebula last, by one warp pair); then extra two-way warps, about one per two
// sectors, and one-way warps, about 5% of all warps, are added on top, never touching the
// kept-free nebula from outside. Every sector can thus reach every other.
WarpGraph BuildWarps(const SectorLayout& layout, int sectors, Random& rng);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_WARP_GRAPH_H_
