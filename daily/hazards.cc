/*
 * Rolls the sector's navigational hazard against the ship and loses the ship when the hit leaves
 * it no strength.
 */
#include "daily/hazards.h"

#include "core/messages/sector_notices.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"

namespace zorv::daily {

void NavigationalHazards(EncounterState& state) {
  const uint8_t hazard = state.sector.NavHazard();
  if (hazard == 0) return;
  if (!state.run.random.Chance(hazard)) return;
  state.Sound(kLowPitch, 2);
  // The damage is computed in int32_t because 255 × 10 does not fit the 8-bit field. For example,
  // a hazard of 30 hits 30% of the time, for 300.
  const int32_t damage = int32_t{hazard} * 10;
  state.LoseStrength(damage);
  state.Report(line::Receives(state, damage, "Navigational Hazards..."));
  if (state.Strength > 0) return;
  NotifyHazardKill(state.notices(), state.player.user.TraderName(), state.player.ship.ShipClass());
  // The sector's hazard goes up by 1 on this death.
  FactionShipLost(state, 1, kNoOwner);
}

}  // namespace zorv::daily
