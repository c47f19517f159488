/*
 * Resolves the strike of a sector's foreign fighters on the faction ship. SectorFighters reads the
 * owner's record before anything changes, lets Exchange trade fighters one for one and writes the
 * sector. It then adjusts the player's alignment by FighterKillAlignment and takes the sector's
 * whole prior force off the strength. A ship brought to 0 brings damage and kill notices and is
 * lost to the owner; otherwise the owner is told his fighters were destroyed.
 */
#include "daily/sector_fighters.h"

#include "core/hostdata/field_arithmetic.h"
#include "core/messages/sector_notices.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

// The fighters' owner as a user record; an owner that is no user record of the game (a
// corporation, nobody, a number beyond MaxUsers) reads as an empty record.
UserRecord OwnerRecord(EncounterState& state, OwnerCode owner) {
  UserRecord record;
  if (owner > 0 && owner <= state.run.files.max_users()) state.run.files.ReadUser(owner, record);
  return record;
}

// Fighter for fighter: the ship clears the sector, or loses all its own.
void Exchange(SectorRecord& sector, ShipRecord& ship) {
  const int32_t ours = CountOf(ship.Fighters());
  const int32_t theirs = sector.Fighters();
  // A tie clears the sector: 50 against 50 leaves both at 0 and the sector without an owner.
  if (ours >= theirs) {
    ship.SetFighters(ours - theirs);
    sector.SetFighters(0);
    sector.SetFighterOwner(kNoOwner);
  } else {
    sector.SetFighters(theirs - ours);
    ship.SetFighters(0);
  }
}

}  // namespace

void SectorFighters(EncounterState& state) {
  SectorRecord& sector = state.sector;
  ShipRecord& ship = state.player.ship;
  const OwnerCode owner = sector.FighterOwner();
  if (sector.Fighters() <= 0 || !state.IsForeign(owner) || state.PhotonFired) return;

  const UserRecord owner_record = OwnerRecord(state, owner);
  const int32_t damage = sector.Fighters();
  const int32_t fighters_before = CountOf(ship.Fighters());
  Exchange(sector, ship);
  state.WriteSector();
  if (sector.FighterOwner() > 0) {
    UserRecord& user = state.player.user;
    // Lost is the ship's own fighters spent: 80 against 30 leaves 50, so 30. With an owner of
    // alignment 500 and a good player that is -(500 x 30 / 10000), cut to -1.
    const int32_t change = FighterKillAlignment(user.Alignment(), owner_record.Alignment(),
                                                fighters_before - ship.Fighters());
    user.SetAlignment(HeldSum<int32_t>(user.Alignment(), change));
  }

  state.Sound(kHighPitch, 4);
  state.Report(line::Receives(state, damage, "Enemy Fighters..."));
  state.LoseStrength(damage);

  const std::string victim = state.player.user.TraderName();
  if (state.Strength <= 0) {
    const int ship_class = ship.ShipClass();
    NotifyFighterDamage(state.notices(), owner, state.sector_number, damage, victim, ship_class);
    NotifyFighterKill(state.notices(), owner, state.sector_number, victim, ship_class);
    FactionShipLost(state, 1, owner);
    return;
  }
  NotifyFightersDestroyed(state.notices(), owner, victim, damage);
  state.Report(line::Lead(state) + line::Loss(" Destroyed ") + line::Number(damage) +
               line::Words(" Enemy Fighters..."));
}

}  // namespace zorv::daily
