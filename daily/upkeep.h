#ifndef ZORV_DAILY_UPKEEP_H_
#define ZORV_DAILY_UPKEEP_H_

// The faction's upkeep on a restock day: its planets, their citadels and the defences of its
// sectors.

namespace zorv::daily {

struct DailyRun;

void RestockPlanets(DailyRun& run);
void UpgradeCitadels(DailyRun& run);
void RestockSectorDefences(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_UPKEEP_H_
