#ifndef ZORV_DAILY_PLAYER_ROUNDS_H_
#define ZORV_DAILY_PLAYER_ROUNDS_H_

// A faction player's rounds, once he may play and has a ship: his turns for the day, home
// first, his messages deleted, his ship upgraded and restocked, the limpet sweep and chase, the
// hunt, and the end of his day.

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// An encounter on any of his ways may cost him his ship and his turns; from then on no step
// touches a ship record. new_ship: the ship was built today, and keeps the initial class.
void PlayRounds(DailyRun& run, PlayerInPlay& player, bool new_ship);

// His day is done: the later of the day played and a lock-out day from a death, and his ship
// in his sector. A player who lost his ship has no ship record left to write: record 0 holds
// none, and a wreck there would read as an escape pod on the next run.
void EndPlayerDay(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PLAYER_ROUNDS_H_
