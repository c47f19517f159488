/*
 * Checks the rules every generated universe keeps, across five seed and size samples from 16 to
 * 5000 sectors. Generated builds and loads each sample once and caches the Loaded result for every
 * test of the suite. Reached and NebulaSectors turn the sector records into warp reachability and
 * named regions. The tests check record counts and the empty record 0, the message and
 * configuration files, warps, nebulae, ports, players and their ships, corporations, planets, and
 * deployed fighters and mines.
 */
#include "tools/universe/universe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/faction/nebula_names.h"
#include "core/hostdata/records.h"
#include "core/hostdata/ship_types.h"
#include "core/runtime/dates.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/loaded_universe.h"

namespace zorv {
namespace {

using testing::Loaded;
using testing::TempDir;

// The seed and sector count form both the cache key and the suffix of the test name.
struct Sample {
  uint64_t seed;
  int sectors;
};

// Each sample is generated and read once for all the tests that look at it.
const Loaded& Generated(const Sample& sample) {
  // The cache is static, so a sample outlives each test. A null slot, as operator[] creates it,
  // marks a sample not yet generated.
  static std::map<std::pair<uint64_t, int>, std::unique_ptr<Loaded>> cache;
  auto& slot = cache[{sample.seed, sample.sectors}];
  if (!slot) {
    TempDir temp;
    UniverseOptions options;
    options.seed = sample.seed;
    options.sectors = sample.sectors;
    GenerateUniverse(options, temp.File("tw"));
    slot = std::make_unique<Loaded>(testing::Load(temp.File("tw")));
  }
  return *slot;
}

// Sectors reached from sector 1 along the warps, or against them.
std::vector<bool> Reached(const Loaded& u, bool backwards) {
  // Builds the neighbor lists of sectors 1 to n from the six warp slots, skipping 0 and targets
  // past n. With backwards true, each edge is stored reversed, so the search finds the sectors
  // that can reach sector 1.
  const int n = u.MaxSectors();
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n) + 1);
  for (int s = 1; s <= n; ++s) {
    for (int slot = 1; slot <= 6; ++slot) {
      const int to = u.sectors[s].Warp(slot);
      if (to >= 1 && to <= n) next[backwards ? to : s].push_back(backwards ? s : to);
    }
  }
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  std::vector<int> stack = {1};
  seen[1] = true;
  // Depth-first search with an explicit stack. Marking a sector as seen when it is pushed puts it
  // on the stack at most once.
  while (!stack.empty()) {
    const int s = stack.back();
    stack.pop_back();
    for (int to : next[s]) {
      if (!seen[to]) stack.push_back(to), seen[to] = true;
    }
  }
  return seen;
}

// Groups sector numbers by nebula name, each list in ascending order. Sectors with an empty name
// belong to no nebula.
std::map<std::string, std::vector<int>> NebulaSectors(const Loaded& u) {
  std::map<std::string, std::vector<int>> nebulae;
  for (int s = 1; s <= u.MaxSectors(); ++s) {
    const std::string name = u.sectors[s].NebulaName();
    if (!name.empty()) nebulae[name].push_back(s);
  }
  return nebulae;
}

// True when every byte of the record is zero; it works for any record type that has bytes().
bool IsRecordZero(const auto& record) {
  return std::all_of(record.bytes().begin(), record.bytes().end(),
                     [](uint8_t b) { return b == 0; });
}

class GeneratedUniverseTest : public ::testing::TestWithParam<Sample> {
 protected:
  // Returns the universe of the current sample, generating it on first use.
  const Loaded& u() { return Generated(GetParam()); }
};

// Two 16-sector samples with different seeds cover the smallest size. The test names read like
// Seed7Sectors100.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedUniverseTest,
                         ::testing::Values(Sample{1, 16}, Sample{9, 16}, Sample{7, 100},
                                           Sample{3, 1000}, Sample{11, 5000}),
                         [](const auto& info) {
                           return "Seed" + std::to_string(info.param.seed) + "Sectors" +
                                  std::to_string(info.param.sectors);
                         });

