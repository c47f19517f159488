/*
 * Invades each foreign, in-use planet listed for the player's sector, one at a time. Each planet
 * is read into a Siege, which holds a working copy of the record and saves it with Write. Invade
 * runs its stages in a fixed order: a level-5 Quasar shot while the shields stand, the shields, a
 * level-3 Quasar shot, the planet's fighters, and then the planet's fate and the ship's trip home.
 * Every stage shares the EncounterState and reads and lowers its Strength. Invade stops as soon as
 * a stage sets ended, and that also stops the loop over planets.
 */
#include "daily/attack_planets.h"

#include <algorithm>
#include <string>

#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/records.h"
#include "core/messages/planet_notices.h"
#include "core/runtime/ansi.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"
#include "daily/planet_fate.h"
#include "daily/quasar.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

constexpr int32_t kFightersPerShield = 10;
// Citadel levels at which the planet's defences act: 5 lets the cannon fire while shields still
// stand, 3 fires it after the shields, and 2 is needed for both fighter blows.
constexpr uint8_t kShieldedCannonLevel = 5;
constexpr uint8_t kCannonLevel = 3;
constexpr uint8_t kMilitaryLevel = 2;

// The planet under attack.
struct Siege {
  EncounterState& state;
  // A copy read by AttackPlanets; its changes reach the game's files only through Write.
  PlanetRecord planet;
  uint16_t number = 0;

  OwnerCode owner() const { return planet.Owner(); }
  std::string attacker() const { return state.player.user.TraderName(); }
  // "<planet>'s, [P] <what>", the source of a blow.
  std::string Source(std::string_view what) const {
    return line::Planet(planet.PlanetName()) + line::Words("'s") + line::RecordNumber(number) +
           line::Words(what);
  }
  void Write() { state.run.files.WritePlanet(number, planet); }
};

// Only a planet in the encounter's sector, with a foreign owner and in use, is invaded; any other
// planet is skipped without a report.
bool IsAttacked(const EncounterState& state, const PlanetRecord& planet) {
  return planet.Sector() == state.sector_number && state.IsForeign(planet.Owner()) &&
         PlanetInUse(planet);
}

// The player's ship comes home with no fighters left, the user and the ship written.
void GoHome(EncounterState& state) {
  // Both records are moved to HomeSector and written. This runs after a retreat and at the end of
  // Fate, so an invasion that gets that far always ends at home.
  state.player.user.SetSector(state.run.HomeSector);
  state.WriteUser();
  state.player.ship.SetSector(state.run.HomeSector);
  state.player.ship.SetFighters(0);
  state.WriteShip();
}

// The atmosphere-level Quasar blast, before and after the shields.
void AtmosphereCannon(Siege& siege) {
  EncounterState& state = siege.state;
  const int32_t blast = AtmosphereBlast(siege.planet);
  state.Sound(kHighPitch, 4);
  state.Report(line::Receives(state, blast, siege.Source(" Atmosphere Level Quasar Blast...")));
  QuasarFuelCost(state, siege.number, siege.planet, blast);
  // The damage is the blast capped at the ship's Strength: a blast of 300 against a Strength of
  // 120 reports and applies 120, so the notice never claims more than the ship had.
  const int32_t damage = std::min(blast, state.Strength);
  NotifyQuasarHit(state.notices(), siege.owner(), siege.planet.PlanetName(), siege.attacker(),
                  damage, false);
  state.Report(line::Lead(state) + line::Words(" Received ") + line::Number(damage) +
               line::Words(" damage from Quasar Cannon..."));
  state.ApplyDamage(damage);
  // Here the loss path runs as soon as Strength is no longer above 0, unlike FighterBlow, where
  // exactly 0 survives.
  if (state.Strength > 0) return;
  NotifyQuasarKill(state.notices(), siege.owner(), siege.planet.PlanetName(), siege.attacker(),
                   state.player.ship.ShipClass());
  FactionShipLost(state, 1, siege.owner());
}

