/*
 * Tests universe generation end to end. GenerateUniverse writes a folder of game files, and
 * ResolveCounts derives the record counts that are not given from the sector count. BuildUniverse
 * returns the records in memory for direct checks. The tests cover sameness by seed, refusal of
 * bad options before any file exists, planet placement when planets outnumber the room, a universe
 * with no players, and errors that name the path that could not be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "core/hostdata/records.h"
#include "tests/support/temp_dir.h"
#include "tools/universe/universe.h"
#include "tools/universe/universe_options.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Maps each file name in dir to its whole contents. The map is ordered by name, so two folders
// compare with one equality whatever order the directory listing gives.
std::map<std::string, std::string> FilesOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFile(entry.path().string());
  }
  return files;
}

TEST(UniverseTest, SameSeedGivesTheSameBytesAndAnotherSeedOthers) {
  TempDir temp;
  UniverseOptions options;
  options.seed = 42;
  options.sectors = 300;
  GenerateUniverse(options, temp.File("a"));
  GenerateUniverse(options, temp.File("b"));
  options.seed = 43;
  GenerateUniverse(options, temp.File("c"));
  const auto a = FilesOf(temp.File("a"));
  // Nine files are written, and the same seed must give byte-identical folders.
  EXPECT_EQ(a.size(), 9u);
  EXPECT_EQ(a, FilesOf(temp.File("b")));
  const auto c = FilesOf(temp.File("c"));
  // Only these five files must change with the seed; the rest may match.
  for (const char* name : {"TWCFIG.DAT", "TWSECT.DAT", "TWUSER.DAT", "TWSHIP.DAT", "TWPLAN.DAT"}) {
    EXPECT_NE(a.at(name), c.at(name)) << name;
  }
}

TEST(UniverseTest, OptionsOutOfRangeAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    UniverseOptions options;
  };
  // Starts from default options and lets the lambda change one or two fields, so each case differs
  // from the defaults only in what it tests.
  const auto with = [](auto set) {
    UniverseOptions options;
    set(options);
    return options;
  };
  // Sectors 16 and 5000 are accepted elsewhere, so 15 and 5001 sit just past each end. Players may
  // not exceed the users or the ships, and corporations may not exceed the players or 50.
  const Case cases[] = {
      {"sectors", with([](auto& o) { o.sectors = 15; })},
      {"sectors", with([](auto& o) { o.sectors = 5001; })},
      {"users", with([](auto& o) { o.users = 0; })},
      {"users", with([](auto& o) { o.users = 40000; })},
      {"ships", with([](auto& o) { o.ships = 0; })},
      {"planets", with([](auto& o) { o.planets = -1; })},
      {"ports", with([](auto& o) { o.ports = 2; })},
      {"ports", with([](auto& o) { o.ports = 1001; })},
      {"players", with([](auto& o) { o.users = 5, o.players = 6; })},
      {"players", with([](auto& o) { o.ships = 5, o.players = 6; })},
      {"corporations", with([](auto& o) { o.players = 3, o.corporations = 4; })},
      {"corporations", with([](auto& o) { o.corporations = 51; })},
  };
  TempDir temp;
  for (const Case& c : cases) {
    try {
      GenerateUniverse(c.options, temp.File("tw"));
      ADD_FAILURE() << c.what << " accepted";
    } catch (const UniverseOptionsError& e) {
      // rfind(what, 0) == 0 holds only when the message starts with the name of the refused
      // option.
      EXPECT_EQ(std::string(e.what()).rfind(c.what, 0), 0u) << e.what();
    }
    // Runs after either outcome, so a refusal must leave no folder behind.
    EXPECT_FALSE(std::filesystem::exists(temp.File("tw")));
  }
}

TEST(UniverseTest, CountsFollowTheSectorsUnlessGiven) {
  UniverseOptions options;
  options.sectors = 1000;
  // With only the sectors given, the other counts scale with them. For 1000 sectors that is 125
  // users, 250 ships, 200 planets, 400 ports, 31 players and 7 corporations.
  EXPECT_EQ(ResolveCounts(options), (UniverseCounts{1000, 125, 250, 200, 400, 31, 7}));
  options.sectors = 5000;
  EXPECT_EQ(ResolveCounts(options), (UniverseCounts{5000, 400, 800, 1000, 2000, 100, 20}));
  options = {};
  options.sectors = 100;
  options.users = 50;
  options.ships = 80;
  options.planets = 30;
  options.ports = 60;
  options.players = 10;
  options.corporations = 3;
  EXPECT_EQ(ResolveCounts(options), (UniverseCounts{100, 50, 80, 30, 60, 10, 3}));
  // Given counts become the files' sizes; the ports still cover 40% of the sectors.
  const Universe universe = BuildUniverse(options);
  // Each file holds one record more than its count, with record 0 left empty, so 50 users give 51
  // records.
  EXPECT_EQ(universe.users.size(), 51u);
  EXPECT_EQ(universe.ships.size(), 81u);
  EXPECT_EQ(universe.planets.size(), 31u);
  EXPECT_EQ(universe.ports.size(), 61u);
  EXPECT_EQ(std::count_if(universe.users.begin(), universe.users.end(), UserInUse), 10);
  EXPECT_EQ(std::count_if(universe.corps.begin(), universe.corps.end(), CorpInUse), 3);
  // 40 of the 61 port records are in use, which is 40% of the 100 sectors, not of the 60 ports
  // given.
  EXPECT_EQ(std::count_if(universe.ports.begin(), universe.ports.end(), PortInUse), 40);
  // Each pair is records in use over the configured count, and the corporation count is always 50.
  EXPECT_EQ(UniverseSummary(universe),
            "100 sectors, 3 nebulae, ports 40/60, users 10/50, ships 10/80, planets 15/30, "
            "corporations 3/50");
}

TEST(UniverseTest, CrowdedPlanetsFillTheOpenSectorsUpToTheLimit) {
  UniverseOptions options;
  options.sectors = 40;
  options.planets = 400;  // half of them is far more than the open sectors can hold
  const Universe u = BuildUniverse(options);
  std::map<int, int> per_sector;
  for (const PlanetRecord& planet : u.planets) {
    if (PlanetInUse(planet)) ++per_sector[planet.Sector()];
  }
  int open_sectors = 0;
  // Sectors 1 to 10 are never checked. Each of 11 to 40 holds exactly the per-sector limit when
  // open, and no planet when it is in Fed space or in the nebula kept free.
  for (int s = 11; s <= 40; ++s) {
    const bool open = !IsFedSpace(s, u.config) && !u.layout.InKeptFreeNebula(s);
    open_sectors += open ? 1 : 0;
    EXPECT_EQ(per_sector[s], open ? u.config.MaxPlanetsPerSector() : 0) << "sector " << s;
  }
  // Keeps the loop above from passing just because no sector was open.
  EXPECT_GT(open_sectors, 0);
}

TEST(UniverseTest, UniverseWithoutPlayersHasNothingOwned) {
  UniverseOptions options;
  options.sectors = 200;
  options.players = 0;
  const Universe universe = BuildUniverse(options);
  EXPECT_EQ(std::count_if(universe.users.begin(), universe.users.end(), UserInUse), 0);
  EXPECT_EQ(std::count_if(universe.ships.begin(), universe.ships.end(), ShipInUse), 0);
  EXPECT_EQ(std::count_if(universe.planets.begin(), universe.planets.end(), PlanetInUse), 0);
  EXPECT_EQ(std::count_if(universe.corps.begin(), universe.corps.end(), CorpInUse), 0);
  // No sector has fighters or mines with an owner either.
  for (const SectorRecord& sector : universe.sectors) {
    EXPECT_EQ(sector.FighterOwner(), 0);
    EXPECT_EQ(sector.MineOwner(), 0);
  }
}

TEST(UniverseTest, WriteFailureNamesThePlace) {
  TempDir temp;
  // A plain file at the target path blocks the folder, and the error must contain that path.
  testing::WriteFile(temp.File("plain"), "not a folder");
  UniverseOptions options;
  options.sectors = 16;
  try {
    GenerateUniverse(options, temp.File("plain"));
    ADD_FAILURE() << "wrote into a file";
  } catch (const UniverseWriteError& e) {
    EXPECT_NE(std::string(e.what()).find(temp.File("plain")), std::string::npos) << e.what();
  }
  // A file in the way of a game file.
  std::filesystem::create_directories(temp.File("tw/TWSHIP.DAT"));
  // A folder named TWSHIP.DAT blocks that one game file, and the error must name it.
  try {
    GenerateUniverse(options, temp.File("tw"));
    ADD_FAILURE() << "wrote over a folder";
  } catch (const UniverseWriteError& e) {
    EXPECT_NE(std::string(e.what()).find("TWSHIP.DAT"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zorv
