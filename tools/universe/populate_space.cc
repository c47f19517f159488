/*
 * Fills an already sized and laid-out universe with ports, planets and sector contents. PlacePorts
 * picks the port sectors with PortSectors, numbers the ports from 1 in ascending sector order and
 * records each number in its sector. PlacePlanets spreads planets over open sectors through
 * PlanetRoom, which caps the planets per sector, and gives each an owner drawn from the players.
 * DeploySectorContents walks the open sectors, adding hazards and, when there are players,
 * fighters, mines and beacons. Every draw comes from the shared rng in a fixed order, so changing
 * the order of calls or draws changes every later result.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/dates.h"
#include "tools/universe/draws.h"
#include "tools/universe/game_days.h"
#include "tools/universe/populate.h"

namespace zorv {
namespace {

constexpr std::array<std::string_view, 3> kSpecialPortNames = {"Alpha Centauri", "Rylos",
                                                               "Stargate Alpha I"};
// Share of planets left at citadel level 0. The percentages below are per-sector chances passed to
// rng.Chance.
constexpr int kUnbuiltCitadelPercent = 35;
constexpr int kFighterPercent = 6;
constexpr int kMinePercent = 3;
constexpr int kHazardPercent = 2;
constexpr int kBeaconPercent = 1;

// Open space is past FedSpace (sectors 1 to kFedSpaceSectors) and not a special port.
bool IsOpenSpace(const Universe& u, int sector) {
  return sector > kFedSpaceSectors && !u.layout.IsSpecialPort(sector);
}

// The port sectors: the three special ones and random others, in ascending order.
std::vector<int> PortSectors(const Universe& u, int count, Random& rng) {
  // FedSpace sectors are candidates here. Special ports are left out because they are added back
  // below.
  std::vector<int> others;
  for (int s = 1; s <= u.counts.sectors; ++s) {
    if (!u.layout.IsSpecialPort(s)) others.push_back(s);
  }
  Shuffle(others, rng);
  // count is at least 3 (PortsToPlace clamps it) and at most counts.ports, which is at most the
  // sector count, so the new size fits. For example, count 400 keeps 397 random sectors, and the 3
  // special ports bring it to 400.
  others.resize(static_cast<std::size_t>(count) - kSpecialPortNames.size());
  for (uint16_t s : u.layout.special_ports) others.push_back(s);
  // Sorting makes port numbers follow sector order.
  std::sort(others.begin(), others.end());
  return others;
}

// Sectors that may take another planet, with the planets each holds already.
class PlanetRoom {
 public:
  // Only open sectors outside the kept-free nebula are listed, each with 0 planets.
  PlanetRoom(const Universe& u, int per_sector) : per_sector_(per_sector) {
    for (int s = kFedSpaceSectors + 1; s <= u.counts.sectors; ++s) {
      if (IsOpenSpace(u, s) && !u.layout.InKeptFreeNebula(s)) open_.push_back({s, 0});
    }
  }
  bool empty() const { return open_.empty(); }
  // A random sector with room, counted as taken.
  uint16_t Take(Random& rng) {
    // Precondition: open_ is not empty. The caller checks empty() first.
    const std::size_t i = rng.Next(static_cast<uint32_t>(open_.size()));
    const int sector = open_[i].first;
    // A sector that reaches per_sector_ planets is swapped with the last entry and dropped. With a
    // cap of 3, the third Take of a sector removes it.
    if (++open_[i].second >= per_sector_) {
      open_[i] = open_.back();
      open_.pop_back();
    }
    return static_cast<uint16_t>(sector);
  }

 private:
  int per_sector_;
  std::vector<std::pair<int, int>> open_;
};

// Each level adds fields: 1 adds credits, 2 adds military reaction, 3 adds the quasar values and 5
// adds shields.
void StockCitadel(PlanetRecord& planet, int level, Random& rng) {
  planet.SetCitadelLevel(static_cast<uint8_t>(level));
  if (level >= 2) planet.SetMilitaryReaction(static_cast<uint8_t>(Between(rng, 0, 100)));
  if (level >= 3) {
    planet.SetQuasarAtmosphere(static_cast<uint8_t>(Between(rng, 0, 100)));
    planet.SetQuasarSector(static_cast<uint8_t>(Between(rng, 0, 100)));
  }
  if (level >= 5) planet.SetPlanetaryShields(static_cast<uint16_t>(Between(rng, 0, 20000)));
  if (level >= 1) planet.SetCitadelCredits(Between(rng, 0, 5000000));
  // Any level below 6, level 0 included, may be left mid-build with a 20% chance.
  if (level < 6 && rng.Chance(20)) {
    planet.SetCitadelBuildDays(static_cast<int16_t>(Between(rng, 1, 10)));
  }
}

void MakePlanet(Universe& u, PlanetRecord& planet, uint16_t sector, const DrawnOwner& owner,
                NameMaker& names, Random& rng) {
  // scale grows with the citadel level, so stocks grow with it. Level 0 caps each colonist count
  // at 1500, and level 6 caps it at 10500.
  const int level = rng.Chance(kUnbuiltCitadelPercent) ? 0 : Between(rng, 1, 6);
  const int scale = level + 1;
  // The two words behind the names hold the day the planet was made, as the game writes them.
  const auto made = static_cast<int16_t>(DrawGameDay(DaysOf(u.config), rng));
  planet.SetPlanetName(names.PlanetName());
  planet.SetCreatorName(owner.name);
  // Both words get the same drawn day.
  planet.SetS16(84, made);
  planet.SetS16(86, made);
  planet.SetColonistsFuelOre(Between(rng, 0, 1500 * scale));
  planet.SetColonistsOrganics(Between(rng, 0, 1500 * scale));
  planet.SetColonistsEquipment(Between(rng, 0, 1500 * scale));
  planet.SetFuelOre(Between(rng, 0, 3000 * scale));
  planet.SetOrganics(Between(rng, 0, 3000 * scale));
  planet.SetEquipment(Between(rng, 0, 3000 * scale));
  planet.SetPlanetType(static_cast<uint8_t>(Between(rng, 0, 6)));
  planet.SetFighters(Between(rng, 0, 2000 * scale));
  // Citadel draws follow the stock draws, so their order fixes the rng sequence.
  StockCitadel(planet, level, rng);
  planet.SetSector(sector);
  planet.SetInUse(1);
  planet.SetOwner(owner.code);
}

// The special ports carry the game's names for them; the others get names of their own.
std::string PortNameFor(const Universe& u, int sector, NameMaker& names) {
  // special_ports[i] takes kSpecialPortNames[i]. Only other sectors draw from names.PortName.
  for (std::size_t i = 0; i < u.layout.special_ports.size(); ++i) {
    if (u.layout.special_ports[i] == sector) return std::string(kSpecialPortNames[i]);
  }
  return names.PortName();
}

}  // namespace

void PlacePorts(Universe& u, NameMaker& names, Random& rng) {
  const std::vector<int> sectors = PortSectors(u, PortsToPlace(u.counts), rng);
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    // Port records start at 1 because record 0 is kept. sectors has PortsToPlace entries, at most
    // counts.ports, so the index stays within u.ports.
    const auto number = static_cast<int16_t>(i + 1);
    PortRecord& port = u.ports[static_cast<std::size_t>(number)];
    port.SetPortName(PortNameFor(u, sectors[i], names));
    port.SetInUse(1);
    u.sectors[static_cast<std::size_t>(sectors[i])].SetPortNumber(number);
  }
}

void PlacePlanets(Universe& u, const std::vector<uint16_t>& players, NameMaker& names,
                  Random& rng) {
  // With no players no owner can be drawn, so no planets are made.
  if (players.empty()) return;
  PlanetRoom room(u, u.config.MaxPlanetsPerSector());
  // Half the planet records, rounded up, as distinct numbers from 1 to planets. For example, 200
  // records give 100 planets, and 0 records give none.
  for (int number : PickDistinctSorted((u.counts.planets + 1) / 2, 1, u.counts.planets, rng)) {
    // Stops once every open sector is full. Records not reached stay zero.
    if (room.empty()) break;
    const uint16_t sector = room.Take(rng);
    MakePlanet(u, u.planets[static_cast<std::size_t>(number)], sector, DrawOwner(u, players, rng),
               names, rng);
  }
}

void DeploySectorContents(Universe& u, const std::vector<uint16_t>& players, NameMaker& names,
                          Random& rng) {
  for (int s = kFedSpaceSectors + 1; s <= u.counts.sectors; ++s) {
    if (!IsOpenSpace(u, s)) continue;
    SectorRecord& sector = u.sectors[static_cast<std::size_t>(s)];
    // Hazards come before the players check, so they appear even in a game without players.
    if (rng.Chance(kHazardPercent)) sector.SetNavHazard(static_cast<uint8_t>(Between(rng, 1, 50)));
    if (players.empty()) continue;
    if (rng.Chance(kFighterPercent)) {
      sector.SetFighters(Between(rng, 1, 5000));
      sector.SetFighterOwner(DrawOwner(u, players, rng).code);
      sector.SetFighterMode(static_cast<uint8_t>(Between(rng, 0, 2)));
    }
    if (rng.Chance(kMinePercent)) {
      sector.SetArmidMines(static_cast<uint8_t>(Between(rng, 1, 250)));
      sector.SetLimpetMines(static_cast<uint8_t>(Between(rng, 0, 50)));
      sector.SetMineOwner(DrawOwner(u, players, rng).code);
    }
    // The beacon text is built from a drawn owner's name.
    if (rng.Chance(kBeaconPercent)) sector.SetBeacon(names.Beacon(DrawOwner(u, players, rng).name));
  }
}

}  // namespace zorv
