#ifndef ZORV_CORE_FACTION_FACTION_SHIP_H_
#define ZORV_CORE_FACTION_FACTION_SHIP_H_

// Outfitting the faction's ships, shared by the installer and the daily run. Both work on a
// record in memory, which the caller writes.

#include "core/faction/faction_context.h"
#include "core/hostdata/ship_record.h"
#include "core/runtime/random.h"

namespace zorv {

// Prepares a new faction ship of the class: built now, the faction's password, in use, in open
// space, no kills, and filled up to its class (RestockFactionShip). The caller then names it,
// places it and gives it its owner. A number that is no ship class changes nothing and returns
// false.
bool BuildFactionShip(const FactionContext& context, int ship_class, ShipRecord& ship);

// Fills the ship up to the class's values: shields, fighters, empty holds, mines, torpedoes,
// equipment, and an even chance of a cloak. Without a long-range scanner in the class the ship
// keeps the scanner it has. A number that is no ship class changes nothing and returns false.
bool RestockFactionShip(Random& random, int ship_class, ShipRecord& ship);

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_SHIP_H_
