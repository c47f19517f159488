/*
 * Fills PlanetRecord fields for faction planets. BuildFactionPlanet sets the fields of a new
 * planet from the settings and the random generator. RestockFactionPlanet adds a day's amounts
 * through AddUpTo, capped by the per-type tables of faction_data.h. Neither function writes to the
 * files.
 */
#include "core/faction/faction_planet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/faction/faction_data.h"
#include "core/hostdata/citadel.h"

namespace zorv {
namespace {

constexpr int kShieldsFromLevel = 6;
constexpr int kInterdictorFromLevel = 7;
constexpr int kColonistShares = 3;  // the restocked colonists are shared out to the three groups

// value + amount, cut to limit, and never below what the 32-bit field holds.
int32_t AddUpTo(int32_t value, int64_t amount, int64_t limit) {
  // A value already above the limit is cut down to it: with a limit of 30000, 25000 plus 3000
  // gives 28000, and 31000 plus any positive amount gives 30000.
  const int64_t sum = std::min<int64_t>(int64_t{value} + amount, limit);
  // The lower bound matters only when amount is negative.
  return static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
}

std::string RandomPlanetName(Random& random) {
  std::string name;
  for (int i = 0; i < 3; ++i) name += static_cast<char>('A' + random.Next(25) + 1);  // B to Z
  name += '-';
  for (int i = 0; i < 3; ++i) name += static_cast<char>('0' + random.Next(9) + 1);  // 1 to 9
  return name;
}

void RestockColonists(const ModuleSettings& settings, const PlanetGroupLimits& limits,
                      PlanetRecord& planet) {
  // Integer division drops the remainder: a setting of 10000 gives each group 3333.
  const int64_t share = settings.RestockPlanetColonists / kColonistShares;
  planet.SetColonistsFuelOre(AddUpTo(planet.ColonistsFuelOre(), share, limits[0]));
  planet.SetColonistsOrganics(AddUpTo(planet.ColonistsOrganics(), share, limits[1]));
  planet.SetColonistsEquipment(AddUpTo(planet.ColonistsEquipment(), share, limits[2]));
}

void RestockStocks(const ModuleSettings& settings, const PlanetGroupLimits& limits,
                   PlanetRecord& planet) {
  planet.SetFuelOre(AddUpTo(planet.FuelOre(), settings.RestockPlanetFuelOre, limits[0]));
  planet.SetOrganics(AddUpTo(planet.Organics(), settings.RestockPlanetOrganics, limits[1]));
  planet.SetEquipment(AddUpTo(planet.Equipment(), settings.RestockPlanetEquipment, limits[2]));
}

}  // namespace

uint16_t PlanetShieldsFromSetting(int32_t shields) {
  // For example, -5 becomes 0 and 70000 becomes 65535.
  return static_cast<uint16_t>(std::clamp<int32_t>(shields, 0, UINT16_MAX));
}

int16_t CitadelBuildDaysFor(int planet_type, int citadel_level) {
  const std::optional<CitadelCost> cost = CitadelCostOf(planet_type, citadel_level);
  return cost ? static_cast<int16_t>(cost->build_days) : 0;
}

void BuildFactionPlanet(const FactionContext& context, PlanetRecord& planet) {
  const ModuleSettings& settings = context.settings;
  // The day is read once, so both day fields below get the same value.
  const int16_t today = context.files.config().CurrentDay();
  planet.SetPlanetName(RandomPlanetName(context.random));
  planet.SetCreatorName("");
  planet.SetS16<PlanetRecord::kGameDay84>(today);
  planet.SetS16<PlanetRecord::kGameDay86>(today);
  planet.SetColonistsFuelOre(settings.RestockPlanetColonists);
  planet.SetColonistsOrganics(0);
  planet.SetColonistsEquipment(0);
  planet.SetFuelOre(settings.RestockPlanetFuelOre);
  planet.SetOrganics(settings.RestockPlanetOrganics);
  planet.SetEquipment(settings.RestockPlanetEquipment);
  planet.SetMilitaryReaction(0);
  planet.SetQuasarAtmosphere(0);
  planet.SetQuasarSector(0);
  // With kPlanetTypes as the bound, the type falls in 0 to 6, so RestockFactionPlanet finds limits
  // for it.
  planet.SetPlanetType(static_cast<uint8_t>(context.random.Next(kPlanetTypes)));
  planet.SetFighters(settings.RestockPlanetFighters);
  // There is no citadel, so the build days, shields and interdictor below are zero as well.
  planet.SetCitadelLevel(0);
  planet.SetInUse(1);
  planet.SetCitadelBuildDays(0);
  planet.SetPlanetaryShields(0);
  planet.SetCitadelCredits(settings.InitialCitadelCredits);
  planet.SetS16<PlanetRecord::kGameWord138>(0);
  planet.SetInterdictor(0);
  planet.Fill<PlanetRecord::kGameBytes141, PlanetRecord::kGameBytes141Size>(0);
}

void RestockFactionPlanet(const ModuleSettings& settings, PlanetRecord& planet) {
  const int type = planet.PlanetType();
  // Fighters, shields, credits and the interdictor below are handled whatever the type.
  if (type < kPlanetTypes) {
    RestockColonists(settings, kPlanetColonistLimits[static_cast<std::size_t>(type)], planet);
    RestockStocks(settings, kPlanetStockLimits[static_cast<std::size_t>(type)], planet);
  }
  planet.SetFighters(
      AddUpTo(planet.Fighters(), settings.RestockPlanetFighters, kMaxRestockedPlanetFighters));
  if (planet.CitadelLevel() >= kShieldsFromLevel) {
    const int64_t shields =
        std::min<int64_t>(int64_t{planet.PlanetaryShields()} + settings.RestockPlanetShields,
                          kMaxRestockedPlanetShields);
    // The 64-bit sum is capped at kMaxRestockedPlanetShields and held at 0 or above before it is
    // narrowed to the 16-bit field.
    planet.SetPlanetaryShields(static_cast<uint16_t>(std::max<int64_t>(shields, 0)));
  }
  planet.SetCitadelCredits(settings.InitialCitadelCredits);
  // The interdictor is only ever switched on here; a planet below level 7 keeps whatever it had.
  if (planet.CitadelLevel() >= kInterdictorFromLevel) planet.SetInterdictor(1);
}

}  // namespace zorv
