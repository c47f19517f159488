/*
 * Rebuilds the warp table from the sector records. It clears the table, reads records 1 through
 * the smaller of the game's sector count and the table's limit, and stores each record's six warps
 * through SetWarps, with progress lines on the console before and after.
 */
#include "core/nav/warp_loader.h"

#include <algorithm>

#include "core/hostdata/host_files.h"
#include "core/hostdata/records.h"
#include "core/hostdata/sector_record.h"
#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"

namespace zorv {

void LoadWarpArray(WarpArray& warps, HostFiles& files, Reporter& out) {
  out.console().SetTextColor(kMagenta);
  out.ConsoleLine(AnsiMagenta() + "Interlink established with " + AnsiLightMagenta() +
                  "ZOVIRIRADO" + AnsiMagenta() + " Navigation system...");
  out.ConsoleLine(AnsiMagenta() + "Sector transit information being downloaded.");
  out.ConsoleLine("");

  warps.Clear();
  // The configuration reader refuses larger universes; the table ends at 5000 all the same.
  const uint16_t last = std::min(files.max_sectors(), kMaxUniverseSectors);
  SectorRecord sector;
  // s is 16 bits wide, yet the loop still ends, because last is at most 5000, far below 65535.
  for (uint16_t s = 1; s <= last; ++s) {
    files.ReadSector(s, sector);
    SectorWarps entry{};
    for (int slot = 1; slot <= kWarpSlots; ++slot) {
      entry[slot - 1] = WarpWithin(sector, slot, last);
    }
    warps.SetWarps(s, entry);
  }

  out.ConsoleLine(AnsiMagenta() + "Transmission complete, ready for warp calculations.");
}

}  // namespace zorv
