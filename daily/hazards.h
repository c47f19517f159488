#ifndef ZORV_DAILY_HAZARDS_H_
#define ZORV_DAILY_HAZARDS_H_

namespace zorv::daily {

struct EncounterState;

// The sector's navigational hazard: a chance of NavHazard percent to hit for ten times its value,
// off the strength alone; a ship brought to 0 is lost with nobody as its killer.
void NavigationalHazards(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_HAZARDS_H_
