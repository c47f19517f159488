#include <cstdint>
#include <string>
#include <string_view>

#include "core/faction/faction_data.h"
#include "core/faction/uninstall_record.h"
#include "core/hostdata/records.h"
#include "core/runtime/ansi.h"
#include "core/runtime/io_error.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"
#include "daily/expansion.h"
#include "daily/expansion_territory.h"

namespace zorv::daily {
namespace {

// How an annexed sector without a nebula name is shown.
constexpr std::string_view kUnexplored = "*Unexplored*";

bool Annexable(DailyRun& run, uint16_t number, const SectorRecord& sector) {
  return !InTerritory(sector) && !IsFedSpace(number, run.files.config()) &&
         !run.lanes.IsSpaceLane(number);
}

std::string OldNameShown(const SectorRecord& sector) {
  const std::string name = TrimRight(sector.NebulaName());
  if (name.empty()) return AnsiDarkGray() + std::string(kUnexplored);
  return AnsiYellow() + name;
}

// The uninstaller gives the sector its old name back from this line. Without the file no record
// is kept, as the sysop chose by removing it; a file that is there but takes no line is worth a
// word, since the sector will then stay the faction's after removal.
void RecordOldName(DailyRun& run, uint16_t number, std::string_view old_name) {
  UninstallWriter file;
  const int opened = file.OpenForAppend(run.folder.Path(kUninstallFileName));
  if (opened == io_error::kFileNotFound) return;
  if (opened == io_error::kNone && file.WriteLine(number, old_name)) return;
  run.out.Line(AnsiRed() + Mark(2) + "Error Writing Uninstall file " + AnsiLightRed() +
               std::string(kUninstallFileName) + AnsiRed() + ", sector " + AnsiLightRed() +
               IntToText(number) + AnsiRed() + " will not be restored.");
}

void Annex(DailyRun& run, uint16_t number, SectorRecord& sector) {
  run.out.Line(AnsiGreen() + Mark(1) + "Converting sector " + AnsiYellow() + IntToText(number) +
               AnsiGreen() + " in " + OldNameShown(sector) + AnsiGreen() + " to " + AnsiYellow() +
               std::string(kHomeNebulaName) + AnsiGreen() + "...");
  RecordOldName(run, number, sector.NebulaName());
  sector.SetNebulaName(kHomeNebulaName);
  sector.SetBeacon(kTerritoryBeacon);
  run.files.WriteSector(number, sector);
}

}  // namespace

// At most one sector a day: the first neighbour, in warp-slot order, of the lowest-numbered
// territory sector that has one outside the territory, FedSpace and the space lanes.
void ExpandTerritory(DailyRun& run) {
  const uint16_t max_sectors = run.files.max_sectors();
  SectorRecord sector;
  SectorRecord neighbour;
  for (int32_t number = 1; number <= max_sectors; ++number) {
    run.runtime.slicer.Release();
    run.files.ReadSector(number, sector);
    if (!InTerritory(sector)) continue;
    for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
      const uint16_t warp = WarpWithin(sector, slot, max_sectors);
      if (warp == 0) continue;
      run.files.ReadSector(warp, neighbour);
      if (!Annexable(run, warp, neighbour)) continue;
      Annex(run, warp, neighbour);
      return;
    }
  }
}

}  // namespace zorv::daily
