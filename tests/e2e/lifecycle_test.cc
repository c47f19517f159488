// The faction's whole life on a generated universe: installed, several days of turn resets and
// daily runs, removed. Afterwards nothing of the faction remains, the converted sectors carry their
// old names, and every record that the faction never touched is as it was before the installation.
// The daily run's reach grows as its phases grow, so records are compared byte for byte only where
// the faction left them alone; everywhere else the test holds to invariants.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/faction/uninstall_record.h"
#include "core/runtime/text.h"
#include "tests/install/program_folder.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::ProgramRun;
using testing::ReadFile;

// Every record of the record files, by file name and record number.
using Records = std::map<std::string, std::vector<std::string>>;

const std::pair<const char*, std::size_t> kRecordFiles[] = {
    {"TWUSER.DAT", UserRecord::kSize},   {"TWSHIP.DAT", ShipRecord::kSize},
    {"TWPLAN.DAT", PlanetRecord::kSize}, {"TWPORT.DAT", PortRecord::kSize},
    {"TWSECT.DAT", SectorRecord::kSize}, {"TWCORP.DAT", CorpRecord::kSize},
};

class LifecycleTest : public testing::ProgramFolderTest {
 public:
  Records ReadRecords() const {
    Records records;
    for (const auto& [name, size] : kRecordFiles) {
      const std::string content = ReadFile(GameFile(name));
      for (std::size_t at = 0; at + size <= content.size(); at += size) {
        records[name].push_back(content.substr(at, size));
      }
    }
    return records;
  }

  void RunOk(const std::string& program, const std::string& input = {}) {
    const ProgramRun run = Run(program, {}, input);
    ASSERT_EQ(run.exit_code, 0) << program << "\n" << run.out;
  }
};

TEST_F(LifecycleTest, AfterTheFactionLeavesOnlyItsAbsenceShows) {
  UniverseOptions options;
  options.seed = 5;
  options.sectors = 1000;
  GenerateUniverse(options, GameDir());
  WriteSettings();
  const Records before = ReadRecords();

  RunOk("zorvinst", "45\n");
  const std::string install_record = ReadFile(RunFile("ZORVASHI.DAT"));
  const int corporation = TextToNumber(install_record.substr(install_record.find('\n') + 1));
  const OwnerCode faction = CorporationOwnerCode(static_cast<uint16_t>(corporation));
  std::set<int> faction_users;
  for (int n = 1; n <= Config().MaxUsers(); ++n) {
    if (User(n).LoginName().find("ZOVIRIRADO") != std::string::npos) faction_users.insert(n);
  }
  ASSERT_EQ(faction_users.size(), 5u);

  for (int day = 1; day <= 3; ++day) {
    RunOk("zorvturn");
    RunOk("zorvashi");
  }
  std::map<int, std::string> converted;  // sector -> name recorded before its conversion
  {
    UninstallReader record;
    ASSERT_EQ(record.Open(RunFile("ZORVASHI.UI")), 0);
    UninstallEntry entry;
    while (record.Next(entry)) converted.emplace(entry.sector, entry.name);
  }
  ASSERT_FALSE(converted.empty());
  const Records lived = ReadRecords();

  RunOk("zorvunin");
  const Records after = ReadRecords();

  // Nothing of the faction remains.
  for (int n = 1; n <= Config().MaxUsers(); ++n) {
    const UserRecord user = User(n);
    EXPECT_FALSE(user.InUse() == 1 && faction_users.count(n)) << "user " << n;
    EXPECT_EQ(UpperText(user.LoginName()).find("ZOVIRIRADO"), std::string::npos) << n;
  }
  for (int n = 1; n <= Config().MaxShips(); ++n) {
    const ShipRecord ship = Ship(n);
    if (ship.InUse() != 1) continue;
    EXPECT_NE(ship.Owner(), faction) << "ship " << n;
    EXPECT_FALSE(ship.Owner() > 0 && faction_users.count(ship.Owner())) << "ship " << n;
    EXPECT_NE(ship.LimpetOwner(), faction) << "ship " << n;
  }
  for (int n = 1; n <= Config().MaxPlanets(); ++n) {
    const PlanetRecord planet = Planet(n);
    if (planet.InUse() != 1) continue;
    EXPECT_NE(planet.Owner(), faction) << "planet " << n;
    EXPECT_NE(planet.CreatorName(), "THE ZOVIRIRADO UNION") << "planet " << n;
  }
  for (int n = 1; n <= 50; ++n) {
    EXPECT_NE(Corp(n).CorpName(), "THE ZOVIRIRADO UNION") << "corporation " << n;
  }
  for (int n = 1; n <= Config().MaxSectors(); ++n) {
    const SectorRecord sector = Sector(n);
    EXPECT_NE(sector.FighterOwner(), faction) << "sector " << n;
    EXPECT_NE(sector.MineOwner(), faction) << "sector " << n;
    EXPECT_NE(sector.NebulaName(), "Vosskendar C-5 Nebulae") << "sector " << n;
  }

  // The converted sectors have their old names, exactly as before the installation.
  for (const auto& [number, old_name] : converted) {
    SCOPED_TRACE(number);
    const SectorRecord sector = Sector(number);
    EXPECT_EQ(sector.NebulaName(), NebulaNameToRestore(old_name));
    SectorRecord original;
    const std::string& bytes = before.at("TWSECT.DAT").at(number);
    std::copy(bytes.begin(), bytes.end(), original.bytes().begin());
    EXPECT_EQ(sector.NebulaName(), original.NebulaName());
  }

  // Whatever the faction never touched is byte for byte as it was.
  int compared = 0;
  for (const auto& [name, size] : kRecordFiles) {
    ASSERT_EQ(after.at(name).size(), before.at(name).size()) << name;
    for (std::size_t n = 0; n < before.at(name).size(); ++n) {
      if (lived.at(name)[n] != before.at(name)[n]) continue;
      // Record 0 of the corporations is left holding a copy of the removed corporation; it
      // holds no corporation of the game.
      if (name == std::string("TWCORP.DAT") && n == 0) continue;
      ++compared;
      EXPECT_EQ(after.at(name)[n], before.at(name)[n]) << name << " record " << n;
    }
  }
  EXPECT_GT(compared, 1000);

  for (const char* file :
       {"ZORVASHI.UI", "ZORVASHI.DAT", "FEDSPACE.DAT", "MAXHOPS.DAT", "0&9PORTS.DAT"}) {
    EXPECT_FALSE(RunFileExists(file)) << file;
  }

  // A second removal finds nothing to remove; the installer then runs again cleanly.
  const auto game = Snapshot(GameDir());
  const ProgramRun again = Run("zorvunin");
  EXPECT_EQ(again.exit_code, 1) << again.out;
  EXPECT_EQ(Snapshot(GameDir()), game);
  RunOk("zorvinst", "45\n");
  EXPECT_TRUE(RunFileExists("ZORVASHI.UI"));
  EXPECT_TRUE(RunFileExists("ZORVASHI.DAT"));
}

}  // namespace
}  // namespace zorv
