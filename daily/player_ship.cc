/*
 * Decides what a faction player flies at the start of his day. The ship named in his user record
 * is read into the working record, and both his sector and the ship's are checked against the
 * universe. The outcome chooses between keeping the ship, destroying an escape pod with a death
 * penalty on the user, and building a replacement in the home sector. Every path that cannot go on
 * reports a line, and the sit-out paths write nothing.
 */
#include "daily/player_ship.h"

#include "core/faction/faction_context.h"
#include "core/faction/faction_ship.h"
#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_scans.h"
#include "core/hostdata/ship_types.h"
#include "core/messages/notice.h"
#include "core/messages/ship_notices.h"
#include "daily/daily_run.h"
#include "daily/faction_player.h"
#include "daily/player_in_play.h"
#include "daily/player_lines.h"

namespace zorv::daily {
namespace {

// The killer code stored for a player whose pod destroys itself.
constexpr OwnerCode kSelfDestructed = -2;

// A class the faction may fly: any class of the game but the escape pod.
bool IsFlyableClass(int ship_class) {
  return IsShipClass(ship_class) && ship_class != kEscapePodClass;
}

// The sector, or 0 when it lies beyond the universe; such a sector is reported.
uint16_t SectorWithin(DailyRun& run, const PlayerInPlay& player, uint16_t sector,
                      std::string_view whose) {
  // Sector 0 passes through unreported; with 1000 sectors, 1000 is kept, while 1001 becomes 0 with
  // a report.
  if (sector <= run.files.max_sectors()) return sector;
  run.out.Line(player_line::Start(1) + player_line::Name(player.user) + std::string(whose) +
               " sector " + player_line::Number(sector) + " lies beyond the universe's " +
               player_line::Number(run.files.max_sectors()) + " sectors...");
  return 0;
}

void ReadShipOf(DailyRun& run, PlayerInPlay& player) {
  const uint16_t number = player.ship_number();
  // The record is reset first, so a number that is not read leaves a default record and not the
  // previous player's ship.
  player.ship = ShipRecord();
  if (number == 0) return;
  if (number > run.files.max_ships()) {
    run.out.Line(player_line::Start(1) + player_line::Name(player.user) + "'s Ship number " +
                 player_line::Number(number) + " lies beyond the game's " +
                 player_line::Number(run.files.max_ships()) + " ship records...");
    return;
  }
  run.files.ReadShip(number, player.ship);
}

void SelfDestruct(DailyRun& run, PlayerInPlay& player) {
  UserRecord& user = player.user;
  const GameConfigRecord& config = run.files.config();
  run.out.Line(player_line::Start() + player_line::Name(user) + "'s in an Escape Pod, [" +
               player_line::Number(user.ShipNumber()) + "], Initiating Self Destruct Sequence... ");
  NotifySelfDestruct(NoticeContext{run.files, run.out}, user.TraderName());
  // The ship is cleared under the number still held in the user record, which is zeroed only
  // afterwards.
  ClearShip(run.files, player.ship, user.ShipNumber());
  user.SetShipNumber(0);
  user.SetKilledBy(kSelfDestructed);
  // His last day becomes the lock-out day from the current day and the death delay, and his turns
  // are gone.
  user.SetLastDay(LockOutDay(config.CurrentDay(), config.DeathDelay()));
  user.SetTurns(0);
  user.SetTimesKilled(HeldSum<uint8_t>(user.TimesKilled(), 1));
  user.SetSector(run.HomeSector);
  run.files.WriteUser(player.user_number, user);
}

ShipAtStart BuildNewShip(DailyRun& run, PlayerInPlay& player) {
  UserRecord& user = player.user;
  run.out.Line(player_line::Start() + player_line::Name(user) + "'s Ship was " +
               player_line::Loss("destroyed") + "...");
  // 0 means there is no empty ship record; nothing is written, and his user record stays as it was
  // read.
  const uint16_t number = FindEmptyShip(run.files);
  if (number == 0) {
    run.out.Line(player_line::Start(1) + "No Ship records currently available...");
    return ShipAtStart::kSitsOut;
  }
  const int ship_class = run.settings.InitialShipClass;
  // The class is checked before building, so a bad setting writes neither a ship nor the user.
  if (!IsFlyableClass(ship_class)) {
    run.out.Line(player_line::Start(1) + "InitialShipClass " + player_line::Number(ship_class) +
                 " is not a class the faction can fly; no ship is built...");
    return ShipAtStart::kSitsOut;
  }
  run.out.Line(player_line::Start(1) + "Creating a new ship, [" + player_line::Number(number) +
               "] for " + player_line::Name(user) + "...");
  ShipRecord& ship = player.ship;
  BuildFactionShip(FactionContext{run.files, run.out, run.settings, run.random}, ship_class, ship);
  // The ship is named after its record number: record 17 becomes Kesta-17.
  ship.SetShipName("Kesta-" + std::to_string(number));
  ship.SetOwner(CorporationOwnerCode(user.Corporation()));
  ship.SetSector(run.HomeSector);
  run.files.WriteShip(number, ship);
  user.SetKilledBy(kNoOwner);
  user.SetShipNumber(number);
  user.SetSector(run.HomeSector);
  run.files.WriteUser(player.user_number, user);
  return ShipAtStart::kNew;
}

// A usable ship of a class that the game does not know (a damaged record) has no turns per warp
// and no strength: he sits the day out and the record stays as it is.
ShipAtStart UsableUnlessUnknownClass(DailyRun& run, const PlayerInPlay& player) {
  const int ship_class = player.ship.ShipClass();
  if (IsShipClass(ship_class)) return ShipAtStart::kUsable;
  run.out.Line(player_line::Start(1) + player_line::Name(player.user) + "'s Ship [" +
               player_line::Number(player.ship_number()) + "] is of class " +
               player_line::Number(ship_class) +
               ", which the game does not know; he sits the day out...");
  return ShipAtStart::kSitsOut;
}

}  // namespace

ShipAtStart PrepareShip(DailyRun& run, PlayerInPlay& player) {
  ReadShipOf(run, player);
  const ShipRecord& ship = player.ship;
  const uint16_t user_sector = SectorWithin(run, player, player.user.Sector(), "'s");
  // An unused ship's sector is not checked and so cannot trigger a report.
  const uint16_t ship_sector =
      ship.InUse() == 0 ? 0 : SectorWithin(run, player, ship.Sector(), "'s Ship's");
  const bool placed = ship.InUse() != 0 && ship_sector != 0 && user_sector != 0;
  if (placed && ship.ShipClass() != kEscapePodClass) return UsableUnlessUnknownClass(run, player);
  // An in-use escape pod self-destructs even when a sector is out of range, since this test
  // ignores placement.
  if (ship.ShipClass() == kEscapePodClass && ship.InUse() == 1) {
    SelfDestruct(run, player);
    return ShipAtStart::kSelfDestructed;
  }
  // This is reached only for a placed escape pod whose in-use value is neither 0 nor 1.
  if (placed) return UsableUnlessUnknownClass(run, player);
  return BuildNewShip(run, player);
}

}  // namespace zorv::daily
