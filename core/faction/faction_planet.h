#ifndef ZORV_CORE_FACTION_FACTION_PLANET_H_
#define ZORV_CORE_FACTION_FACTION_PLANET_H_

// Founding and restocking the faction's planets, shared by the installer and the daily run. Both
// work on a record in memory, which the caller writes.

#include <cstdint>

#include "core/faction/faction_context.h"
#include "core/hostdata/planet_record.h"
#include "core/settings/module_settings.h"

namespace zorv {

// The most a planet is restocked to: fighters always, shields from citadel level 6.
inline constexpr int32_t kMaxRestockedPlanetFighters = 1000000;
inline constexpr int32_t kMaxRestockedPlanetShields = 50000;

// Prepares a new faction planet with a random name such as QXR-417, a random type, the Restock
// amounts of colonists (first group only), stocks and fighters, no citadel and the citadel
// credits. The caller then places it, gives it its owner and its creator's name.
void BuildFactionPlanet(const FactionContext& context, PlanetRecord& planet);

// Adds a day's restock within the limits of the planet's type: a third of the Restock colonists
// to each group, the Restock stocks and fighters, shields from citadel level 6, the interdictor at
// level 7; the citadel credits are set, not added. Sums are taken without overflow and held in
// the fields' range. A planet type outside 0 to 6 (a damaged record) has no limits, so its
// colonists and stocks are left as they are.
void RestockFactionPlanet(const ModuleSettings& settings, PlanetRecord& planet);

// A shield setting as the planet's 16-bit field can hold it: held between 0 and 65535.
uint16_t PlanetShieldsFromSetting(int32_t shields);

// The days to build the planet's citadel level; 0 where the tables have none (levels 0 and 7).
int16_t CitadelBuildDaysFor(int planet_type, int citadel_level);

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_PLANET_H_
