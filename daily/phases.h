#ifndef ZORV_DAILY_PHASES_H_
#define ZORV_DAILY_PHASES_H_

// The phases of the faction's day, in the order the daily routine calls them.

namespace zorv::daily {

struct DailyRun;

// Upkeep, on restock days.
void RestockPlanets(DailyRun& run);
void UpgradeCitadels(DailyRun& run);
void RestockSectorDefences(DailyRun& run);
// Expansion, on restock days.
void CreateNewPlanet(DailyRun& run);
void DestroyEnemyPlanets(DailyRun& run);
void ExpandTerritory(DailyRun& run);
// The faction players' rounds, on every day the faction plays.
void PlayFactionPlayers(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PHASES_H_
