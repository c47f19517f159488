#ifndef ZORV_DAILY_FACTION_LOSS_H_
#define ZORV_DAILY_FACTION_LOSS_H_

#include <cstdint>

#include "core/hostdata/owner_code.h"

namespace zorv::daily {

struct EncounterState;

// `FactionShipLost`: the faction player's death, once. His user record: out of the game until
// the death delay is over (whatever UseDeathDelay says), no turns, no ship, no sector, killed by
// `killer`, one more death; his ship record: class 0 in sector 0 (written only when he had a
// ship); the sector's hazard up by `hazard`; the report; and the encounter ends.
void FactionShipLost(EncounterState& state, uint8_t hazard, OwnerCode killer);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_FACTION_LOSS_H_
