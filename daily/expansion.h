#ifndef ZORV_DAILY_EXPANSION_H_
#define ZORV_DAILY_EXPANSION_H_

// The faction's growth on a restock day: a new planet, foreign planets in its territory
// destroyed, and a neighbouring sector annexed.

namespace zorv::daily {

struct DailyRun;

void CreateNewPlanet(DailyRun& run);
void DestroyEnemyPlanets(DailyRun& run);
void ExpandTerritory(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_EXPANSION_H_
