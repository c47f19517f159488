#ifndef ZORV_DAILY_PLAYERS_H_
#define ZORV_DAILY_PLAYERS_H_

namespace zorv::daily {

struct DailyRun;

// Every faction player's day, on every day the faction plays: may he play, his ship, his rounds.
void PlayFactionPlayers(DailyRun& run);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PLAYERS_H_
