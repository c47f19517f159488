#ifndef ZORV_DAILY_QUASAR_H_
#define ZORV_DAILY_QUASAR_H_

#include <cstdint>

#include "core/hostdata/planet_record.h"

namespace zorv::daily {

struct EncounterState;

// The sector-level blasts of foreign planets' Quasar Cannons (citadel 4 and up). The first pass
// runs before the fighters and takes planets whose InUse is 1; the second runs after them, takes
// planets in use (PlanetInUse) and reports the blast before it is capped at the strength.
enum class QuasarPass { kFirst, kSecond };
void SectorQuasarBlasts(EncounterState& state, QuasarPass pass);

// `QuasarFuelCost`: a blast burns one unit of fuel ore for every two points (floored at 0), and
// the planet is written to its own record.
void QuasarFuelCost(EncounterState& state, uint16_t number, PlanetRecord& planet, int32_t blast);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_QUASAR_H_
