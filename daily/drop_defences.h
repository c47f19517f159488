#ifndef ZORV_DAILY_DROP_DEFENCES_H_
#define ZORV_DAILY_DROP_DEFENCES_H_

namespace zorv::daily {

struct EncounterState;

// `DropDefences`: outside the territory, at the end of an encounter that ran to its end, the ship
// may leave fighters and Armid mines of its corporation in the sector, in place of what was
// there. The ship keeps its own. The sector is written even when nothing was dropped.
void DropDefences(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DROP_DEFENCES_H_