bool CannonReady(const Siege& siege, uint8_t level) {
  const PlanetRecord& planet = siege.planet;
  // A photon shot silences the cannon, which also needs a QuasarAtmosphere and FuelOre above 0. A
  // level-5 planet passes both calls in Invade, so it may fire once before the shields and once
  // after them.
  return !siege.state.PhotonFired && planet.CitadelLevel() >= level &&
         planet.QuasarAtmosphere() > 0 && planet.FuelOre() > 0;
}

// Ten of the ship's fighters take down one shield point. Too few fighters: retreat, and the
// encounter ends.
void Shields(Siege& siege) {
  EncounterState& state = siege.state;
  PlanetRecord& planet = siege.planet;
  state.Sound(kHighPitch, 4);
  state.Report(line::Lead(state) + line::Loss(" attacks ") +
               siege.Source(" planetary shielding..."));
  ShipRecord& ship = state.player.ship;
  const int32_t shields = planet.PlanetaryShields();
  const int32_t fighters = CountOf(ship.Fighters());
  int32_t destroyed = shields;
  // Example: 7 shields against 45 fighters would need 70 fighters, so 4 shields fall, the ship's
  // fighters drop to 0 and 3 shields remain. 4 shields against 45 fighters leave the ship 5
  // fighters and the shields at 0. Whenever the fighters fall short, fighters/10 is below the
  // shield count, so the shields stay above 0 and the retreat branch runs.
  if (shields * kFightersPerShield > fighters) {
    destroyed = fighters / kFightersPerShield;
    ship.SetFighters(0);
  } else {
    ship.SetFighters(fighters - shields * kFightersPerShield);
  }
  planet.SetPlanetaryShields(static_cast<uint16_t>(shields - destroyed));
  // Written before the branch, so the shields lost stay lost on a retreat too.
  siege.Write();
  if (planet.PlanetaryShields() == 0) {
    NotifyShieldsDestroyed(state.notices(), siege.owner(), siege.attacker(), planet.PlanetName(),
                           destroyed);
    return;
  }
  state.Report(AnsiLightRed() + Mark(3) +
               "Insufficient Fighters to destroy all shields; returning to home sector...");
  GoHome(state);
  NotifyRetreat(state.notices(), siege.attacker(), planet.PlanetName());
  // Set last, after the player is home and the retreat notice is sent; Invade and AttackPlanets
  // both stop on it.
  state.ended = true;
}

// A blow of the planet's fighters; the ship survives it at a strength of 0. Returns false when
// the ship was lost.
bool FighterBlow(Siege& siege, int32_t damage, std::string_view what, int32_t destroyed) {
  EncounterState& state = siege.state;
  state.Sound(kHighPitch, 4);
  state.Report(line::Receives(state, damage, siege.Source(what)));
  state.ApplyDamage(damage);
  // A Strength of exactly 0 survives here. Only below 0 does the loss path run, report the kill
  // and return false, which makes Fighters stop.
  if (state.Strength >= 0) {
    NotifyPlanetFightersDestroyed(state.notices(), siege.owner(), siege.attacker(),
                                  siege.planet.PlanetName(), destroyed);
    return true;
  }
  NotifyPlanetFighterKill(state.notices(), siege.owner(), siege.attacker(),
                          siege.planet.PlanetName(), state.player.ship.ShipClass());
  FactionShipLost(state, 1, siege.owner());
  return false;
}

// The ship's fighters strike the planet's: a share of them (a half, then a third).
void Strike(Siege& siege, int32_t share) {
  PlanetRecord& planet = siege.planet;
  // The ship's fighter count is only read, not lowered: 90 fighters with a share of 2 take 45 off
  // the planet's fighters.
  const int32_t strike = CountOf(siege.state.player.ship.Fighters()) / share;
  planet.SetFighters(CountOf(HeldSum<int32_t>(planet.Fighters(), -int64_t{strike})));
  siege.Write();
}

