/*
 * Calls the three upkeep steps one at a time on a fixture universe, always opening the files with
 * Open() before passing run() to a step. Each test checks the exact screen lines, the coloured log
 * lines, and each record against a copy of its starting state with only the expected fields
 * changed. Records that must not change are compared whole.
 */
#include "daily/upkeep.h"

#include <string>

#include "core/faction/faction_data.h"
#include "tests/daily/restock_fixture.h"

namespace zorv::daily {
namespace {

using testing::Green;
using testing::LightCyan;
using testing::Lines;
using testing::Magenta;
using testing::RestockFixture;
using testing::Yellow;

const std::string kCorp(kFactionCorpName);
constexpr OwnerCode kHuman = 4;
constexpr OwnerCode kOtherCorporation = -12;

class UpkeepTest : public RestockFixture {
 protected:
  UpkeepTest() {
    AddFactionCorporation();
    MakeTerritory(home_sector);
  }
};

TEST_F(UpkeepTest, FactionPlanetsInUseAreRestocked) {
  settings.InitialCitadelCredits = 12345;
  PlanetRecord& planet = AddFactionPlanet(1, 15, "ZORVASHIA");
  planet.SetPlanetType(0);  // limits: 30,000 colonists a group, 100,000 of each stock
  planet.SetColonistsFuelOre(100);
  planet.SetColonistsOrganics(29900);
  planet.SetColonistsEquipment(0);
  planet.SetFuelOre(99800);
  planet.SetOrganics(0);
  planet.SetEquipment(5);
  planet.SetFighters(999500);
  // Sector 0 marks a record as not in use, so it is skipped although its owner is the faction.
  AddFactionPlanet(2, 15, "GONE").SetSector(0);        // the faction's, but not in use
  AddFactionPlanet(3, 15, "THEIRS").SetOwner(kHuman);  // someone else's
  AddFactionPlanet(4, 15, "OTHER CORP").SetOwner(kOtherCorporation);
  // Lies outside the faction's territory yet is still restocked, as its screen line shows. Its
  // shields setting exceeds what the 16-bit field can hold.
  PlanetRecord& top = AddFactionPlanet(6, 3, "CLAIMED");  // outside the territory: all the same
  top.SetPlanetType(6);  // limits: 3,000 colonists a group, 10,000 of each stock
  top.SetCitadelLevel(7);
  top.SetPlanetaryShields(48000);
  settings.RestockPlanetShields = 100000;  // more than the 16-bit field holds
  Open();

  RestockPlanets(run());

  EXPECT_EQ(lines(), (Lines{"\xAF Restocking " + kCorp + "'s Planets...",
                            "  \xAF Restocking Planet ZORVASHIA...",
                            "  \xAF Restocking Planet CLAIMED..."}));
  EXPECT_TRUE(
      LogHasLine(Green(Mark() + "Restocking ") + LightCyan(kCorp) + Green("'s Planets...")));
  EXPECT_TRUE(
      LogHasLine(Green(Mark(1) + "Restocking Planet ") + Magenta("ZORVASHIA") + Green("...")));
  PlanetRecord expected = universe.planets[1];
  // 1,000 colonists split three ways gives 333 each: 100 + 333 = 433 here, 29,900 + 333 capped at
  // 30,000 for organics, and 0 + 333 for equipment.
  expected.SetColonistsFuelOre(433);  // a third of 1,000 to each group
  expected.SetColonistsOrganics(30000);
  expected.SetColonistsEquipment(333);
  // 1,000 of each stock is added: 99,800 + 1,000 is capped at 100,000, while 0 + 1,000 and 5 +
  // 1,000 stay under the cap.
  expected.SetFuelOre(100000);
  expected.SetOrganics(1000);
  expected.SetEquipment(1005);
  // 999,500 plus the restock stops at 1,000,000.
  expected.SetFighters(1000000);
  expected.SetCitadelCredits(12345);
  EXPECT_SAME_RECORD(Planet(1), expected);
  // Planet 5 was never added, so its blank record must stay blank too.
  for (int untouched : {2, 3, 4, 5})
    EXPECT_SAME_RECORD(Planet(untouched), universe.planets[untouched]);
}

// A planet of type 0 at level 0 that holds exactly what level 1 costs.
PlanetRecord& ReadyForLevelOne(PlanetRecord& planet) {
  // Type 0 is the planet type whose level-1 costs these figures match exactly; any one of them
  // lowered by one blocks the raise, as LOW shows.
  planet.SetPlanetType(0);
  planet.SetCitadelLevel(0);
  planet.SetFuelOre(300);
  planet.SetOrganics(200);
  planet.SetEquipment(250);
  planet.SetColonistsFuelOre(400);
  planet.SetColonistsOrganics(300);
  planet.SetColonistsEquipment(300);
  planet.SetMilitaryReaction(40);
  return planet;
}

// Stocks and colonists that cover any level.
PlanetRecord& Rich(PlanetRecord& planet, uint8_t level, int16_t build_days) {
  // The stocks and colonists never limit a raise here, so only the level and the build days decide
  // whether the planet is raised.
  planet.SetPlanetType(0);
  planet.SetCitadelLevel(level);
  planet.SetCitadelBuildDays(build_days);
  planet.SetFuelOre(90000);
  planet.SetOrganics(90000);
  planet.SetEquipment(90000);
  planet.SetColonistsFuelOre(20000);
  planet.SetMilitaryReaction(30);
  planet.SetQuasarAtmosphere(20);
  planet.SetQuasarSector(50);
  return planet;
}

TEST_F(UpkeepTest, ReadyCitadelsAreRaisedAndEveryFactionPlanetGetsItsLevelsSettings) {
  ReadyForLevelOne(AddFactionPlanet(1, 15, "TASKA II"));
  ReadyForLevelOne(AddFactionPlanet(2, 15, "HUMAN")).SetOwner(kHuman);
  // Its stocks cover the next level, but its 3 remaining build days keep it at level 5.
  Rich(AddFactionPlanet(3, 15, "BUILDING"), 5, 3);
  Rich(AddFactionPlanet(4, 15, "TOP"), 6, 0);  // the tables end at level 6: never raised
  // One fuel ore short of the cost: not raised, and its record is left whole.
  ReadyForLevelOne(AddFactionPlanet(5, 15, "LOW")).SetFuelOre(299);
  Open();

  UpgradeCitadels(run());

  EXPECT_EQ(lines(), (Lines{"\xAF Upgrading " + kCorp + "'s Citadels that are ready...",
                            "  \xAF Upgrading Planet TASKA II's Citadel..."}));
  EXPECT_TRUE(LogHasLine(Green(Mark() + "Upgrading ") + LightCyan(kCorp) +
                         Green("'s Citadels that are ready...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "Upgrading Planet ") + Magenta("TASKA II") +
                         Green("'s Citadel...")));

  PlanetRecord raised = universe.planets[1];
  raised.SetCitadelLevel(1);
  // Raising to level 1 uses up exactly the stocks the planet held and sets 4 build days. The
  // colonists stay as they were.
  raised.SetCitadelBuildDays(4);
  raised.SetFuelOre(0);
  raised.SetOrganics(0);
  raised.SetEquipment(0);
  EXPECT_SAME_RECORD(Planet(1), raised);  // level 1 brings no settings: reaction 40 stays
  EXPECT_SAME_RECORD(Planet(2), universe.planets[2]);
  // Planets at levels 5 and 6 get their level's settings even though they are not raised: reaction
  // 0, atmosphere 100, quasar sector 0.
  for (int reset : {3, 4}) {
    PlanetRecord expected = universe.planets[reset];
    expected.SetMilitaryReaction(0);
    expected.SetQuasarAtmosphere(100);
    expected.SetQuasarSector(0);
    EXPECT_SAME_RECORD(Planet(reset), expected);
  }
  EXPECT_SAME_RECORD(Planet(5), universe.planets[5]);
}

TEST_F(UpkeepTest, SectorDefencesAreRestockedWithinTheirCaps) {
  settings.RestockHomeSectorFighters = 10000;
  settings.RestockHomeSectorArmids = 30;
  settings.RestockHomeSectorLimpets = 40;
  settings.RestockTerritorialFighters = 1000;
  settings.RestockTerritorialArmids = 250;
  settings.RestockTerritorialLimpets = 7;
  const OwnerCode faction = FactionOwner();
  struct Guard {
    uint16_t sector;
    int32_t fighters;
    OwnerCode fighter_owner;
    uint8_t armids;
    uint8_t limpets;
    OwnerCode mine_owner;
  };
  // Worked examples: sector 15 gets 999,000 + 10,000, capped at 1,000,000, and 100 + 30 = 130
  // armids. Sector 16 gets 5 + 1,000 fighters, and both 240 + 250 armids and 250 + 7 limpets cap
  // at 250.
  const Guard guards[] = {
      {5, 1500000, faction, 0, 0, faction},    // above the cap already: held at it
      {15, 999000, faction, 100, 0, faction},  // home: home amounts; no limpets left
      {16, 5, faction, 240, 250, faction},     // 8-bit sums capped at 250
      {17, 0, faction, 10, 10, faction},       // fighters gone: never restocked again
      {18, 500, kHuman, 10, 10, faction},      // fighters taken over
      {19, 2, faction, 10, 10, kHuman},        // someone else's mines stay as they are
      {20, 1, faction, 10, 10, faction},       // not territory (name padded)
      {14, 1, faction, 10, 10, faction},       // not territory
  };
  for (const Guard& g : guards) {
    SectorRecord& sector = universe.sectors[g.sector];
    // Sectors 14 and 20 stay outside the territory; sector 20 instead gets the home name with a
    // trailing space.
    if (g.sector != 14 && g.sector != 20) MakeTerritory(g.sector);
    sector.SetFighters(g.fighters);
    sector.SetFighterOwner(g.fighter_owner);
    sector.SetArmidMines(g.armids);
    sector.SetLimpetMines(g.limpets);
    sector.SetMineOwner(g.mine_owner);
  }
  universe.sectors[20].SetNebulaName(std::string(kHomeNebulaName) + " ");
  Open();

  RestockSectorDefences(run());

  // Sectors are visited in ascending order. A mine line appears only where that kind of mine is
  // above zero and the mines are the faction's. Sector 16 still prints its limpet line although it
  // is already at 250.
  EXPECT_EQ(lines(), (Lines{"\xAF Restocking " + kCorp + "'s Sector Defenses...",
                            "  \xAF Restocking Fighters in Sector 5...",
                            "  \xAF Restocking Fighters in Sector 15...",
                            "    \xAF Restocking Armid Mines in Sector 15...",
                            "  \xAF Restocking Fighters in Sector 16...",
                            "    \xAF Restocking Armid Mines in Sector 16...",
                            "      \xAF Restocking Limpet Mines in Sector 16...",
                            "  \xAF Restocking Fighters in Sector 19..."}));
  EXPECT_TRUE(LogHasLine(Green(Mark() + "Restocking ") + LightCyan(kCorp) +
                         Green("'s Sector Defenses...")));
  EXPECT_TRUE(
      LogHasLine(Green(Mark(1) + "Restocking Fighters in Sector ") + Yellow("16") + Green("...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(2) + "Restocking Armid Mines in Sector ") + Yellow("16") +
                         Green("...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(3) + "Restocking Limpet Mines in Sector ") + Yellow("16") +
                         Green("...")));

  const auto expect = [&](int number, int32_t fighters, uint8_t armids, uint8_t limpets) {
    SCOPED_TRACE(::testing::Message() << "sector " << number);
    SectorRecord expected = universe.sectors[number];
    expected.SetFighters(fighters);
    expected.SetArmidMines(armids);
    expected.SetLimpetMines(limpets);
    EXPECT_SAME_RECORD(Sector(number), expected);
  };
  expect(5, 1000000, 0, 0);
  expect(15, 1000000, 130, 0);
  expect(16, 1005, 250, 250);
  // Sector 19's fighters rise from 2 to 1,002, but its human-owned mines keep their 10 and 10.
  expect(19, 1002, 10, 10);
  for (int untouched : {14, 17, 18, 20})
    expect(untouched, universe.sectors[untouched].Fighters(), 10, 10);
}

}  // namespace
}  // namespace zorv::daily