TEST_P(GeneratedUniverseTest, FilesHoldRecordZeroAndTheConfiguredCounts) {
  UniverseOptions options;
  options.sectors = GetParam().sectors;
  // The generator ran with default options apart from the seed and sectors, so resolving the
  // counts from the sectors alone gives the expected sizes.
  const UniverseCounts counts = ResolveCounts(options);
  EXPECT_EQ(u().config_bytes.size(), GameConfigRecord::kSize);
  EXPECT_EQ(u().config.MaxSectors(), counts.sectors);
  EXPECT_EQ(u().config.MaxUsers(), counts.users);
  EXPECT_EQ(u().config.MaxShips(), counts.ships);
  EXPECT_EQ(u().config.MaxPorts(), counts.ports);
  EXPECT_EQ(u().config.MaxPlanets(), counts.planets);
  // Each file holds count + 1 records because record 0 stays empty. The corporation file always
  // holds 51 records, and the journal is empty.
  EXPECT_EQ(u().sectors.size(), counts.sectors + 1u);
  EXPECT_EQ(u().users.size(), counts.users + 1u);
  EXPECT_EQ(u().ships.size(), counts.ships + 1u);
  EXPECT_EQ(u().ports.size(), counts.ports + 1u);
  EXPECT_EQ(u().planets.size(), counts.planets + 1u);
  EXPECT_EQ(u().corps.size(), 51u);
  EXPECT_TRUE(u().journal_bytes.empty());
  // Record 0 holds no game object.
  EXPECT_TRUE(IsRecordZero(u().sectors[0]));
  EXPECT_TRUE(IsRecordZero(u().users[0]));
  EXPECT_TRUE(IsRecordZero(u().ships[0]));
  EXPECT_TRUE(IsRecordZero(u().planets[0]));
  EXPECT_TRUE(IsRecordZero(u().ports[0]));
  EXPECT_TRUE(IsRecordZero(u().corps[0]));
}

TEST_P(GeneratedUniverseTest, MessageFileHoldsOnlyThePlaceholder) {
  ASSERT_EQ(u().messages.size(), 1u);
  const MessageRecord& m = u().messages[0];
  EXPECT_EQ(m.Text(), "");
  EXPECT_EQ(m.Recipient(), 1);
  EXPECT_EQ(m.Sender(), 0);
  // The time text has 11 characters, and the date matches today's game day.
  EXPECT_EQ(m.Time().size(), 11u) << m.Time();
  EXPECT_EQ(m.Date(), GameDateText(static_cast<uint16_t>(u().config.CurrentDay())));
}

TEST_P(GeneratedUniverseTest, ConfigurationHasDaysLimitsAndSpecialPorts) {
  const GameConfigRecord& c = u().config;
  const auto start = static_cast<uint16_t>(c.StartDay());
  const auto current = static_cast<uint16_t>(c.CurrentDay());
  // Today is 2 to 7 days after the start day.
  EXPECT_GE(current - start, 2);
  EXPECT_LE(current - start, 7);
  // Counters as games hold them, below the signed 16-bit limit the players' days are compared in.
  EXPECT_GT(c.StartDay(), 12000);
  EXPECT_LT(c.CurrentDay(), 15000);
  // The characters from position 6 on are the year. Two-digit strings compare like numbers, so
  // this checks 35 to 39.
  const std::string year = GameDateText(start).substr(6);
  EXPECT_TRUE(year >= "35" && year <= "39") << GameDateText(start);
  EXPECT_GT(c.GameTurnsPerDay(), 0);
  EXPECT_GE(c.MaxPlanetsPerSector(), 1);
  EXPECT_GE(c.MaxCorpMembers(), 1);
  EXPECT_GE(c.DeathDelay(), 1);
  std::set<int> ports;
  // Three special ports must lie past sector 10, in distinct sectors, each pointing at a port
  // record in use.
  for (int i = 1; i <= 3; ++i) {
    const int sector = c.SpecialPort(i);
    ports.insert(sector);
    EXPECT_GT(sector, 10);
    ASSERT_LE(sector, u().MaxSectors());
    const int port = u().sectors[sector].PortNumber();
    ASSERT_GT(port, 0) << "special port sector " << sector;
    EXPECT_TRUE(PortInUse(u().ports[port]));
  }
  EXPECT_EQ(ports.size(), 3u);
}

