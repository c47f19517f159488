#ifndef ZORV_DAILY_PLANET_FATE_H_
#define ZORV_DAILY_PLANET_FATE_H_

#include <cstdint>

#include "core/hostdata/planet_record.h"

namespace zorv::daily {

struct EncounterState;

// The end of a planet attack that the ship survived. `ClaimPlanet`: the planet passes to the
// player's corporation (its creator stays). `DestroyPlanet`: the planet leaves use (name and
// sector stay), the sector's hazard rises by 20, the player loses 50 alignment and gains 25
// experience.
void ClaimPlanet(EncounterState& state, PlanetRecord& planet, uint16_t number);
void DestroyPlanet(EncounterState& state, PlanetRecord& planet, uint16_t number);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PLANET_FATE_H_
