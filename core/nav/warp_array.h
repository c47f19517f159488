#ifndef ZORV_CORE_NAV_WARP_ARRAY_H_
#define ZORV_CORE_NAV_WARP_ARRAY_H_

// Every sector's six warps in memory, so that course plotting never touches the sector file.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorv {

class Reporter;

inline constexpr int kWarpSlots = 6;
// Slot 1 at index 0; a slot holding 0 has no warp.
using SectorWarps = std::array<uint16_t, kWarpSlots>;

class WarpArray {
 public:
  // One entry for each sector 1 to 5000, all without warps.
  WarpArray();

  // The warps of a sector; sector 0 and sectors above 5000 have none.
  const SectorWarps& Warps(uint32_t sector) const;
  // Slot 1 to 6 of a sector.
  uint16_t Warp(uint32_t sector, int slot) const { return Warps(sector)[slot - 1]; }

  // Replaces a sector's warps. A warp above 5000 leads nowhere the table knows and is stored as
  // no warp. A sector outside 1 to 5000 is a programming error (std::out_of_range).
  void SetWarps(uint32_t sector, const SectorWarps& warps);
  // Every entry back to no warps.
  void Clear();

  // The highest sector whose warps were set since the last Clear.
  uint16_t size() const { return size_; }
  // Changes with every SetWarps and Clear, so that derived data knows when to be rebuilt.
  uint64_t generation() const { return generation_; }

 private:
  std::vector<SectorWarps> entries_;  // index = sector; entry 0 stays empty
  uint16_t size_ = 0;
  uint64_t generation_ = 0;
};

using WarpArrayFactory = std::function<std::unique_ptr<WarpArray>()>;

// Creates the table at program start. When the memory cannot be had, the console (not the log)
// gets "Insufficient Memory to create all pointers for WarpArray..." and "Last pointer created
// was #0..." (the table is one block, so no entry exists yet) and the program stops with exit
// code 1. The factory is there for tests that need the failure.
std::unique_ptr<WarpArray> AllocateWarpArray(
    Reporter& out, const WarpArrayFactory& create = [] { return std::make_unique<WarpArray>(); });

}  // namespace zorv

#endif  // ZORV_CORE_NAV_WARP_ARRAY_H_
