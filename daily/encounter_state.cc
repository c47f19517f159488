/*
 * Holds the helpers every encounter step shares: owner tests against the player and his
 * corporation, report and sound output, time-slice release, writing the working records back, and
 * the strength and damage sums, plus the coloured pieces that report lines are built from. Steps
 * change the strength only through LoseStrength and ApplyDamage, which do their sums in 64 bits
 * and pass them through the Held helpers. A ship record is written only when the player's ship
 * number is above 0.
 */
#include "daily/encounter_state.h"

#include "core/hostdata/field_arithmetic.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"

namespace zorv::daily {

// The name is trimmed once here, so every report line reuses the same trimmed copy.
EncounterState::EncounterState(DailyRun& run, PlayerInPlay& player, ToneDevice& tone,
                               uint16_t sector_number)
    : run(run),
      player(player),
      tone(tone),
      sector_number(sector_number),
      name(TrimRight(player.user.TraderName())) {}

OwnerCode EncounterState::PlayerCorporation() const {
  return CorporationOwnerCode(player.user.Corporation());
}

bool EncounterState::IsForeign(OwnerCode owner) const {
  // The user number is cast to an OwnerCode to compare it. With user 7, an owner of 7 or of his
  // corporation's code is not foreign, and any other code is.
  return owner != static_cast<OwnerCode>(player.user_number) && owner != PlayerCorporation();
}

void EncounterState::Report(std::string_view line) const { run.out.Line(line); }

void EncounterState::Sound(int16_t pitch, int16_t repeats) const {
  if (run.settings.EnableSound) PlaySoundEffect(tone, kBlowEffect, pitch, repeats);
}

void EncounterState::ReleaseTimeSlice() const { run.runtime.slicer.Release(); }

void EncounterState::WriteShip() const {
  // Ship number 0 writes nothing at all.
  if (player.ship_number() > 0) run.files.WriteShip(player.ship_number(), player.ship);
}

void EncounterState::WriteUser() const { run.files.WriteUser(player.user_number, player.user); }

void EncounterState::WriteSector() const { run.files.WriteSector(sector_number, sector); }

void EncounterState::LoseStrength(int64_t amount) {
  // The subtraction is done in 64 bits and then passed through HeldInt32. For example, Strength
  // 100 minus 250 gives -150, which later steps read as a ship brought to 0 or below.
  Strength = HeldInt32(static_cast<int64_t>(Strength) - amount);
}

void EncounterState::ApplyDamage(int32_t damage) {
  // Returning before any field changes means a zero or negative blow can never add shields,
  // fighters or strength.
  if (damage <= 0) return;
  ShipRecord& ship = player.ship;
  // Shields and fighters each lose the whole blow, not a split of it. With shields 50, fighters
  // 300 and damage 120, the result is shields 0, fighters 180 and strength down by 120.
  ship.SetShields(CountOf(HeldSum<int32_t>(ship.Shields(), -int64_t{damage})));
  ship.SetFighters(CountOf(HeldSum<int32_t>(ship.Fighters(), -int64_t{damage})));
  LoseStrength(damage);
}

namespace line {

std::string Lead(const EncounterState& state, int level) {
  // The marker for the level comes first, then the name in light cyan. Callers append the rest
  // with the other pieces.
  return AnsiGreen() + Mark(level) + AnsiLightCyan() + state.name;
}
std::string Words(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string Loss(std::string_view text) { return AnsiLightRed() + std::string(text); }
std::string Number(int64_t value) { return AnsiYellow() + IntToText(value); }
std::string Grouped(int64_t value) { return AnsiYellow() + InsertThousands(IntToText(value)); }
std::string Planet(std::string_view name) { return AnsiMagenta() + std::string(name); }
std::string Player(std::string_view name) { return AnsiLightCyan() + std::string(name); }
std::string RecordNumber(int64_t number) { return Words(", [") + Number(number) + Words("]"); }

std::string Receives(const EncounterState& state, int64_t damage, std::string_view what,
                     int level) {
  // The `what` text is appended as given, with no colour of its own, so it shows in green unless
  // the caller coloured it.
  return Lead(state, level) + Words(" receives ") + Grouped(damage) + Words(" damage from ") +
         std::string(what);
}

}  // namespace line
}  // namespace zorv::daily
