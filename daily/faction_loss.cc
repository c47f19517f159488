/*
 * Records the faction player's death in his user record, his ship record and the sector record,
 * then reports it and ends the encounter.
 */
#include "daily/faction_loss.h"

#include "core/hostdata/field_arithmetic.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/encounter_state.h"

namespace zorv::daily {

void FactionShipLost(EncounterState& state, uint8_t hazard, OwnerCode killer) {
  // A second loss in the same encounter does nothing, so a death is never counted twice.
  if (state.ended) return;
  state.ended = true;
  HostFiles& files = state.run.files;
  const uint16_t death_delay = files.config().DeathDelay();

  UserRecord& user = state.player.user;
  // The sum is held within int16_t, so the last day cannot wrap negative.
  user.SetLastDay(HeldSum<int16_t>(files.config().CurrentDay(), death_delay));
  user.SetTurns(0);
  user.SetTimesKilled(HeldSum<uint8_t>(user.TimesKilled(), 1));
  user.SetKilledBy(killer);
  user.SetSector(0);
  // The ship number is kept before the user record clears it, because the dead ship is written to
  // that record just below.
  const uint16_t old_ship = user.ShipNumber();
  user.SetShipNumber(0);
  state.WriteUser();

  ShipRecord& ship = state.player.ship;
  ship.SetShipClass(0);
  ship.SetU8<ShipRecord::kGameByte113>(0);
  ship.SetSector(0);
  if (old_ship > 0) files.WriteShip(old_ship, ship);

  // WrappedHazard adds `hazard` to the sector's 8-bit hazard field.
  state.sector.SetNavHazard(WrappedHazard(state.sector.NavHazard(), hazard));
  state.WriteSector();

  state.Report(AnsiRed() + Mark(1) + "Damage exceeded strength; " + AnsiLightCyan() + state.name +
               AnsiRed() + " is out of the game for " + AnsiLightRed() + IntToText(death_delay) +
               AnsiRed() + " days...");
}

}  // namespace zorv::daily
