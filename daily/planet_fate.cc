/*
 * Ends a planet attack that the ship survived, either by handing the planet to the player's
 * corporation or by taking it out of use. Each path reports the start and the outcome, notifies
 * the planet's owner and writes the planet record.
 */
#include "daily/planet_fate.h"

#include <string>

#include "core/hostdata/field_arithmetic.h"
#include "core/messages/planet_notices.h"
#include "daily/encounter_state.h"

namespace zorv::daily {
namespace {

constexpr uint8_t kPlanetWreckHazard = 20;
constexpr int32_t kPlanetAlignment = -50;
constexpr int32_t kPlanetExperience = 25;

// The planet's name followed by its record number, as both report lines show it.
std::string PlanetPiece(const PlanetRecord& planet, uint16_t number) {
  return line::Planet(planet.PlanetName()) + line::RecordNumber(number);
}

}  // namespace

void ClaimPlanet(EncounterState& state, PlanetRecord& planet, uint16_t number) {
  state.Report(line::Lead(state) + line::Loss(" Claims ") + line::Words("ownership of planet ") +
               PlanetPiece(planet, number) + line::Words("..."));
  // The notice is sent before the owner changes, so it reaches the losing owner and not the new
  // one.
  NotifyPlanetCaptured(state.notices(), planet.Owner(), planet.PlanetName(),
                       state.player.user.TraderName());
  planet.SetOwner(state.PlayerCorporation());
  state.run.files.WritePlanet(number, planet);
  state.Report(line::Lead(state) + line::Loss(" Captured ") + line::Words(" planet ") +
               PlanetPiece(planet, number) + line::Words("; returning to home sector..."));
}

void DestroyPlanet(EncounterState& state, PlanetRecord& planet, uint16_t number) {
  state.Report(line::Lead(state) + line::Loss(" Destroys ") + line::Words("planet ") +
               PlanetPiece(planet, number) + line::Words("..."));
  NotifyPlanetDestroyed(state.notices(), planet.Owner(), planet.PlanetName(),
                        state.player.user.TraderName());
  // The planet stands in this sector: the sectors of the others never reach this step.
  SectorRecord& sector = state.sector;
  // The wreck adds to the sector's navigation hazard, and the sector is written before the planet
  // leaves use.
  sector.SetNavHazard(WrappedHazard(sector.NavHazard(), kPlanetWreckHazard));
  state.WriteSector();
  planet.SetInUse(0);
  state.run.files.WritePlanet(number, planet);
  UserRecord& user = state.player.user;
  // Alignment and experience are summed through HeldSum at the field's own type before they are
  // stored.
  user.SetAlignment(HeldSum<int32_t>(user.Alignment(), kPlanetAlignment));
  user.SetExperience(HeldSum<int32_t>(user.Experience(), kPlanetExperience));
  state.Report(line::Lead(state) + line::Loss(" Destroyed ") + line::Words(" planet ") +
               PlanetPiece(planet, number) + line::Words("; returning to home Sector..."));
}

}  // namespace zorv::daily
