#include "daily/encounter.h"

#include "core/faction/faction_data.h"
#include "core/hostdata/ship_types.h"
#include "core/messages/ship_notices.h"
#include "daily/attack_planets.h"
#include "daily/attack_port.h"
#include "daily/attack_ships.h"
#include "daily/drop_defences.h"
#include "daily/encounter_state.h"
#include "daily/hazards.h"
#include "daily/mines.h"
#include "daily/quasar.h"
#include "daily/sector_fighters.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

// A photon is fired at a sector outside the territory that holds more than two planets in use
// owned by others than the player's corporation and not made by the faction.
constexpr int kPlanetsForPhoton = 2;

void FindPlanetsHere(EncounterState& state) {
  PlanetRecord planet;
  for (uint16_t number = 1; number <= state.run.files.max_planets(); ++number) {
    state.ReleaseTimeSlice();
    if (state.run.files.PlanetElsewhere(number, state.sector_number)) continue;
    state.run.files.ReadPlanet(number, planet);
    if (planet.Sector() == state.sector_number) state.planets_here.push_back(number);
  }
}

void Photon(EncounterState& state) {
  if (!state.run.settings.AllowPhotons || state.sector.NebulaName() == kHomeNebulaName) return;
  int targets = 0;
  PlanetRecord planet;
  for (const uint16_t number : state.planets_here) {
    state.run.files.ReadPlanet(number, planet);
    if (planet.InUse() == 1 && planet.Owner() != state.PlayerCorporation() &&
        planet.CreatorName() != kFactionCorpName) {
      ++targets;
    }
  }
  if (targets <= kPlanetsForPhoton) return;
  state.PhotonFired = true;
  NotifyPhotonLaunch(state.notices(), state.player.user.TraderName());
}

// Each step runs only while the ship lives and the encounter goes on.
using Step = void (*)(EncounterState&);
constexpr Step kSteps[] = {
    NavigationalHazards,
    LimpetMines,
    ArmidMines,
    [](EncounterState& state) { SectorQuasarBlasts(state, QuasarPass::kFirst); },
    SectorFighters,
    [](EncounterState& state) { SectorQuasarBlasts(state, QuasarPass::kSecond); },
    AttackShips,
    DestroyPort,
    AttackPlanets,
    DropDefences,
};

}  // namespace

void Encounter(DailyRun& run, PlayerInPlay& player, uint16_t sector) {
  Encounter(run, player, sector, SilentTone());
}

void Encounter(DailyRun& run, PlayerInPlay& player, uint16_t sector, ToneDevice& tone) {
  // A sector outside the universe holds nothing to meet.
  if (sector < 1 || sector > run.files.max_sectors()) return;
  if (player.ship_number() > 0) run.files.ReadShip(player.ship_number(), player.ship);
  // A ship of a class the game does not know cannot be matched against anything.
  if (!IsShipClass(player.ship.ShipClass())) return;

  EncounterState state(run, player, tone, sector);
  run.files.ReadSector(sector, state.sector);
  FindPlanetsHere(state);
  Photon(state);
  state.Strength = StartingStrength(player.ship);
  for (const Step step : kSteps) {
    step(state);
    if (state.ended) return;
  }
}

}  // namespace zorv::daily
