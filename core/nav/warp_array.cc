/*
 * Holds one six-slot warp entry per sector in a vector indexed by sector number. Entry 0 and any
 * read out of range get one shared empty entry. SetWarps and Clear bump generation_, so holders of
 * derived data can tell that the table changed.
 */
#include "core/nav/warp_array.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "core/hostdata/host_files.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"

namespace zorv {
namespace {

// Returned by reference for sectors outside the table, so it has to outlive every caller.
const SectorWarps kNoWarps{};

}  // namespace

WarpArray::WarpArray() : entries_(kMaxUniverseSectors + 1u) {}

const SectorWarps& WarpArray::Warps(uint32_t sector) const {
  if (sector == 0 || sector > kMaxUniverseSectors) return kNoWarps;
  return entries_[sector];
}

void WarpArray::SetWarps(uint32_t sector, const SectorWarps& warps) {
  if (sector == 0 || sector > kMaxUniverseSectors) {
    throw std::out_of_range("sector " + std::to_string(sector) + " is not 1 to 5000");
  }
  SectorWarps& entry = entries_[sector];
  for (int i = 0; i < kWarpSlots; ++i) {
    entry[i] = warps[i] <= kMaxUniverseSectors ? warps[i] : 0;
  }
  // size_ only grows here: setting sector 10 and then sector 3 leaves it at 10.
  if (sector > size_) size_ = static_cast<uint16_t>(sector);
  ++generation_;
}

void WarpArray::Clear() {
  std::fill(entries_.begin(), entries_.end(), kNoWarps);
  size_ = 0;
  ++generation_;
}

std::unique_ptr<WarpArray> AllocateWarpArray(Reporter& out, const WarpArrayFactory& create) {
  // Any exception other than std::bad_alloc passes on to the caller.
  try {
    return create();
  } catch (const std::bad_alloc&) {
    out.ConsoleLine("Insufficient Memory to create all pointers for WarpArray...");
    out.ConsoleLine("Last pointer created was #0...");
    StopProgram(exit_code::kFailure);
  }
}

}  // namespace zorv
