#ifndef ZORV_DAILY_MINES_H_
#define ZORV_DAILY_MINES_H_

namespace zorv::daily {

struct EncounterState;

// One foreign limpet mine of the sector sticks to the ship's hull, and its owner hears of it.
void LimpetMines(EncounterState& state);
// The sector's foreign Armid mines: the ship's disruptors clear what they can, then up to half of
// what is left hits for 11 points a mine.
void ArmidMines(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_MINES_H_
