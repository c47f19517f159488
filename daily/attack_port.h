#ifndef ZORV_DAILY_ATTACK_PORT_H_
#define ZORV_DAILY_ATTACK_PORT_H_

namespace zorv::daily {

struct EncounterState;

// `DestroyPort`: outside the territory, and when the settings allow it, the sector's port falls
// with DestroyPortOdds: the port is taken out of use, the sector marked as having lost it.
void DestroyPort(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_ATTACK_PORT_H_
