// Sector records of any bytes, decoded as the programs decode them, then the course search on the
// warps they hold, held against the game's own exhaustive search where that one is quick.
//
// Input: byte 0 the universe's MaxSectors (1 to 64), bytes 1 and 2 the course's ends, byte 3 the
// limit, then the sector records of 128 bytes each (missing ones are empty).

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/hostdata/coding.h"
#include "core/hostdata/records.h"
#include "core/hostdata/sector_record.h"
#include "core/nav/course_search.h"
#include "core/nav/warp_array.h"
#include "fuzz/fuzz_support.h"
#include "tests/core/nav/literal_search.h"

namespace {

using namespace zorv;

void DecodeEveryField(const SectorRecord& sector) {
  volatile std::size_t sink = sector.NebulaName().size() + sector.Beacon().size();
  sink = sink + static_cast<std::size_t>(sector.Fighters()) + sector.ArmidMines() +
         sector.LimpetMines() + static_cast<std::size_t>(sector.FighterOwner());
  (void)sink;
}

// Any 6 bytes decode to a finite Real, and its encoding gives the same value back.
void CheckReal(const uint8_t* bytes) {
  const double value = DecodeReal(bytes);
  fuzz::Require(std::isfinite(value));
  uint8_t again[kRealSize];
  EncodeReal(again, value);
  fuzz::Require(DecodeReal(again) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const uint16_t max_sectors = static_cast<uint16_t>(data[0] % 64 + 1);
  const uint16_t from = static_cast<uint16_t>(data[1] % (max_sectors + 1));
  const uint16_t to = static_cast<uint16_t>(data[2] % (max_sectors + 1));
  const uint16_t limit = static_cast<uint16_t>(data[3] % 10 + 1);
  const uint8_t* records = data + 4;
  const std::size_t record_bytes = size - 4;

  WarpArray warps;
  for (uint16_t s = 1; s <= max_sectors; ++s) {
    SectorRecord sector;
    const std::size_t offset = static_cast<std::size_t>(s - 1) * SectorRecord::kSize;
    if (offset < record_bytes) {
      std::memcpy(sector.data(), records + offset,
                  std::min<std::size_t>(SectorRecord::kSize, record_bytes - offset));
    }
    DecodeEveryField(sector);
    if (offset + kRealSize <= record_bytes) CheckReal(records + offset);
    SectorWarps entry{};
    for (int slot = 1; slot <= kWarpSlots; ++slot) {
      entry[slot - 1] = WarpWithin(sector, slot, max_sectors);
    }
    warps.SetWarps(s, entry);
  }

  CourseSearch search(warps);
  PathSectorArray sectors{};
  uint16_t hops = 0;
  const bool found = search.Search(from, to, limit, sectors, hops);
  // Sector 0 is no sector: there is no course to or from it. (The exhaustive search would take an
  // empty slot for a warp to 0.)
  if (from == 0 || to == 0) {
    fuzz::Require(!found);
    return 0;
  }
  // The exhaustive search is exponential; where it would take long the input only checks that
  // the fast search is sound.
  const testing::LiteralSearchResult literal =
      testing::LiteralSearchPath(warps, from, to, limit, /*max_steps=*/200000);
  if (!literal.finished) return 0;
  fuzz::Require(found == literal.found);
  fuzz::Require(hops == literal.hops);
  if (found) {
    for (int i = 1; i <= hops + 1; ++i) fuzz::Require(sectors[i] == literal.sectors[i]);
  }
  return 0;
}
