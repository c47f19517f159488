#include "daily/daily_run.h"
#include "daily/phases.h"

// The phases of the faction's day are built one by one; until a phase is in place its call site in
// the daily routine does nothing, so the run's skeleton, reports and exit codes hold already.

namespace zorv::daily {

void RestockPlanets(DailyRun&) {}
void UpgradeCitadels(DailyRun&) {}
void RestockSectorDefences(DailyRun&) {}
void CreateNewPlanet(DailyRun&) {}
void DestroyEnemyPlanets(DailyRun&) {}
void ExpandTerritory(DailyRun&) {}
void PlayFactionPlayers(DailyRun&) {}

}  // namespace zorv::daily
