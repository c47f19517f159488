// The installer's faction steps in their order on a generated universe: they fill free records
// only, and leave every record of the game's players as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/faction/default_defences.h"
#include "core/faction/faction_data.h"
#include "core/faction/faction_setup.h"
#include "core/hostdata/records.h"
#include "tests/core/messages/game_files_fixture.h"
#include "tools/universe/universe.h"

namespace zorv::testing {
namespace {

// Lists, from record 1 upward, the first `count` record numbers the predicate calls not in use,
// skipping record 0 and returning fewer when the file runs out; the test uses it to predict which
// records each step takes.
template <typename Record, typename InUse>
std::vector<int> FreeRecords(const std::vector<Record>& records, InUse in_use, int count) {
  std::vector<int> free;
  for (int n = 1; n < static_cast<int>(records.size()) && static_cast<int>(free.size()) < count;
       ++n) {
    if (!in_use(records[n])) free.push_back(n);
  }
  return free;
}

// Generates a 200-sector universe from seed 5, makes the first nebula the faction's territory with
// its lowest sector as home, renames those sectors to the home nebula, writes the files to a
// temporary directory and opens them.
class InstallerStepsTest : public ::testing::Test {
 protected:
  InstallerStepsTest() {
    UniverseOptions options;
    options.seed = 5;
    options.sectors = 200;
    generated_ = BuildUniverse(options);
    const Nebula& nebula = generated_.layout.nebulae.at(0);
    territory_.insert(nebula.sectors.begin(), nebula.sectors.end());
    home_ = *territory_.begin();
    for (uint16_t s : territory_) generated_.sectors[s].SetNebulaName(kHomeNebulaName);
    WriteUniverse(generated_, tmp_.path().string());
    files_ = std::make_unique<HostFiles>(runtime_->out, runtime_->clock, tmp_.path().string());
    EXPECT_TRUE(files_->ReadGameConfig());
    files_->OpenGameFiles();
  }

  // Compares each record from 0 byte for byte with its generated copy, skipping only the numbers
  // in `taken`.
  template <typename Record>
  void ExpectUntouchedExcept(const std::string& file, const std::vector<Record>& before,
                             const std::vector<int>& taken) {
    for (int n = 0; n < static_cast<int>(before.size()); ++n) {
      if (std::find(taken.begin(), taken.end(), n) != taken.end()) continue;
      EXPECT_EQ(
          DifferingOffsets(ReadRecordAt<Record>(tmp_.File(file), n).bytes(), before[n].bytes()),
          NoOffsets())
          << file << " record " << n;
    }
  }

  Universe generated_;
  std::set<uint16_t> territory_;
  uint16_t home_ = 0;
  TempDir tmp_;
  TestRuntime runtime_;
  std::unique_ptr<HostFiles> files_;
  ModuleSettings settings;
  Random random{11};
};

// The predicted free records are fixed before any step runs; the asserts require the universe to
// have enough free users, ships and planets.
TEST_F(InstallerStepsTest, TheFactionTakesFreeRecordsOnly) {
  const std::vector<int> corps = FreeRecords(generated_.corps, CorpInUse, 1);
  const std::vector<int> users = FreeRecords(generated_.users, UserInUse, 5);
  const std::vector<int> ships = FreeRecords(generated_.ships, ShipInUse, 5);
  const std::vector<int> planets = FreeRecords(generated_.planets, PlanetInUse, 3);
  ASSERT_EQ(users.size(), 5u);
  ASSERT_EQ(ships.size(), 5u);
  ASSERT_EQ(planets.size(), 3u);

  const FactionContext context{*files_, runtime_->out, settings, random};
  const uint16_t corporation = CreateFactionCorporation(context);
  CreateFactionPlayers(context, corporation, home_);
  for (std::string_view name : kHomePlanetNames) {
    PlanetRecord planet;
    // The planet step returns the record number and leaves writing to the caller, so the test
    // writes it.
    files_->WritePlanet(CreateHomePlanet(context, name, corporation, home_, planet), planet);
  }
  SetUpDefaultDefences(context, corporation, home_);
  AnnounceFaction(*files_);

  // The corporation must be exactly the first free one, so no other corporation record was taken.
  ASSERT_EQ(std::vector<int>{corporation}, corps);
  const OwnerCode faction = CorporationOwnerCode(corporation);
  // Leaders go to the free users in order, and player p's ship is the p-th free ship, named after
  // its record.
  for (int p = 0; p < 5; ++p) {
    SCOPED_TRACE(::testing::Message() << "player " << p + 1);
    const UserRecord user = ReadRecordAt<UserRecord>(tmp_.File("TWUSER.DAT"), users[p]);
    EXPECT_EQ(user.TraderName(), kFactionLeaders[p]);
    EXPECT_EQ(user.Corporation(), corporation);
    EXPECT_EQ(user.ShipNumber(), ships[p]);
    const ShipRecord ship = ReadRecordAt<ShipRecord>(tmp_.File("TWSHIP.DAT"), ships[p]);
    EXPECT_EQ(ship.ShipName(), "Kesta-" + std::to_string(ships[p]));
    EXPECT_EQ(ship.Owner(), faction);
    EXPECT_EQ(ship.Sector(), home_);
  }
  for (int i = 0; i < 3; ++i) {
    const PlanetRecord planet = ReadRecordAt<PlanetRecord>(tmp_.File("TWPLAN.DAT"), planets[i]);
    EXPECT_EQ(planet.PlanetName(), kHomePlanetNames[i]);
    EXPECT_EQ(planet.Sector(), home_);
    EXPECT_EQ(planet.Owner(), faction);
  }
  ExpectUntouchedExcept("TWUSER.DAT", generated_.users, users);
  ExpectUntouchedExcept("TWSHIP.DAT", generated_.ships, ships);
  ExpectUntouchedExcept("TWPLAN.DAT", generated_.planets, planets);
  ExpectUntouchedExcept("TWCORP.DAT", generated_.corps, corps);

  // Guarded sectors are the territory plus home's warps, read from slot 1 until the first empty
  // slot; each must carry faction fighters and mines, and every other sector must be unchanged.
  std::vector<int> guarded(territory_.begin(), territory_.end());
  for (int slot = 1; slot <= 6 && generated_.sectors[home_].Warp(slot) != 0; ++slot) {
    guarded.push_back(generated_.sectors[home_].Warp(slot));
  }
  ExpectUntouchedExcept("TWSECT.DAT", generated_.sectors, guarded);
  for (int s : guarded) {
    const SectorRecord sector = ReadRecordAt<SectorRecord>(tmp_.File("TWSECT.DAT"), s);
    EXPECT_EQ(sector.FighterOwner(), faction) << "sector " << s;
    EXPECT_EQ(sector.MineOwner(), faction) << "sector " << s;
  }
  // The journal file TWOPENG.DAT must hold exactly two journal-sized records afterwards.
  EXPECT_EQ(RecordCountOf(tmp_.File("TWOPENG.DAT"), JournalRecord::kSize), 2);
}

}  // namespace
}  // namespace zorv::testing
