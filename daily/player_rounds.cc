#include "daily/player_rounds.h"

#include <algorithm>

#include "core/faction/faction_ship.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/ship_types.h"
#include "core/messages/delete_player_messages.h"
#include "daily/daily_run.h"
#include "daily/faction_player.h"
#include "daily/limpets.h"
#include "daily/movement.h"
#include "daily/player_in_play.h"
#include "daily/player_lines.h"

namespace zorv::daily {
namespace {

void WriteOwnShip(DailyRun& run, const PlayerInPlay& player) {
  if (player.ship_number() != 0) run.files.WriteShip(player.ship_number(), player.ship);
}

void ReturnHome(DailyRun& run, PlayerInPlay& player) {
  const UserRecord& user = player.user;
  if (user.Sector() == run.HomeSector) return;
  run.out.Line(player_line::Start(1) + player_line::Name(user) + " returns to his home sector...");
  run.navigator.ComputeShortestPath(user.Sector(), run.HomeSector, player.ship.ShipClass());
  WalkCourse(run, player, WalkMode::kFullCourse, run.HomeSector);
}

// A ship built today keeps the initial class until the next day the faction plays.
void UpgradeShip(DailyRun& run, PlayerInPlay& player, bool new_ship) {
  if (new_ship || player.ship.ShipClass() != run.settings.InitialShipClass) return;
  run.out.Line(player_line::Start() + "Upgrading " + player_line::Name(player.user) + "'s Ship...");
  const int best = run.settings.BestShipClass;
  if (!IsShipClass(best) || best == kEscapePodClass) {
    run.out.Line(player_line::Start(1) + "BestShipClass " + player_line::Number(best) +
                 " is not a class the faction can fly; the ship keeps its class...");
    return;
  }
  player.ship.SetShipClass(static_cast<uint8_t>(best));
  WriteOwnShip(run, player);
}

// The restock fills the ship up and empties its limpet field; the limpet stays on the hull here,
// for the sweep that follows is what removes it and tells its owner. Emptied first, it would
// never be found and its owner never taunted.
void RestockShip(DailyRun& run, PlayerInPlay& player) {
  run.out.Line(player_line::Start() + "Restocking " + player_line::Name(player.user) +
               "'s Ship...");
  const OwnerCode limpet = player.ship.LimpetOwner();
  RestockFactionShip(run.random, player.ship.ShipClass(), player.ship);
  player.ship.SetLimpetOwner(limpet);
  WriteOwnShip(run, player);
}

}  // namespace

void EndPlayerDay(DailyRun& run, PlayerInPlay& player) {
  UserRecord& user = player.user;
  user.SetLastDay(std::max(user.LastDay(), run.files.config().CurrentDay()));
  run.files.WriteUser(player.user_number, user);
  if (player.ship_number() == 0) return;
  player.ship.SetSector(user.Sector());
  run.files.WriteShip(player.ship_number(), player.ship);
}

void PlayRounds(DailyRun& run, PlayerInPlay& player, bool new_ship) {
  UserRecord& user = player.user;
  if (user.LastDay() != run.files.config().CurrentDay()) {
    user.SetTurns(TurnsForTheDay(run.settings.TurnsPerDay));
  }
  run.out.Line(player_line::Start() + player_line::Name(user) + " begins his rounds with " +
               player_line::Number(user.Turns()) + " turns...");
  ReturnHome(run, player);
  if (run.settings.KillMessages) {
    run.out.Line(player_line::Start() + "Deleting " + player_line::Name(user) + "'s Messages...");
    DeletePlayerMessages(run.files, run.out, player.user_number);
  }
  // A player who lost his ship on the way home goes through these steps too, with their lines
  // and draws; only his ship is not written (record 0 holds no ship).
  UpgradeShip(run, player, new_ship);
  RestockShip(run, player);
  SweepLimpets(run, player);
  ChaseActivatedLimpets(run, player);
  if (user.Turns() > 0 && player.ship_number() != 0) {
    run.files.ReadShip(player.ship_number(), player.ship);
    Hunt(run, player);
  }
  EndPlayerDay(run, player);
}

}  // namespace zorv::daily