TEST_P(GeneratedUniverseTest, WarpsArePackedInRangeWithoutSelfOrDuplicateWarps) {
  int warps = 0;
  int one_way = 0;
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    const SectorRecord& sector = u().sectors[s];
    std::set<int> seen;
    bool gap = false;
    // An empty slot sets gap, so any later nonzero slot means the warps are not packed to the
    // front.
    for (int slot = 1; slot <= 6; ++slot) {
      const int to = sector.Warp(slot);
      if (to == 0) {
        gap = true;
        continue;
      }
      EXPECT_FALSE(gap) << "sector " << s << " has a warp after an empty slot";
      EXPECT_NE(to, s);
      EXPECT_LE(to, u().MaxSectors());
      EXPECT_TRUE(seen.insert(to).second) << "sector " << s << " warps twice to " << to;
      ++warps;
      const SectorRecord& back = u().sectors[to];
      bool returns = false;
      // A warp counts as one-way when no slot of its target leads back.
      for (int b = 1; b <= 6; ++b) returns = returns || back.Warp(b) == s;
      one_way += returns ? 0 : 1;
    }
    EXPECT_FALSE(seen.empty()) << "sector " << s << " has no warp";
  }
  // Mostly two-way, with a few one-way warps once there is room for them.
  EXPECT_LE(one_way * 100, warps * 8);
  if (u().MaxSectors() >= 100) {
    EXPECT_GE(one_way * 100, warps * 2);
  }
}

TEST_P(GeneratedUniverseTest, EverySectorReachesSectorOneAndBack) {
  // Reaching every sector from sector 1, and sector 1 from every sector, means any sector can
  // reach any other.
  const std::vector<bool> forward = Reached(u(), false);
  const std::vector<bool> backward = Reached(u(), true);
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    EXPECT_TRUE(forward[s]) << "sector " << s << " cannot be reached from sector 1";
    EXPECT_TRUE(backward[s]) << "sector 1 cannot be reached from sector " << s;
  }
}

TEST_P(GeneratedUniverseTest, NebulaeAreConnectedNamedRegionsOutsideFedSpace) {
  const GameConfigRecord& c = u().config;
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    // Fed space sectors carry no nebula name.
    if (IsFedSpace(s, c)) {
      EXPECT_EQ(u().sectors[s].NebulaName(), "") << "sector " << s;
    }
  }
  const auto nebulae = NebulaSectors(u());
  ASSERT_FALSE(nebulae.empty());
  if (u().MaxSectors() >= 100) {
    EXPECT_GE(nebulae.size(), 3u);
  }
  if (u().MaxSectors() >= 5000) {
    EXPECT_GE(nebulae.size(), 40u);
  }
  for (const auto& [name, sectors] : nebulae) {
    EXPECT_NE(std::find(kNebulaNames.begin(), kNebulaNames.end(), name), kNebulaNames.end())
        << name;
    // Each nebula has a name from kNebulaNames and holds 3 to 40 sectors.
    EXPECT_GE(sectors.size(), 3u) << name;
    EXPECT_LE(sectors.size(), 40u) << name;
    // Connected through warps between its own sectors.
    std::set<int> members(sectors.begin(), sectors.end()), seen = {sectors[0]};
    std::vector<int> stack = {sectors[0]};
    while (!stack.empty()) {
      const int s = stack.back();
      stack.pop_back();
      for (int slot = 1; slot <= 6; ++slot) {
        const int to = u().sectors[s].Warp(slot);
        if (members.count(to) && seen.insert(to).second) stack.push_back(to);
      }
    }
    EXPECT_EQ(seen.size(), members.size()) << name << " is not connected";
  }
}

TEST_P(GeneratedUniverseTest, LargestNebulaIsFreeForAnInstallation) {
  const auto nebulae = NebulaSectors(u());
  std::vector<std::size_t> sizes;
  for (const auto& entry : nebulae) sizes.push_back(entry.second.size());
  // Sorts the sizes in descending order. The largest must beat the second strictly, so that it is
  // a single nebula.
  std::sort(sizes.rbegin(), sizes.rend());
  ASSERT_FALSE(sizes.empty());
  if (sizes.size() > 1) {
    EXPECT_GT(sizes[0], sizes[1]) << "the largest nebula is not unique";
  }
  std::set<int> largest;
  for (const auto& entry : nebulae) {
    if (entry.second.size() == sizes[0]) largest.insert(entry.second.begin(), entry.second.end());
  }
  // No planet in use lies in the largest nebula.
  for (std::size_t p = 1; p < u().planets.size(); ++p) {
    if (PlanetInUse(u().planets[p])) {
      EXPECT_EQ(largest.count(u().planets[p].Sector()), 0u);
    }
  }
  // One warp pair joins it to the rest, so no course between other sectors runs through it.
  int out = 0;
  int in = 0;
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    for (int slot = 1; slot <= 6; ++slot) {
      const int to = u().sectors[s].Warp(slot);
      if (to == 0) continue;
      // A warp counts as out when it starts inside the largest nebula and ends outside, and as in
      // when it does the reverse. Empty slots are skipped above.
      out += largest.count(s) && !largest.count(to) ? 1 : 0;
      in += !largest.count(s) && largest.count(to) ? 1 : 0;
    }
  }
  EXPECT_EQ(out, 1);
  EXPECT_EQ(in, 1);
}

