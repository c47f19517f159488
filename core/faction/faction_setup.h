#ifndef ZORV_CORE_FACTION_FACTION_SETUP_H_
#define ZORV_CORE_FACTION_FACTION_SETUP_H_

// The installer's steps that create the faction's records: its corporation, its players with
// their ships, and its home planets. The installer has checked that the free records exist; a
// step that finds none all the same reports it and stops with exit code 99 rather than write over
// record 0.

#include <cstdint>
#include <string_view>

#include "core/faction/faction_context.h"
#include "core/hostdata/planet_record.h"

namespace zorv {

// How many faction players there are: AllowAllToPlay, but never more than there are leaders.
int FactionPlayerCount(const ModuleSettings& settings);

// Creates the corporation in the first free corporation record and returns its number. The game
// configuration is raised to allow every faction player (FactionPlayerCount) when it allows fewer.
uint16_t CreateFactionCorporation(const FactionContext& context);

// One user record and one ship for each faction player, in the order of the leaders, all in the
// home sector. Installer ships start visible, with 10 limpet mines and without the interdictor
// mark, whatever the class. An InitialShipClass that is no ship class is refused before anything
// is written: reported, exit code 1.
void CreateFactionPlayers(const FactionContext& context, uint16_t corporation,
                          uint16_t home_sector);

// Fills `planet` as a home planet in the home sector and returns the first free planet record's
// number, under which the caller writes it.
uint16_t CreateHomePlanet(const FactionContext& context, std::string_view name,
                          uint16_t corporation, uint16_t home_sector, PlanetRecord& planet);

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_SETUP_H_
