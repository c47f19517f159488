/*
 * Checks SetUpDefaultDefences and AnnounceFaction against stored records. The fixture sets the
 * initial territorial and home values, names sectors 14 to 17 as the home nebula, and gives sector
 * 18 a name that differs by one trailing space. Each expected sector is the fixture's own record
 * with only the fighter and mine fields set. ExpectSector compares it byte by byte with what was
 * stored, so a change to any other byte fails the test.
 */
#include "core/faction/default_defences.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/faction/faction_data.h"
#include "tests/core/faction/faction_fixture.h"

namespace zorv::testing {
namespace {

constexpr uint16_t kCorporation = 2;
constexpr OwnerCode kFaction = -12;
constexpr uint16_t kHome = 15;

class DefaultDefencesTest : public FactionTest {
 protected:
  DefaultDefencesTest() {
    // 1001 is odd, so half of it rounds down to 500, which tells a halved count apart from an
    // exact one.
    settings.InitialTerritorialFighters = 1001;  // half of it is 500
    settings.InitialTerritorialArmids = 20;
    settings.InitialTerritorialLimpets = 30;
    settings.InitialHomeSectorFighters = 9000;
    settings.InitialHomeSectorArmids = 40;
    settings.InitialHomeSectorLimpets = 50;
    for (int s = 1; s <= 20; ++s) {
      // A beacon and a set byte give every sector content outside the defence fields that a write
      // must not disturb.
      universe.sectors[s].SetBeacon("beacon " + std::to_string(s));  // bytes that must stay
      universe.sectors[s].SetU8(107, 0x5A);
    }
    for (int s : {14, 15, 16, 17}) universe.sectors[s].SetNebulaName(kHomeNebulaName);
    universe.sectors[18].SetNebulaName(std::string(kHomeNebulaName) + " ");  // not the same name
  }

  // The sector as it was, with the six defence fields set.
  SectorRecord Guarded(int number, int32_t fighters, uint8_t armids, uint8_t limpets) const {
    SectorRecord sector = universe.sectors[number];
    sector.SetFighters(fighters);
    sector.SetFighterOwner(kFaction);
    sector.SetFighterMode(0);
    sector.SetArmidMines(armids);
    sector.SetLimpetMines(limpets);
    sector.SetMineOwner(kFaction);
    return sector;
  }

  void ExpectSector(int number, const SectorRecord& expected) const {
    SCOPED_TRACE(::testing::Message() << "sector " << number);
    EXPECT_EQ(
        DifferingOffsets(Stored<SectorRecord>("TWSECT.DAT", number).bytes(), expected.bytes()),
        NoOffsets());
  }
};

// Trace: the home sector gets 9000/40/50. Sector 14, in the nebula and one warp away, gets 1001 +
// 500 with the home mine counts; 16 and 17 get the plain territorial 1001/20/30. Sector 3 keeps
// its 100 fighters plus 500 and changes owner and mode. Slot 3 points past the universe and ends
// the approaches, so slot 6's sector 9 is untouched, and 18 is untouched because of its changed
// name.
TEST_F(DefaultDefencesTest, TerritoryHomeAndApproachesAreGuarded) {
  SectorRecord& home = universe.sectors[kHome];
  home.SetWarp(1, 14);  // inside the nebula: territorial fighters plus half again
  home.SetWarp(2, 3);   // outside: half the territorial fighters on top of what is there
  home.SetWarp(3, 25);  // beyond the universe: an empty slot, which ends the approaches
  home.SetWarp(4, 16);  // after it: never reached
  home.SetWarp(6, 9);
  universe.sectors[3].SetFighters(100);
  universe.sectors[3].SetFighterOwner(7);
  universe.sectors[3].SetFighterMode(2);
  universe.sectors[3].SetMineOwner(7);
  Open();

  SetUpDefaultDefences(Context(), kCorporation, kHome);

  const std::vector<std::string> expected_lines = {
      "\xAF Setting up default Vosskendar C-5 Nebulae defenses...",
      "\xAF Setting up default Home Sector Defenses...",
      "\xAF Beefing Up Defenses in Warps leading into Home Sector...",
  };
  EXPECT_EQ(lines(), expected_lines);
  ExpectSector(kHome, Guarded(kHome, 9000, 40, 50));
  ExpectSector(14, Guarded(14, 1001 + 500, 40, 50));
  ExpectSector(16, Guarded(16, 1001, 20, 30));
  ExpectSector(17, Guarded(17, 1001, 20, 30));
  ExpectSector(3, Guarded(3, 100 + 500, 40, 50));
  for (int untouched : {1, 2, 4, 9, 18, 19, 20})
    ExpectSector(untouched, universe.sectors[untouched]);
  EXPECT_EQ(StoredCount<SectorRecord>("TWSECT.DAT"), 21);
}

// Slot 1 is empty, so sector 3 in slot 2 is never reached.
TEST_F(DefaultDefencesTest, AnEmptyFirstWarpSlotEndsTheApproaches) {
  universe.sectors[kHome].SetWarp(2, 3);
  Open();
  SetUpDefaultDefences(Context(), kCorporation, kHome);
  ExpectSector(3, universe.sectors[3]);
}

// Adding 500 to the largest count minus 100 would pass the int32 maximum, so the stored count
// stops at the maximum instead of wrapping.
TEST_F(DefaultDefencesTest, ApproachFightersAreHeldAtTheLargestCount) {
  universe.sectors[kHome].SetWarp(1, 3);
  universe.sectors[3].SetFighters(std::numeric_limits<int32_t>::max() - 100);
  Open();
  SetUpDefaultDefences(Context(), kCorporation, kHome);
  EXPECT_EQ(Stored<SectorRecord>("TWSECT.DAT", 3).Fighters(), std::numeric_limits<int32_t>::max());
}

// The announcement is exactly two journal records, stamped with the test time and date and holding
// the game's colour codes as written.
TEST_F(DefaultDefencesTest, TheAnnouncementUsesTheGamesColours) {
  Open();
  AnnounceFaction(*files_);
  ASSERT_EQ(StoredCount<JournalRecord>("TWOPENG.DAT"), 2);
  const std::string texts[] = {"~B~iZOV ARUVUZADAZO~b~i have been unleashed in this universe...",
                               "~B~iTraders Beware..."};
  for (int n = 0; n < 2; ++n) {
    JournalRecord expected;
    expected.SetText(texts[n]);
    expected.SetTime(kTestTime);
    expected.SetDate(kTestDate);
    EXPECT_EQ(DifferingOffsets(Stored<JournalRecord>("TWOPENG.DAT", n).bytes(), expected.bytes()),
              NoOffsets());
  }
}

}  // namespace
}  // namespace zorv::testing
