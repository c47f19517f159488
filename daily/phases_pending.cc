#include "daily/daily_run.h"
#include "daily/encounter.h"
#include "daily/expansion.h"
#include "daily/limpets.h"
#include "daily/movement.h"
#include "daily/player_in_play.h"
#include "daily/players.h"
#include "daily/upkeep.h"

// The phases of the faction's day are built one by one; until a phase is in place its call site
// does nothing, so the run's skeleton, reports and exit codes hold already. Each definition
// leaves this file when its phase lands.

namespace zorv::daily {

void PlayFactionPlayers(DailyRun&) {}
void Encounter(DailyRun&, PlayerInPlay&, uint16_t) {}
void WalkCourse(DailyRun&, PlayerInPlay&, WalkMode, uint16_t) {}
void Hunt(DailyRun&, PlayerInPlay&) {}
void SweepLimpets(DailyRun&, PlayerInPlay&) {}
void ChaseActivatedLimpets(DailyRun&, PlayerInPlay&) {}

}  // namespace zorv::daily
