#ifndef ZORV_DAILY_ENCOUNTER_STATE_H_
#define ZORV_DAILY_ENCOUNTER_STATE_H_

// What the steps of one encounter share: the run, the player and his working ship, the working
// sector record, the ship's combat strength, whether a photon was fired, and whether the
// encounter is over. The steps report and write through it, so that the rules every step keeps
// live in one place (a ship is written only while the player has one; a counter never wraps).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hostdata/owner_code.h"
#include "core/hostdata/sector_record.h"
#include "core/messages/notice.h"
#include "daily/daily_run.h"
#include "daily/player_in_play.h"
#include "daily/sound.h"

namespace zorv::daily {

struct EncounterState {
  EncounterState(DailyRun& run, PlayerInPlay& player, ToneDevice& tone, uint16_t sector_number);

  DailyRun& run;
  PlayerInPlay& player;
  ToneDevice& tone;
  const uint16_t sector_number;
  SectorRecord sector;
  // The planet records whose sector is this one, in record order. No step moves a planet, so
  // every pass over the planets looks only at these, each re-read when its turn comes.
  std::vector<uint16_t> planets_here;
  // The ship's combat strength for this encounter; never stored.
  int32_t Strength = 0;
  bool PhotonFired = false;
  // The ship was lost, or an attack ended the encounter early: no later step runs.
  bool ended = false;
  // The player's name as every report line shows it, trailing spaces removed.
  const std::string name;

  // The player's corporation code, from his user record.
  OwnerCode PlayerCorporation() const;
  // Neither the player nor his corporation (compared as signed 16-bit codes).
  bool IsForeign(OwnerCode owner) const;

  NoticeContext notices() const { return {run.files, run.out}; }
  void Report(std::string_view line) const;
  // The blow's sweep, when EnableSound is set.
  void Sound(int16_t pitch, int16_t repeats) const;
  void ReleaseTimeSlice() const;

  // The working records written to their own records. A player without a ship (ship number 0)
  // has no ship record to write: record 0 of the ship file is never written.
  void WriteShip() const;
  void WriteUser() const;
  void WriteSector() const;

  // The strength after a blow that does not touch the ship's fighters and shields.
  void LoseStrength(int64_t amount);
  // `ApplyDamage`: a positive blow comes off the ship's shields and its fighters in full (each
  // floored at 0) and off the strength; a blow of 0 or less changes nothing.
  void ApplyDamage(int32_t damage);
};

// Pieces of the report lines: the marker and fixed words in green, the player's name in light
// cyan, numbers in yellow, losses and attacks in light red, planet names in magenta.
namespace line {
// "      » Name" (level 3) or at another level.
std::string Lead(const EncounterState& state, int level = 3);
std::string Words(std::string_view text);
std::string Loss(std::string_view text);
std::string Number(int64_t value);
// With commas between groups of three digits, as the " receives " lines show damage.
std::string Grouped(int64_t value);
std::string Planet(std::string_view name);
std::string Player(std::string_view name);
// ", [12]" after a name.
std::string RecordNumber(int64_t number);
// "Name receives 1,234 damage from <what>".
std::string Receives(const EncounterState& state, int64_t damage, std::string_view what,
                     int level = 3);
}  // namespace line

}  // namespace zorv::daily

#endif  // ZORV_DAILY_ENCOUNTER_STATE_H_