TEST_P(GeneratedUniverseTest, PortsLieOnAboutFortyPercentOfTheSectors) {
  std::set<int> referenced;
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    const int port = u().sectors[s].PortNumber();
    if (port == 0) continue;
    // A nonzero port number must index a port record in use with a name, and no two sectors may
    // share one.
    ASSERT_GT(port, 0);
    ASSERT_LT(port, static_cast<int>(u().ports.size()));
    EXPECT_TRUE(PortInUse(u().ports[port]));
    EXPECT_FALSE(u().ports[port].PortName().empty());
    EXPECT_TRUE(referenced.insert(port).second) << "port " << port << " lies in two sectors";
  }
  int in_use = 0;
  for (std::size_t p = 1; p < u().ports.size(); ++p) in_use += PortInUse(u().ports[p]) ? 1 : 0;
  // Every port in use lies in some sector. The ports cover 35% to 45% of the sectors, for example
  // 350 to 450 of 1000.
  EXPECT_EQ(in_use, static_cast<int>(referenced.size()));
  EXPECT_GE(in_use * 100, u().MaxSectors() * 35);
  EXPECT_LE(in_use * 100, u().MaxSectors() * 45);
}

TEST_P(GeneratedUniverseTest, PlayersHaveShipsWithinTheirClassLimits) {
  int players = 0, ships = 0, cloaked = 0, limpets = 0;
  for (std::size_t n = 1; n < u().users.size(); ++n) {
    const UserRecord& user = u().users[n];
    if (!UserInUse(user)) continue;
    ++players;
    SCOPED_TRACE("user " + std::to_string(n));
    EXPECT_EQ(user.LoginName().find("ZOVIRIRADO"), std::string::npos);
    EXPECT_GE(user.Sector(), 1);
    EXPECT_LE(user.Sector(), u().MaxSectors());
    EXPECT_GT(user.Credits(), 0.0);
    // Days are compared as unsigned 16-bit values: the last day lies between the start day and
    // today.
    EXPECT_GE(static_cast<uint16_t>(user.LastDay()), static_cast<uint16_t>(u().config.StartDay()));
    EXPECT_LE(static_cast<uint16_t>(user.LastDay()),
              static_cast<uint16_t>(u().config.CurrentDay()));
    if (user.Corporation() != 0) {
      EXPECT_TRUE(CorpInUse(u().corps[user.Corporation()]));
    }
    ASSERT_LT(user.ShipNumber(), u().ships.size());
    const ShipRecord& ship = u().ships[user.ShipNumber()];
    ASSERT_TRUE(ShipInUse(ship));
    // The ship's owner code is the user's number, and the ship sits in the user's sector.
    EXPECT_EQ(ship.Owner(), static_cast<OwnerCode>(n));
    EXPECT_EQ(ship.Sector(), user.Sector());
    const ShipType* type = FindShipType(ship.ShipClass());
    // The class is 1 or more and known. Fighters and shields stay within the type's limits, and
    // the holds equal the type's, split among free, fuel ore, organics and equipment.
    ASSERT_TRUE(type != nullptr && ship.ShipClass() >= 1);
    EXPECT_LE(ship.Fighters(), type->fighters);
    EXPECT_LE(ship.Shields(), type->shields);
    EXPECT_EQ(ship.Holds(), type->holds);
    EXPECT_EQ(ship.FreeHolds() + ship.FuelOreHolds() + ship.OrganicsHolds() + ship.EquipmentHolds(),
              ship.Holds());
    if (ship.LimpetOwner() != 0) {
      EXPECT_TRUE(u().OwnerValid(ship.LimpetOwner()));
      // A limpet belongs to a valid owner other than the ship's own user.
      EXPECT_NE(ship.LimpetOwner(), static_cast<OwnerCode>(n));
      ++limpets;
    }
    cloaked += ship.Cloaked();
  }
  for (std::size_t s = 1; s < u().ships.size(); ++s) ships += ShipInUse(u().ships[s]) ? 1 : 0;
  EXPECT_GE(players, 2);
  // One ship per player, and none in use beyond that, with room left below MaxShips.
  EXPECT_EQ(ships, players);
  EXPECT_LT(ships, u().config.MaxShips());  // room for new ships
  // Cloaked ships and limpets are required only from 30 players up.
  if (players >= 30) {
    EXPECT_GT(cloaked, 0);
    EXPECT_GT(limpets, 0);
  }
}

