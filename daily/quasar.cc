/*
 * Fires foreign planets' sector-level Quasar Cannons at the faction ship in its sector.
 * SectorQuasarBlasts does nothing once a photon has fired; otherwise it reads each planet in
 * planets_here and lets Blast fire those that FiresOnSector accepts. The pass picks the in-use
 * test, whether the report shows the capped damage or the whole blast, and whether the fuel cost
 * is written before or after the report. Damage is the blast capped at the remaining strength. A
 * ship brought to 0 is notified as killed and counted lost to the planet's owner.
 */
#include "daily/quasar.h"

#include <algorithm>
#include <string>

#include "core/hostdata/records.h"
#include "core/messages/planet_notices.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

constexpr uint8_t kSectorCannonLevel = 4;

bool FiresOnSector(const EncounterState& state, const PlanetRecord& planet, QuasarPass pass) {
  const bool in_use = pass == QuasarPass::kFirst ? planet.InUse() == 1 : PlanetInUse(planet);
  return planet.Sector() == state.sector_number && state.IsForeign(planet.Owner()) && in_use &&
         planet.CitadelLevel() >= kSectorCannonLevel && planet.QuasarSector() > 0 &&
         planet.FuelOre() > 0;
}

std::string BlastLine(const EncounterState& state, int32_t shown, const PlanetRecord& planet,
                      uint16_t number) {
  return line::Receives(state, shown,
                        line::Planet(planet.PlanetName()) + line::Words("'s") +
                            line::RecordNumber(number) +
                            line::Words(" Sector Level Quasar Blast..."));
}

void Blast(EncounterState& state, uint16_t number, PlanetRecord& planet, QuasarPass pass) {
  // FuelOre 300 and QuasarSector 50 give a blast of 5000. Against strength 1200 the damage is
  // 1200, and the fuel cost takes 2500, which floors the ore at 0.
  const int32_t blast = SectorBlast(planet);
  const int32_t damage = std::min(blast, state.Strength);
  if (pass == QuasarPass::kFirst) QuasarFuelCost(state, number, planet, blast);
  state.Sound(kHighPitch, 4);
  state.Report(BlastLine(state, pass == QuasarPass::kFirst ? damage : blast, planet, number));
  if (pass == QuasarPass::kSecond) QuasarFuelCost(state, number, planet, blast);
  const std::string victim = state.player.user.TraderName();
  NotifyQuasarHit(state.notices(), planet.Owner(), planet.PlanetName(), victim, damage, true);
  state.ApplyDamage(damage);
  if (state.Strength > 0) return;
  NotifyQuasarKill(state.notices(), planet.Owner(), planet.PlanetName(), victim,
                   state.player.ship.ShipClass());
  FactionShipLost(state, 1, planet.Owner());
}

}  // namespace

void SectorQuasarBlasts(EncounterState& state, QuasarPass pass) {
  if (state.PhotonFired) return;
  PlanetRecord planet;
  for (const uint16_t number : state.planets_here) {
    state.ReleaseTimeSlice();
    state.run.files.ReadPlanet(number, planet);
    if (!FiresOnSector(state, planet, pass)) continue;
    Blast(state, number, planet, pass);
    // An ended encounter stops the scan, so no later planet fires at a lost ship.
    if (state.ended) return;
  }
}

void QuasarFuelCost(EncounterState& state, uint16_t number, PlanetRecord& planet, int32_t blast) {
  const int32_t left = planet.FuelOre() - blast / 2;
  planet.SetFuelOre(left > 0 ? left : 0);
  state.run.files.WritePlanet(number, planet);
}

}  // namespace zorv::daily
