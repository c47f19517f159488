/*
 * Tests the daily expansion steps that found a faction planet in the home nebula's territory and
 * destroy foreign planets there. Each test arranges universe records first, writes the game files
 * with Open(), and calls one expansion routine on run(). It then compares console lines, coloured
 * log lines, journal entries and records read back from the files against the untouched in-memory
 * originals. The constructor makes sectors 14 to 16 the territory and sets the creation odds to
 * 100, so a test that wants no planet must lower them.
 */
#include <regex>
#include <string>

#include "core/faction/faction_data.h"
#include "core/hostdata/records.h"
#include "daily/expansion.h"
#include "tests/daily/restock_fixture.h"

namespace zorv::daily {
namespace {

using testing::Green;
using testing::Lines;
using testing::Magenta;
using testing::ReadFile;
using testing::RestockFixture;
using testing::Yellow;

const std::string kHome(kHomeNebulaName);
// The first line CreateNewPlanet prints, even when no territory sector has room.
const std::string kSelecting = "\xAF Selecting a Sector in " + kHome + " for a new planet...";
// Printed once for each territory sector with room when no planet record is free.
const std::string kNoRecords = "  \xAF No Planet records currently available...";
// An owner code other than the faction's. In the destroy test, ownership alone does not decide a
// planet's fate: the creator name does.
constexpr OwnerCode kHuman = 4;

class ExpansionPlanetsTest : public RestockFixture {
 protected:
  ExpansionPlanetsTest() {
    AddFactionCorporation();
    for (uint16_t s : {14, 15, 16}) MakeTerritory(s);
    // At 100 every day tries to found a planet, so only the tests that change this see a skipped
    // creation.
    settings.PlanetCreationOdds = 100;
  }

  // A planet in use that someone else founded.
  PlanetRecord& AddForeignPlanet(uint16_t number, uint16_t sector, std::string_view name) {
    // Founded by someone else. Records 2 and 1 in the destroy test show that the creator name, not
    // the owner, marks a planet as foreign.
    PlanetRecord& planet = AddFactionPlanet(number, sector, name);
    planet.SetCreatorName("Han Solo");
    planet.SetOwner(kHuman);
    return planet;
  }

  // Reads each record back from the written file, starting at 1 because records are numbered from
  // 1, so the count reflects what the routine stored.
  int PlanetsInUse() const {
    int count = 0;
    for (int n = 1; n < static_cast<int>(universe.planets.size()); ++n)
      count += PlanetInUse(Planet(n));
    return count;
  }
};

TEST_F(ExpansionPlanetsTest, OnePlanetIsFoundedInTheFirstTerritorySectorWithRoom) {
  // The configuration allows 5 planets a sector. Sector 14 is full; sector 15 holds 4 in use and
  // one that a faction ship destroyed, which keeps its name and sector but counts no more.
  for (uint16_t n = 1; n <= 5; ++n) AddFactionPlanet(n, 14, "FULL");
  for (uint16_t n = 6; n <= 9; ++n) AddFactionPlanet(n, 15, "ROOM");
  // Record 10 is both the first free record and a non-counting planet of sector 15. Sector 15
  // therefore holds 4 of 5 and has room.
  AddForeignPlanet(10, 15, "WRECK").SetInUse(0);
  // Checked against the new planet's fighters below.
  settings.RestockPlanetFighters = 777;
  Open();

  CreateNewPlanet(run());

  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0], kSelecting);
  const PlanetRecord founded = Planet(10);  // the first free record
  const std::string name = founded.PlanetName();
  // Three letters from B to Z, a dash and three digits from 1 to 9, for example "QKM-472".
  EXPECT_TRUE(std::regex_match(name, std::regex("[B-Z]{3}-[1-9]{3}"))) << name;
  EXPECT_EQ(lines()[1], "  \xAF Creating Planet " + name + " in Sector 15...");
  EXPECT_TRUE(LogHasLine(Green(Mark() + "Selecting a Sector in ") + Yellow(kHome) +
                         Green(" for a new planet...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "Creating Planet ") + Magenta(name) +
                         Green(" in Sector ") + Yellow("15") + Green("...")));
  EXPECT_EQ(founded.Sector(), 15);
  EXPECT_EQ(founded.Owner(), FactionOwner());
  EXPECT_EQ(founded.CreatorName(), kFactionCorpName);
  EXPECT_TRUE(PlanetInUse(founded));
  EXPECT_EQ(founded.Fighters(), 777);
  EXPECT_EQ(founded.CitadelLevel(), 0);
  // The characters behind the new name are the free record's own.
  EXPECT_EQ(founded.U8(PlanetRecord::kPlanetName + 1 + name.size()), 'p');
  for (int n = 1; n <= 9; ++n) EXPECT_SAME_RECORD(Planet(n), universe.planets[n]);
  // The nine planets set up before, plus the one founded.
  EXPECT_EQ(PlanetsInUse(), 10);
}

TEST_F(ExpansionPlanetsTest, OddsOfZeroFoundNothing) {
  // With zero odds nothing is printed, not even the selection line, and the planet file stays
  // byte-identical.
  settings.PlanetCreationOdds = 0;
  Open();
  const std::string planets = ReadFile(GameFile("TWPLAN.DAT"));
  CreateNewPlanet(run());
  EXPECT_EQ(lines(), Lines{});
  EXPECT_EQ(ReadFile(GameFile("TWPLAN.DAT")), planets);
}

TEST_F(ExpansionPlanetsTest, WhenEveryTerritorySectorIsFullOnlyTheSelectionIsReported) {
  // One planet per sector. Sector 16's foreign planet fills it as much as the faction's planets
  // fill 14 and 15.
  universe.config.SetMaxPlanetsPerSector(1);
  AddFactionPlanet(1, 14);
  AddFactionPlanet(2, 15);
  AddForeignPlanet(3, 16, "THEIRS");
  Open();
  const std::string planets = ReadFile(GameFile("TWPLAN.DAT"));
  CreateNewPlanet(run());
  EXPECT_EQ(lines(), Lines{kSelecting});
  EXPECT_EQ(ReadFile(GameFile("TWPLAN.DAT")), planets);
}

// Every record is in use. Sector 14 is full, so sectors 15 and 16 each report kNoRecords, giving
// two lines.
TEST_F(ExpansionPlanetsTest, WithoutAFreeRecordEachSectorWithRoomSaysSo) {
  for (uint16_t n = 1; n <= 5; ++n) AddFactionPlanet(n, 14);  // full
  AddFactionPlanet(6, 15);
  AddFactionPlanet(7, 16);
  // Sector 3 lies outside the territory, so these two planets fill no territory sector.
  AddFactionPlanet(8, 3);
  AddFactionPlanet(9, 3);
  AddFactionPlanet(10, 60000);  // a sector beyond the universe: in use, standing nowhere
  Open();
  const std::string planets = ReadFile(GameFile("TWPLAN.DAT"));

  CreateNewPlanet(run());

  EXPECT_EQ(lines(), (Lines{kSelecting, kNoRecords, kNoRecords}));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "No Planet records currently available...")));
  EXPECT_EQ(ReadFile(GameFile("TWPLAN.DAT")), planets);
}

