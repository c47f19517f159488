/*
 * Builds the territory map and the list of standing planets, each from one pass over its file in
 * record order. The time slice is released at every record.
 */
#include "daily/expansion_territory.h"

#include <algorithm>

#include "core/faction/faction_data.h"
#include "core/hostdata/records.h"
#include "daily/daily_run.h"

namespace zorv::daily {

bool InTerritory(const SectorRecord& sector) { return sector.NebulaName() == kHomeNebulaName; }

std::vector<bool> TerritoryOf(DailyRun& run) {
  const uint16_t max_sectors = run.files.max_sectors();
  // The vector is sized max_sectors + 1 so that sector numbers index it directly. Slot 0 is never
  // set and stays false.
  std::vector<bool> territory(std::size_t{max_sectors} + 1, false);
  SectorRecord sector;
  for (int32_t number = 1; number <= max_sectors; ++number) {
    run.runtime.slicer.Release();
    run.files.ReadSector(number, sector);
    territory[static_cast<std::size_t>(number)] = InTerritory(sector);
  }
  return territory;
}

std::vector<StandingPlanet> StandingPlanets(DailyRun& run) {
  std::vector<StandingPlanet> standing;
  PlanetRecord planet;
  for (int32_t number = 1; number <= run.files.max_planets(); ++number) {
    run.runtime.slicer.Release();
    run.files.ReadPlanet(number, planet);
    // A planet whose sector number is above max_sectors is left out, so using its sector to index
    // a per-sector table cannot run past the end.
    if (!PlanetInUse(planet) || planet.Sector() > run.files.max_sectors()) continue;
    standing.push_back({planet.Sector(), number});
  }
  // Read in record order, so a stable sort leaves each sector's planets in that order.
  std::stable_sort(
      standing.begin(), standing.end(),
      [](const StandingPlanet& a, const StandingPlanet& b) { return a.sector < b.sector; });
  return standing;
}

}  // namespace zorv::daily
