/*
 * Turns ship and planet records into combat numbers. ShipStrength is the shared base, which
 * StartingStrength rounds and EnemyStrength cuts, so 12.7 starts an encounter at 13 but strikes
 * for 12.
 */
#include "daily/ship_strength.h"

#include <cmath>

#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/ship_types.h"

namespace zorv::daily {

double ShipStrength(const ShipRecord& ship) {
  const double odds = OffensiveOdds(ship.ShipClass());
  return static_cast<double>(CountOf(ship.Fighters())) * odds +
         static_cast<double>(CountOf(ship.Shields())) * odds;
}

int32_t StartingStrength(const ShipRecord& ship) { return RoundToInt32(ShipStrength(ship)); }

int32_t EnemyStrength(const ShipRecord& ship) { return TruncToInt32(ShipStrength(ship)); }

int32_t SectorBlast(const PlanetRecord& planet) {
  // FuelOre 100 and QuasarSector 20 give 2000 / 3 = 666.67, cut to 666.
  return TruncToInt32(static_cast<double>(planet.FuelOre()) * planet.QuasarSector() / 3.0);
}

int32_t AtmosphereBlast(const PlanetRecord& planet) {
  return TruncToInt32(static_cast<double>(planet.FuelOre()) * planet.QuasarAtmosphere() / 2.0);
}

int32_t FighterKillAlignment(int32_t mine, int32_t owner, int32_t lost) {
  const double q = std::fabs(static_cast<double>(owner)) * static_cast<double>(lost);
  const bool good_owner = owner > 0;
  const bool good_player = mine > 0;
  // Owner -3000, 10 lost, player 100: the signs differ, so +30000 / 5000 = +6.
  const double divisor = good_owner == good_player ? 10000.0 : 5000.0;
  return TruncToInt32(good_owner ? -(q / divisor) : q / divisor);
}

}  // namespace zorv::daily