TEST_F(ExpansionPlanetsTest, ForeignPlanetsInTheTerritoryAreDestroyed) {
  MakeTerritory(17);
  universe.sectors[18].SetNebulaName(kHome + " ");   // padded: not the territory
  // Each destroyed planet adds 20 to its sector's hazard. Here two planets give 250 + 40 = 290,
  // stored as 290 − 256 = 34. Sector 16 loses one planet and goes from 0 to 20.
  universe.sectors[15].SetNavHazard(250);            // two planets there: +40, wrapping at 256
  AddFactionPlanet(1, 15, "OURS").SetOwner(kHuman);  // founded by the faction: kept
  AddForeignPlanet(2, 15, "Rebel Base").SetOwner(FactionOwner());  // given to it: destroyed
  AddForeignPlanet(3, 3, "Far Away");
  AddForeignPlanet(4, 16, "Wrecked").SetInUse(0);  // destroyed already: left alone
  // Its trailing spaces stay in the console line, but the journal entry shows "Outpost" without
  // them.
  AddForeignPlanet(5, 15, "Outpost  ");
  AddForeignPlanet(6, 16, "Haven");
  AddForeignPlanet(7, 60000, "Nowhere");
  AddForeignPlanet(8, 18, "Border");
  Open();

  DestroyEnemyPlanets(run());

  // The console shows the line without its trailing space; the log keeps it.
  const std::string writing = "    \xAF Writing Planet Destroyed Message to Daily Journal...";
  // Destruction follows record order: 2, 5, then 6. Each destroyed planet is followed by its own
  // journal line.
  EXPECT_EQ(lines(), (Lines{"  \xAF Scanning " + kHome + " for ENEMY planets...",
                            "    \xAF Destroying planet Rebel Base...", writing,
                            "    \xAF Destroying planet Outpost  ...", writing,
                            "    \xAF Destroying planet Haven...", writing}));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "Scanning ") + Yellow(kHome) + Green(" for ") +
                         AnsiLightRed() + "ENEMY" + Green(" planets...")));
  EXPECT_TRUE(
      LogHasLine(Green(Mark(2) + "Destroying planet ") + Magenta("Rebel Base") + Green("...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(2) + "Writing Planet Destroyed Message to Daily Journal... ")));
  const std::string journal_head = "~G~iTHE ZOVIRIRADO UNION~B~8 DESTROYED ~c~i the planet ~f~i";
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{journal_head + "Rebel Base", journal_head + "Outpost",
                                      journal_head + "Haven"}));

  // A destroyed record loses its name, in-use flag and sector. Every other field is left as it
  // was.
  for (int destroyed : {2, 5, 6}) {
    PlanetRecord expected = universe.planets[destroyed];
    expected.SetPlanetName("");
    expected.SetInUse(0);
    expected.SetSector(0);
    EXPECT_SAME_RECORD(Planet(destroyed), expected);
  }
  // Record 9 was never set up and must stay untouched too.
  for (int kept : {1, 3, 4, 7, 8, 9}) EXPECT_SAME_RECORD(Planet(kept), universe.planets[kept]);
  SectorRecord hazard15 = universe.sectors[15];
  hazard15.SetNavHazard(34);
  EXPECT_SAME_RECORD(Sector(15), hazard15);
  SectorRecord hazard16 = universe.sectors[16];
  hazard16.SetNavHazard(20);
  EXPECT_SAME_RECORD(Sector(16), hazard16);
  for (int kept : {3, 17, 18}) EXPECT_SAME_RECORD(Sector(kept), universe.sectors[kept]);
}

}  // namespace
}  // namespace zorv::daily
