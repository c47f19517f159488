/*
 * Applies a sector's mines to the ship in an encounter. Limpet and Armid mines act only when the
 * sector holds some and their owner is foreign to the player. Limpets stick one owner code to the
 * hull, while Armid mines are first thinned by the ship's disruptors (when settings allow) and the
 * rest hit. Each path writes the changed records and notifies the mine owner.
 */
#include "daily/mines.h"

#include <algorithm>

#include "core/hostdata/field_arithmetic.h"
#include "core/messages/sector_notices.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"

namespace zorv::daily {
namespace {

// The most mines one disruptor clears.
constexpr uint32_t kMinesPerDisruptor = 12;
// The hits times this give the damage, capped at the ship's strength: 3 hits give 33, but a ship
// with 20 strength takes 20.
constexpr int32_t kDamagePerMine = 11;

void DisruptMines(EncounterState& state) {
  SectorRecord& sector = state.sector;
  ShipRecord& ship = state.player.ship;
  // Each pass uses one disruptor until either disruptors or mines run out, and draws again against
  // the mines still left.
  while (ship.MineDisruptors() > 0 && sector.ArmidMines() > 0) {
    const uint32_t mines = sector.ArmidMines();
    const auto cleared =
        static_cast<uint8_t>(state.run.random.Next(std::min(mines, kMinesPerDisruptor)) + 1);
    // When more are cleared than remain, the sector is emptied instead of the unsigned count
    // wrapping.
    sector.SetArmidMines(static_cast<uint8_t>(cleared >= mines ? 0 : mines - cleared));
    ship.SetMineDisruptors(static_cast<int16_t>(ship.MineDisruptors() - 1));
    NotifyMinesDisrupted(state.notices(), sector.MineOwner(), cleared, state.sector_number,
                         state.player.user.TraderName());
  }
}

}  // namespace

void LimpetMines(EncounterState& state) {
  SectorRecord& sector = state.sector;
  const OwnerCode owner = sector.MineOwner();
  if (sector.LimpetMines() == 0 || !state.IsForeign(owner)) return;
  state.Report(line::Lead(state) + line::Words(" hears a faint click on the hull of his ship..."));
  // The hull holds one limpet owner, so a new limpet replaces any earlier one.
  state.player.ship.SetLimpetOwner(owner);
  state.WriteShip();
  sector.SetLimpetMines(static_cast<uint8_t>(sector.LimpetMines() - 1));
  state.WriteSector();
  NotifyLimpetAttached(state.notices(), owner, state.sector_number);
}

void ArmidMines(EncounterState& state) {
  SectorRecord& sector = state.sector;
  const OwnerCode owner = sector.MineOwner();
  if (sector.ArmidMines() == 0 || !state.IsForeign(owner) || state.PhotonFired) return;
  if (state.run.settings.AllowMineDisruptors) DisruptMines(state);

  // No mines left draws nothing and hits nothing.
  const auto hits = static_cast<uint8_t>((state.run.random.Next(sector.ArmidMines()) + 1) / 2);
  sector.SetArmidMines(static_cast<uint8_t>(sector.ArmidMines() - hits));
  sector.SetNavHazard(WrappedHazard(sector.NavHazard(), 1));
  state.WriteSector();

  const int32_t damage = std::min(hits * kDamagePerMine, state.Strength);
  state.Sound(kHighPitch, 4);
  state.Report(line::Receives(state, damage, "Enemy Armid Mines..."));
  const std::string victim = state.player.user.TraderName();
  const int ship_class = state.player.ship.ShipClass();
  NotifyMineDamage(state.notices(), owner, state.sector_number, damage, victim, ship_class);
  state.ApplyDamage(damage);
  if (state.Strength > 0) return;
  NotifyMineKill(state.notices(), owner, state.sector_number, victim, ship_class);
  FactionShipLost(state, 1, owner);
}

}  // namespace zorv::daily
