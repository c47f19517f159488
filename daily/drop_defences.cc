/*
 * Lets the player's ship leave defences in the encounter sector when it lies outside the home
 * nebula. A FighterDropOdds draw sets the sector's fighters, fighter owner and mode, and a
 * MineDropOdds draw sets its mines and mine owner. Each amount is drawn against the lesser of the
 * setting's maximum and what the ship carries.
 */
#include "daily/drop_defences.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/faction/faction_data.h"
#include "core/hostdata/field_arithmetic.h"
#include "daily/encounter_state.h"

namespace zorv::daily {
namespace {

// What the ship may drop: MaxFightersToDrop, whole (32 bits), unless the ship carries fewer
// fighters; then at least one.
uint32_t FightersToDrop(EncounterState& state) {
  const auto most = static_cast<uint32_t>(CountOf(state.run.settings.MaxFightersToDrop));
  const auto carried = static_cast<uint32_t>(CountOf(state.player.ship.Fighters()));
  // Example: a MaxFightersToDrop of 500 with 200 fighters carried draws against 200, plus one.
  return state.run.random.Next(most <= carried ? most : carried) + 1;
}

// The same rule applies to mines; the sector field then takes the amount as 8 bits.
uint32_t MinesToDrop(EncounterState& state) {
  const uint32_t most = state.run.settings.MaxMinesToDrop;
  const uint32_t carried = state.player.ship.ArmidMines();
  return state.run.random.Next(most > carried ? carried : most) + 1;
}

std::string DropLine(const EncounterState& state, uint32_t count, std::string_view what) {
  return line::Lead(state) + line::Words(" drops ") + line::Number(count) + line::Words(what);
}

}  // namespace

void DropDefences(EncounterState& state) {
  const ModuleSettings& settings = state.run.settings;
  SectorRecord& sector = state.sector;
  if (!settings.AllowFighterMineDrop || sector.NebulaName() == kHomeNebulaName) return;
  if (state.run.random.Chance(settings.FighterDropOdds)) {
    const uint32_t fighters = FightersToDrop(state);
    state.Report(DropLine(state, fighters, " Fighters in this sector..."));
    // The drawn count replaces whatever the sector held, and the ship's own fighters are not
    // lowered here.
    sector.SetFighters(static_cast<int32_t>(fighters));
    sector.SetFighterOwner(state.PlayerCorporation());
    sector.SetFighterMode(settings.DroppedFighterMode);
  }
  if (state.run.random.Chance(settings.MineDropOdds)) {
    const uint32_t mines = MinesToDrop(state);
    state.Report(DropLine(state, mines, " Armid Mines in this sector..."));
    sector.SetArmidMines(static_cast<uint8_t>(mines));
    sector.SetMineOwner(state.PlayerCorporation());
  }
  // Written once, even when neither draw succeeded.
  state.WriteSector();
}

}  // namespace zorv::daily