TEST_P(GeneratedUniverseTest, CorporationsAreLedByTheirMembers) {
  // Groups the trader names of users in use by their corporation number.
  std::map<int, std::set<std::string>> members;
  for (const UserRecord& user : u().users) {
    if (UserInUse(user) && user.Corporation() != 0) {
      members[user.Corporation()].insert(user.TraderName());
    }
  }
  int corps = 0;
  for (int c = 1; c <= 50; ++c) {
    const CorpRecord& corp = u().corps[c];
    // A corporation not in use has no members. One in use counts its CEO among its members, has at
    // most MaxCorpMembers, and has an 8-character founding date.
    if (!CorpInUse(corp)) {
      EXPECT_EQ(members.count(c), 0u) << "members of the free corporation " << c;
      continue;
    }
    ++corps;
    EXPECT_EQ(members[c].count(corp.CeoName()), 1u) << corp.CeoName() << " does not lead " << c;
    EXPECT_LE(members[c].size(), u().config.MaxCorpMembers());
    EXPECT_EQ(corp.DateFounded().size(), 8u);
  }
  EXPECT_GE(corps, 1);
}

TEST_P(GeneratedUniverseTest, PlanetsAreOwnedAndWithinTheSectorLimit) {
  const GameConfigRecord& c = u().config;
  std::map<int, int> per_sector;
  int in_use = 0;
  for (std::size_t p = 1; p < u().planets.size(); ++p) {
    const PlanetRecord& planet = u().planets[p];
    if (!PlanetInUse(planet)) continue;
    ++in_use;
    SCOPED_TRACE("planet " + std::to_string(p));
    EXPECT_LE(planet.Sector(), u().MaxSectors());
    EXPECT_FALSE(IsFedSpace(planet.Sector(), c));
    EXPECT_TRUE(u().OwnerValid(planet.Owner())) << planet.Owner();
    EXPECT_FALSE(planet.PlanetName().empty());
    EXPECT_FALSE(planet.CreatorName().empty());
    EXPECT_LE(planet.CitadelLevel(), 6);
    EXPECT_LE(planet.PlanetType(), 6);
    // Tallies planets per sector so the loop below can check the per-sector limit.
    ++per_sector[planet.Sector()];
  }
  for (const auto& [sector, count] : per_sector) {
    EXPECT_LE(count, c.MaxPlanetsPerSector()) << "sector " << sector;
  }
  // From 100 sectors up, at least one planet must be in use.
  EXPECT_LT(in_use, c.MaxPlanets());  // room for new planets
  if (u().MaxSectors() >= 100) {
    EXPECT_GT(in_use, 0);
  }
}

TEST_P(GeneratedUniverseTest, DeployedFightersAndMinesHaveValidOwners) {
  int fighters = 0;
  for (int s = 1; s <= u().MaxSectors(); ++s) {
    const SectorRecord& sector = u().sectors[s];
    SCOPED_TRACE("sector " + std::to_string(s));
    // A sector with fighters lies outside Fed space, has a valid owner and a mode from 0 to 2. A
    // sector without fighters has owner 0. Mines follow the same owner rule.
    if (sector.Fighters() > 0) {
      ++fighters;
      EXPECT_FALSE(IsFedSpace(s, u().config));
      EXPECT_TRUE(u().OwnerValid(sector.FighterOwner()));
      EXPECT_LE(sector.FighterMode(), 2);
    } else {
      EXPECT_EQ(sector.FighterOwner(), 0);
    }
    if (sector.ArmidMines() > 0 || sector.LimpetMines() > 0) {
      EXPECT_TRUE(u().OwnerValid(sector.MineOwner()));
    } else {
      EXPECT_EQ(sector.MineOwner(), 0);
    }
  }
  // Fighters are required only from 1000 sectors up.
  if (u().MaxSectors() >= 1000) {
    EXPECT_GT(fighters, 0);
  }
}

}  // namespace
}  // namespace zorv
