#ifndef ZORV_DAILY_ATTACK_PLANETS_H_
#define ZORV_DAILY_ATTACK_PLANETS_H_

namespace zorv::daily {

struct EncounterState;

// The ship invades every foreign planet in use in the sector: the planet's Quasar Cannon, shields,
// military reaction and fighters against it, then the planet claimed, destroyed or left, and the
// player sent home. Too few fighters for the shields end the encounter in retreat.
void AttackPlanets(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_ATTACK_PLANETS_H_
