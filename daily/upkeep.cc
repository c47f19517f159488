/*
 * Carries out the faction's upkeep as three separate scans of the host files, each printing a
 * heading and releasing the time slice before every record read. RestockPlanets and
 * UpgradeCitadels walk planets 1 to max_planets and touch only planets the faction owns that are
 * in use, writing each back to its own number. RestockSectorDefences walks sectors 1 to
 * max_sectors and restocks only home-nebula sectors where the faction's own fighters remain. The
 * home sector takes its own restock amounts from the settings, and every other sector takes the
 * territorial ones.
 */
#include "daily/upkeep.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/faction_planet.h"
#include "core/hostdata/citadel.h"
#include "core/hostdata/records.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"

namespace zorv::daily {
namespace {

// The most a sector is restocked to. Mines are 8-bit fields, so their sum is formed in a wider
// type before the cap.
constexpr int64_t kMaxSectorFighters = 1000000;
constexpr int kMaxSectorMines = 250;

// The amounts added to one sector, filled from the settings by RestockAmounts.
struct SectorRestock {
  int32_t fighters;
  uint8_t armids;
  uint8_t limpets;
};

bool IsFactionPlanet(const DailyRun& run, const PlanetRecord& planet) {
  return planet.Owner() == run.FactionOwner() && PlanetInUse(planet);
}

// "» Restocking THE ZOVIRIRADO UNION's Planets..." and its like.
std::string CorpHeading(std::string_view before, std::string_view after) {
  return AnsiGreen() + Mark() + std::string(before) + AnsiLightCyan() +
         TrimRight(kFactionCorpName) + AnsiGreen() + std::string(after);
}

std::string PlanetLine(std::string_view before, const PlanetRecord& planet,
                       std::string_view after) {
  return AnsiGreen() + Mark(1) + std::string(before) + AnsiMagenta() + planet.PlanetName() +
         AnsiGreen() + std::string(after);
}

std::string SectorLine(int level, std::string_view what, int32_t sector) {
  return AnsiGreen() + Mark(level) + std::string(what) + AnsiYellow() + IntToText(sector) +
         AnsiGreen() + "...";
}

// The faction's own fighters in one of its territory sectors: a sector whose fighters were
// destroyed or taken over is left to whoever holds it.
bool HoldsFactionFighters(const DailyRun& run, const SectorRecord& sector) {
  return sector.NebulaName() == kHomeNebulaName && sector.FighterOwner() == run.FactionOwner() &&
         sector.Fighters() > 0;
}

SectorRestock RestockAmounts(const DailyRun& run, int32_t sector) {
  const ModuleSettings& s = run.settings;
  if (sector == run.HomeSector) {
    return {s.RestockHomeSectorFighters, s.RestockHomeSectorArmids, s.RestockHomeSectorLimpets};
  }
  return {s.RestockTerritorialFighters, s.RestockTerritorialArmids, s.RestockTerritorialLimpets};
}

int32_t AddFighters(int32_t fighters, int32_t amount) {
  // The sum is taken in 64 bits, so no setting can wrap it: 999500 fighters plus 1000 gives
  // 1000500, held to 1000000.
  const int64_t sum = std::min<int64_t>(int64_t{fighters} + amount, kMaxSectorFighters);
  // A negative sum below the 32-bit range is held at that range's lowest value.
  return static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
}

uint8_t AddMines(uint8_t mines, uint8_t amount) {
  // 200 armids plus 100 gives 300, held to 250.
  return static_cast<uint8_t>(std::min(int{mines} + int{amount}, kMaxSectorMines));
}

void RestockSector(DailyRun& run, int32_t number, SectorRecord& sector) {
  run.out.Line(SectorLine(1, "Restocking Fighters in Sector ", number));
  const SectorRestock amounts = RestockAmounts(run, number);
  sector.SetFighters(AddFighters(sector.Fighters(), amounts.fighters));
  // Mines are restocked only where the faction owns them and that kind is already laid, so a
  // sector with no limpets gets none.
  const bool faction_mines = sector.MineOwner() == run.FactionOwner();
  if (faction_mines && sector.ArmidMines() > 0) {
    run.out.Line(SectorLine(2, "Restocking Armid Mines in Sector ", number));
    sector.SetArmidMines(AddMines(sector.ArmidMines(), amounts.armids));
  }
  if (faction_mines && sector.LimpetMines() > 0) {
    run.out.Line(SectorLine(3, "Restocking Limpet Mines in Sector ", number));
    sector.SetLimpetMines(AddMines(sector.LimpetMines(), amounts.limpets));
  }
  // The sector is written back even when only fighters were added.
  run.files.WriteSector(number, sector);
}

}  // namespace

void RestockPlanets(DailyRun& run) {
  run.out.Line(CorpHeading("Restocking ", "'s Planets..."));
  PlanetRecord planet;
  for (int32_t number = 1; number <= run.files.max_planets(); ++number) {
    run.runtime.slicer.Release();
    run.files.ReadPlanet(number, planet);
    if (!IsFactionPlanet(run, planet)) continue;
    run.out.Line(PlanetLine("Restocking Planet ", planet, "..."));
    RestockFactionPlanet(run.settings, planet);
    run.files.WritePlanet(number, planet);
  }
}

// Every faction planet is written, upgraded or not: its combat settings follow its level, so
// whatever a player set on it is put back.
void UpgradeCitadels(DailyRun& run) {
  run.out.Line(CorpHeading("Upgrading ", "'s Citadels that are ready..."));
  PlanetRecord planet;
  for (int32_t number = 1; number <= run.files.max_planets(); ++number) {
    run.runtime.slicer.Release();
    run.files.ReadPlanet(number, planet);
    if (!IsFactionPlanet(run, planet)) continue;
    if (CitadelReady(planet)) {
      run.out.Line(PlanetLine("Upgrading Planet ", planet, "'s Citadel..."));
      UpgradeCitadel(planet);
    }
    // The settings are applied after the upgrade, so they match the new level.
    ApplyCitadelSettings(planet);
    run.files.WritePlanet(number, planet);
  }
}

void RestockSectorDefences(DailyRun& run) {
  run.out.Line(CorpHeading("Restocking ", "'s Sector Defenses..."));
  SectorRecord sector;
  for (int32_t number = 1; number <= run.files.max_sectors(); ++number) {
    run.runtime.slicer.Release();
    run.files.ReadSector(number, sector);
    if (HoldsFactionFighters(run, sector)) RestockSector(run, number, sector);
  }
}

}  // namespace zorv::daily
