#ifndef ZORV_DAILY_LIMPETS_H_
#define ZORV_DAILY_LIMPETS_H_

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// Removes another player's limpet from the player's ship and tells its owner.
void SweepLimpets(DailyRun& run, PlayerInPlay& player);
// Goes after the ships that carry the faction's own limpets.
void ChaseActivatedLimpets(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_LIMPETS_H_
