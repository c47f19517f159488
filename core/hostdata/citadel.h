#ifndef ZORV_CORE_HOSTDATA_CITADEL_H_
#define ZORV_CORE_HOSTDATA_CITADEL_H_

// What each citadel level costs a planet of each type and how long it takes to build, and the
// three citadel operations on a planet record in memory (the caller writes the planet).

#include <cstdint>
#include <optional>

#include "core/hostdata/planet_record.h"

namespace zorv {

inline constexpr int kPlanetTypeCount = 7;       // planet types 0 to 6
inline constexpr int kHighestTabledCitadel = 6;  // the game's tables give levels 1 to 6

struct CitadelCost {
  uint16_t fuel_ore;
  uint16_t organics;
  uint16_t equipment;
  uint16_t colonists;  // the three colonist groups together
  uint8_t build_days;
};

// The cost of building `level` on a planet of `planet_type`. There is none for a type above 6 or
// a level outside 1 to 6, which a damaged record or a citadel beyond the tables can bring.
std::optional<CitadelCost> CitadelCostOf(int planet_type, int level);

// Stocks and colonists cover the next level and nothing is under construction. A planet whose
// next level has no cost is never ready: a citadel at level 6 or above, or a planet type above 6.
bool CitadelReady(const PlanetRecord& planet);

// Raises the citadel one level, sets its building days and takes the cost from the stocks, never
// below 0; colonists stay. Changes nothing and returns false when the next level has no cost.
bool UpgradeCitadel(PlanetRecord& planet);

// The combat settings that the citadel's level brings: from level 3 no military reaction, from
// level 4 the Quasar cannon at 100 percent on the atmosphere and 0 on the sector, at level 7 the
// interdictor too. Other levels keep what the planet has.
void ApplyCitadelSettings(PlanetRecord& planet);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_CITADEL_H_
