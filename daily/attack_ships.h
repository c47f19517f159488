#ifndef ZORV_DAILY_ATTACK_SHIPS_H_
#define ZORV_DAILY_ATTACK_SHIPS_H_

namespace zorv::daily {

struct EncounterState;

// The ship attacks every foreign ship in open space in the sector (a cloaked one only when it
// finds it), takes its blow and Corbomite, and either is lost or destroys it and its pilot. A
// destroyed ship that carried photon missiles takes the player's turns and ends the encounter.
void AttackShips(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_ATTACK_SHIPS_H_
