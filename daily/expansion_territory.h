#ifndef ZORV_DAILY_EXPANSION_TERRITORY_H_
#define ZORV_DAILY_EXPANSION_TERRITORY_H_

// What the expansion phases know of the faction's territory: which sectors belong to it and
// which planets in use stand there. Both come from one pass over a file, so a phase that looks at
// every territory sector's planets does not scan the planet file once per sector.

#include <cstdint>
#include <vector>

#include "core/hostdata/sector_record.h"

namespace zorv::daily {

struct DailyRun;

// A sector belongs to the territory when its nebula name is the home nebula's name exactly: same
// length, same characters, same case.
bool InTerritory(const SectorRecord& sector);

// Index = sector number, 0 to MaxSectors: true for the territory's sectors.
std::vector<bool> TerritoryOf(DailyRun& run);

struct StandingPlanet {
  uint16_t sector;
  int32_t number;
};

// The planets in use that stand in a sector of 1 to MaxSectors, by sector and within a sector by
// record number. A planet that names a sector outside the universe stands nowhere.
std::vector<StandingPlanet> StandingPlanets(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_EXPANSION_TERRITORY_H_