void Fighters(Siege& siege) {
  PlanetRecord& planet = siege.planet;
  if (!siege.state.PhotonFired && planet.CitadelLevel() >= kMilitaryLevel &&
      planet.Fighters() > 0) {
    // The reaction is MilitaryReaction times the planet's fighters, held to 32 bits, and it deals
    // twice that. A reaction of 30 deals 60 damage, and then 30 fighters are removed from the
    // planet.
    const int32_t reaction = HeldInt32(int64_t{planet.MilitaryReaction()} * planet.Fighters());
    const int32_t damage = HeldInt32(2 * int64_t{reaction});
    if (!FighterBlow(siege, damage, " Military Reaction Fighters...", reaction)) return;
    planet.SetFighters(CountOf(HeldSum<int32_t>(planet.Fighters(), -int64_t{reaction})));
    siege.Write();
  }
  // This strike runs whether or not the reaction fired; it takes half of the ship's fighter count
  // off the planet.
  Strike(siege, 2);
  // This blow does not depend on PhotonFired. It deals three damage per remaining planet fighter,
  // and afterwards the planet is left with none; the last strike then takes a third.
  if (planet.CitadelLevel() >= kMilitaryLevel && planet.Fighters() > 0) {
    const int32_t damage = HeldInt32(3 * int64_t{planet.Fighters()});
    if (!FighterBlow(siege, damage, " remaining Fighters...", planet.Fighters())) return;
    planet.SetFighters(0);
    siege.Write();
  }
  Strike(siege, 3);
}

void Fate(Siege& siege) {
  EncounterState& state = siege.state;
  const ModuleSettings& settings = state.run.settings;
  bool claim = settings.AllowClaimPlanets;
  bool destroy = settings.AllowDestroyPlanets;
  // With both settings on, a 50% draw picks one of them; with one on, that one applies; with
  // neither on, the planet is only written and left.
  if (claim && destroy) {
    destroy = state.run.random.Chance(50);
    claim = !destroy;
  }
  if (claim) {
    ClaimPlanet(state, siege.planet, siege.number);
  } else if (destroy) {
    DestroyPlanet(state, siege.planet, siege.number);
  } else {
    // In this branch the damage done to the planet is saved here; the other two branches hand the
    // record to ClaimPlanet or DestroyPlanet.
    siege.Write();
    state.Report(line::Lead(state, 1) + line::Words(" has done enough destruction for one day;") +
                 line::Words(" returning to home sector..."));
  }
  GoHome(state);
}

void Invade(Siege& siege) {
  EncounterState& state = siege.state;
  PlanetRecord& planet = siege.planet;
  state.Report(line::Lead(state) + line::Loss(" attacks ") + line::Words("planet ") +
               line::Planet(planet.PlanetName()) + line::RecordNumber(siege.number) +
               line::Words("... "));
  // The owner is told of the invasion before any stage runs, so the notice goes out even when the
  // cannon then destroys the ship.
  NotifyPlanetInvaded(state.notices(), siege.owner(), siege.attacker(), planet.PlanetName());
  // The level-5 shot needs the shields still up; a planet without shields skips straight to the
  // later level-3 shot.
  if (CannonReady(siege, kShieldedCannonLevel) && planet.PlanetaryShields() > 0) {
    AtmosphereCannon(siege);
    if (state.ended) return;
  }
  if (planet.PlanetaryShields() > 0) {
    Shields(siege);
    if (state.ended) return;
  }
  if (CannonReady(siege, kCannonLevel)) {
    AtmosphereCannon(siege);
    if (state.ended) return;
  }
  Fighters(siege);
  if (state.ended) return;
  Fate(siege);
}

}  // namespace

void AttackPlanets(EncounterState& state) {
  for (const uint16_t number : state.planets_here) {
    // Released once for every listed planet, whether it is attacked or not.
    state.ReleaseTimeSlice();
    // A fresh PlanetRecord for each number, so nothing carries over from the previous planet.
    Siege siege{state, PlanetRecord(), number};
    state.run.files.ReadPlanet(number, siege.planet);
    if (!IsAttacked(state, siege.planet)) continue;
    Invade(siege);
    // After one planet, the loop goes on to the next unless a stage set ended.
    if (state.ended) return;
  }
}

}  // namespace zorv::daily
