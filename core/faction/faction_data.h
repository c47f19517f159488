#ifndef ZORV_CORE_FACTION_FACTION_DATA_H_
#define ZORV_CORE_FACTION_FACTION_DATA_H_

// The faction's constant data. The names are what the game's players see and what the
// uninstaller looks for, so they never change.

#include <array>
#include <cstdint>
#include <string_view>

namespace zorv {

inline constexpr std::string_view kFactionName = "ZOV ARUVUZADAZO";
inline constexpr std::string_view kFactionCorpName = "THE ZOVIRIRADO UNION";
inline constexpr std::string_view kHomeNebulaName = "Vosskendar C-5 Nebulae";
// What the beacons of the faction's sectors say to every trader who enters them.
inline constexpr std::string_view kHomeSectorBeacon = "<< WARNING - ZOVIRIRADO HOME SECTOR >>";
inline constexpr std::string_view kTerritoryBeacon = "< WARNING - ZOVIRIRADO SPACE >";
// Faction players are found by this text in their login names.
inline constexpr std::string_view kFactionLoginName = "ZOVIRIRADO";

inline constexpr int kFactionLeaderCount = 5;

// Leader 1 is the corporation's chief executive; player p is leader p.
inline constexpr std::array<std::string_view, kFactionLeaderCount> kFactionLeaders = {
    "Vek Halkor", "Vek Ostra'an", "Vek Tarsik", "Vek Brennic", "Sorel Vantharo"};

// Each leader's ships are named with his prefix and the ship's record number: Kesta-12.
inline constexpr std::array<std::string_view, kFactionLeaderCount> kShipNamePrefixes = {
    "Kesta-", "Kesta-", "Kesta-", "Kesta-", "Kesta-"};

inline constexpr int kHomePlanetCount = 3;
inline constexpr std::array<std::string_view, kHomePlanetCount> kHomePlanetNames = {
    "ZORVASHIA", "VORREN III", "TASKA II"};

inline constexpr int kPlanetTypes = 7;  // planet types 0 to 6

// The most a faction planet of each type holds, in its three groups: fuel ore, organics and
// equipment (colonists working on each, then the stocks).
using PlanetGroupLimits = std::array<int32_t, 3>;

inline constexpr std::array<PlanetGroupLimits, kPlanetTypes> kPlanetColonistLimits = {{
    {30000, 30000, 30000},
    {40000, 40000, 40000},
    {200000, 200000, 200000},
    {40000, 40000, 40000},
    {100000, 100000, 100000},
    {100000, 0, 100000},
    {3000, 3000, 3000},
}};

inline constexpr std::array<PlanetGroupLimits, kPlanetTypes> kPlanetStockLimits = {{
    {100000, 100000, 100000},
    {200000, 50000, 10000},
    {100000, 1000000, 100000},
    {200000, 200000, 100000},
    {20000, 50000, 10000},
    {1000000, 10000, 100000},
    {10000, 10000, 10000},
}};

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_FACTION_DATA_H_
