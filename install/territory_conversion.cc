/*
 * Picks the faction's nebula and its home sector from the sorted nebula sizes, then renames the
 * home sector and every other qualifying sector of that nebula to the home nebula, each with its
 * beacon. Each sector's old nebula name goes to the uninstall record before the sector is
 * rewritten, when that record is open. A record line that fails is reported, and the conversion
 * goes on.
 */
#include "install/territory_conversion.h"

#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/uninstall_record.h"
#include "core/hostdata/host_files.h"
#include "core/hostdata/records.h"
#include "core/nav/space_lanes.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv::install {
namespace {

std::string Green(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string LightGreen(std::string_view text) { return AnsiLightGreen() + std::string(text); }

// Nothing is recorded while the uninstall record is closed; a WriteLine that fails gives one red
// line naming the sector, and the caller converts the sector anyway.
void Record(Reporter& out, UninstallWriter& record, int sector, std::string_view old_name) {
  if (!record.is_open() || record.WriteLine(sector, old_name)) return;
  out.Line(AnsiRed() + Mark(1) + "Sector " + AnsiLightRed() + IntToText(sector) + AnsiRed() +
           " could not be recorded in " + AnsiLightRed() + std::string(kUninstallFileName) +
           AnsiRed() + "; its old name will not be restored.");
}

// The old name is recorded before the rename and the write, so a sector already changed in the
// game file has its old name in the uninstall record whenever that line could be written.
void Convert(HostFiles& files, Reporter& out, UninstallWriter& record, int32_t number,
             SectorRecord& sector, std::string_view beacon) {
  Record(out, record, number, sector.NebulaName());
  sector.SetNebulaName(kHomeNebulaName);
  sector.SetBeacon(beacon);
  files.WriteSector(number, sector);
}

}  // namespace

// Sizes come in table order, are sorted ascending and are searched from the largest; only when a
// nebula qualifies are its announcement line and home sector produced.
std::optional<HomeChoice> ChooseHome(HostFiles& files, Reporter& out, const SpaceLanes& lanes) {
  std::vector<NebulaSize> nebulae = CalculateNebulaSizes(files, out);
  out.Line(Green(Mark() + "Sorting Nebulaes..."));
  SortNebulae(nebulae);
  const std::optional<NebulaSize> chosen = SearchNebulae(files, out, lanes, nebulae);
  if (!chosen) return std::nullopt;
  out.Line(Green(Mark()) + LightGreen(chosen->name) + Green(" will become the ") +
           LightGreen(kHomeNebulaName) + Green(" with ") +
           LightGreen(IntToText(chosen->sectors, 2)) + Green(" sectors..."));
  out.Line("");
  return HomeChoice{*chosen, ChooseHomeSector(files, out, chosen->name)};
}

void ConvertTerritory(HostFiles& files, Reporter& out, const SpaceLanes& lanes,
                      UninstallWriter& record, const HomeChoice& choice) {
  // The home sector is converted alone and first, with its own beacon, before the loop below
  // handles the rest of the nebula.
  out.Line(Green(Mark() + "Making ") + LightGreen(IntToText(choice.home_sector)) +
           Green(" the Home Sector..."));
  SectorRecord sector;
  files.ReadSector(choice.home_sector, sector);
  Convert(files, out, record, choice.home_sector, sector, kHomeSectorBeacon);
  out.Line("");

  out.Line(Green(Mark() + "Creating the rest of ") + LightGreen(kHomeNebulaName) + Green("..."));
  // Every sector from 1 to max_sectors is read into the same record, which ReadSector refills on
  // each pass; sectors of other nebulae, FedSpace sectors and lane sectors are left as they are.
  for (int32_t number = 1; number <= files.max_sectors(); ++number) {
    files.ReadSector(number, sector);
    if (sector.NebulaName() != choice.nebula.name || IsFedSpace(number, files.config()) ||
        lanes.IsSpaceLane(number)) {
      continue;
    }
    out.Line(Green(Mark(1) + "Converting sector ") + LightGreen(IntToText(number)) + Green(" in ") +
             LightGreen(NebulaNameToShow(sector.NebulaName())) + Green(" to ") +
             LightGreen(kHomeNebulaName) + Green("..."));
    Convert(files, out, record, number, sector, kTerritoryBeacon);
  }
  out.Line("");
  out.Line("");
}

}  // namespace zorv::install
