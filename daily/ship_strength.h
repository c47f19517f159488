#ifndef ZORV_DAILY_SHIP_STRENGTH_H_
#define ZORV_DAILY_SHIP_STRENGTH_H_

// The combat arithmetic of an encounter: a ship's strength, the two Quasar blasts and the
// alignment that destroying another owner's fighters is worth. Floating point runs in double on
// the exact odds of the ship-type table; results become 32-bit numbers as the rules say (cut,
// rounded), held within the 32-bit range.

#include <cstdint>

#include "core/hostdata/planet_record.h"
#include "core/hostdata/ship_record.h"

namespace zorv::daily {

// (Fighters x odds) + (Shields x odds) of the ship's class; a negative count holds nothing, and
// a class outside the ship-type table has no odds.
double ShipStrength(const ShipRecord& ship);
// The strength an encounter starts with: ShipStrength rounded to the nearest integer.
int32_t StartingStrength(const ShipRecord& ship);
// The blow of an attacked ship: ShipStrength cut toward zero.
int32_t EnemyStrength(const ShipRecord& ship);

// `SectorBlast`: FuelOre x QuasarSector / 3, cut toward zero.
int32_t SectorBlast(const PlanetRecord& planet);
// `AtmosphereBlast`: FuelOre x QuasarAtmosphere / 2, cut toward zero.
int32_t AtmosphereBlast(const PlanetRecord& planet);

// The change of the faction player's alignment (mine) for `lost` destroyed fighters of an owner
// whose alignment is `owner`: with Q = |owner| x lost, -Q/10000 for a good owner and a good
// player, -Q/5000 for a good owner and an evil one, +Q/5000 for an evil owner and a good player,
// +Q/10000 for both evil (0 counts as evil), each cut toward zero.
int32_t FighterKillAlignment(int32_t mine, int32_t owner, int32_t lost);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_SHIP_STRENGTH_H_
