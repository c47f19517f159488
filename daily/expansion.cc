#include "daily/expansion.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/faction/faction_context.h"
#include "core/faction/faction_data.h"
#include "core/faction/faction_planet.h"
#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/record_scans.h"
#include "core/messages/notice_pieces.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"
#include "daily/expansion_territory.h"

namespace zorv::daily {
namespace {

// What a foreign planet in the territory adds to its sector's navigational hazard. The field is
// 8-bit and the game lets it wrap.
constexpr uint8_t kHazardOfDestroyedPlanet = 20;

std::string Green(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string Yellow(std::string_view text) { return AnsiYellow() + std::string(text); }
std::string Magenta(std::string_view text) { return AnsiMagenta() + std::string(text); }

// The planets in use in each sector, index = sector number.
std::vector<int> PlanetsPerSector(DailyRun& run) {
  std::vector<int> counts(std::size_t{run.files.max_sectors()} + 1, 0);
  for (const StandingPlanet& planet : StandingPlanets(run)) ++counts[planet.sector];
  return counts;
}

void FoundPlanet(DailyRun& run, int32_t number, uint16_t sector) {
  // Built on the free record as it stands, so the bytes no field names stay as they were.
  PlanetRecord planet;
  run.files.ReadPlanet(number, planet);
  BuildFactionPlanet(FactionContext{run.files, run.out, run.settings, run.random}, planet);
  run.out.Line(Green(Mark(1) + "Creating Planet ") + Magenta(planet.PlanetName()) +
               Green(" in Sector ") + Yellow(IntToText(sector)) + Green("..."));
  planet.SetSector(sector);
  planet.SetOwner(static_cast<OwnerCode>(run.FactionOwner()));
  planet.SetCreatorName(kFactionCorpName);
  run.files.WritePlanet(number, planet);
}

// The journal names the faction's corporation as the one that destroyed the planet.
std::string DestroyedPlanetJournalLine(const PlanetRecord& planet) {
  namespace piece = notice_piece;
  return piece::LightCyan() + std::string(kFactionCorpName) + piece::BlinkingLightRed() +
         " DESTROYED " + piece::Green() + " the planet " + piece::Magenta() +
         piece::Name(planet.PlanetName());
}

void DestroyPlanet(DailyRun& run, int32_t number, PlanetRecord& planet) {
  run.out.Line(Green(Mark(2) + "Destroying planet ") + Magenta(planet.PlanetName()) + Green("..."));
  run.out.Line(Green(Mark(2) + "Writing Planet Destroyed Message to Daily Journal... "));
  run.files.WriteJournal(DestroyedPlanetJournalLine(planet));

  SectorRecord sector;
  const uint16_t where = planet.Sector();
  run.files.ReadSector(where, sector);
  sector.SetNavHazard(WrappedHazard(sector.NavHazard(), kHazardOfDestroyedPlanet));
  run.files.WriteSector(where, sector);

  planet.SetPlanetName("");
  planet.SetInUse(0);
  planet.SetSector(0);
  run.files.WritePlanet(number, planet);
}

}  // namespace

void CreateNewPlanet(DailyRun& run) {
  if (!run.random.Chance(run.settings.PlanetCreationOdds)) return;
  run.out.Line(Green(Mark() + "Selecting a Sector in ") + Yellow(kHomeNebulaName) +
               Green(" for a new planet..."));
  const std::vector<int> planets = PlanetsPerSector(run);
  const int room = run.files.config().MaxPlanetsPerSector();
  // Looked for once: nothing is written until a planet is founded, which ends the phase.
  int32_t free_record = -1;
  SectorRecord sector;
  for (int32_t number = 1; number <= run.files.max_sectors(); ++number) {
    run.runtime.slicer.Release();
    run.files.ReadSector(number, sector);
    if (!InTerritory(sector) || planets[static_cast<std::size_t>(number)] >= room) continue;
    if (free_record < 0) free_record = FindEmptyPlanet(run.files);
    if (free_record == 0) {
      run.out.Line(Green(Mark(1) + "No Planet records currently available..."));
      continue;
    }
    FoundPlanet(run, free_record, static_cast<uint16_t>(number));
    return;
  }
}

// A planet is judged by its creator alone: whoever owns it now, a planet in the territory that
// the faction did not found goes.
void DestroyEnemyPlanets(DailyRun& run) {
  run.out.Line(Green(Mark(1) + "Scanning ") + Yellow(kHomeNebulaName) + Green(" for ") +
               AnsiLightRed() + "ENEMY" + Green(" planets..."));
  const std::vector<bool> territory = TerritoryOf(run);
  PlanetRecord planet;
  for (const StandingPlanet& standing : StandingPlanets(run)) {
    run.runtime.slicer.Release();
    if (!territory[standing.sector]) continue;
    run.files.ReadPlanet(standing.number, planet);
    if (planet.CreatorName() == kFactionCorpName) continue;
    DestroyPlanet(run, standing.number, planet);
  }
}

}  // namespace zorv::daily
