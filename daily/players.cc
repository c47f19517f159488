/*
 * Plays the day of every faction player of the run's corporation. PlayFactionPlayers reads user
 * records 1 to max_users, releasing the time slice before each read, and passes each faction
 * player to PlayDay. PlayDay stops when MayPlay refuses. Otherwise it prepares the ship and plays
 * rounds, unless the ship self-destructed or sits out, and tells PlayRounds whether the ship is
 * new.
 */
#include "daily/players.h"

#include "daily/daily_run.h"
#include "daily/faction_player.h"
#include "daily/player_in_play.h"
#include "daily/player_lines.h"
#include "daily/player_rounds.h"
#include "daily/player_ship.h"

namespace zorv::daily {
namespace {

// A death locks him out until LastDay; a day used up leaves him without turns until the turn
// reset. Both compared as the game's signed 16-bit numbers.
bool MayPlay(DailyRun& run, const PlayerInPlay& player) {
  const UserRecord& user = player.user;
  const int16_t today = run.files.config().CurrentDay();
  if (user.Turns() > 0 && user.LastDay() <= today) return true;
  if (user.LastDay() > today) {
    // The day count is the difference taken in 32 bits: LastDay 12 on day 10 reads "cannot play
    // for 2 days".
    run.out.Line(player_line::Start() + player_line::Name(user) + " cannot play for " +
                 player_line::Number(static_cast<int32_t>(user.LastDay()) - today) + " days...");
  } else {
    run.out.Line(player_line::Start() + player_line::Name(user) + " is out of turns for today...");
  }
  return false;
}

void PlayDay(DailyRun& run, PlayerInPlay& player) {
  if (!MayPlay(run, player)) return;
  const ShipAtStart ship = PrepareShip(run, player);
  if (ship == ShipAtStart::kSelfDestructed || ship == ShipAtStart::kSitsOut) return;
  PlayRounds(run, player, ship == ShipAtStart::kNew);
}

}  // namespace

void PlayFactionPlayers(DailyRun& run) {
  const int max_users = run.files.max_users();
  for (int u = 1; u <= max_users; ++u) {
    run.runtime.slicer.Release();
    PlayerInPlay player;
    player.user_number = static_cast<uint16_t>(u);
    run.files.ReadUser(u, player.user);
    if (!IsFactionPlayer(player.user, run.CorporationNumber)) continue;
    run.out.Line("");
    PlayDay(run, player);
  }
}

}  // namespace zorv::daily
