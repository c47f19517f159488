/*
 * Tests the installer's creation steps: CreateFactionCorporation, CreateFactionPlayers with their
 * ships, and CreateHomePlanet. Each step takes the first free record of its file. The fixture
 * gives every test the same small universe: records 1 and 3 in use, 2 and 4 filled with 0xAA.
 * ExpectedUser and ExpectedShip consume `twin` draws, so a test must call them per player in the
 * order the routines drew, user before ship. Steps that end the run are checked through ExitCodeOf
 * and their exit code.
 */
#include "core/faction/faction_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/faction/faction_data.h"
#include "core/hostdata/citadel.h"
#include "core/runtime/stop.h"
#include "tests/core/faction/faction_fixture.h"
#include "tests/support/stop_capture.h"

namespace zorv::testing {
namespace {

// The corporation number the player and planet steps are given; it matches record 2, the one
// CreateFactionCorporation takes here.
constexpr uint16_t kCorporation = 2;
constexpr uint16_t kHome = 15;

using testing::ExitCodeOf;

// Users 1 and 3, ships 1 and 3, corporation 1 and planet 1 are in use; the free records 2 and 4
// are full of 0xAA, so that every byte a step writes is told from one it leaves.
class FactionSetupTest : public FactionTest {
 protected:
  FactionSetupTest() {
    for (int n : {1, 3}) {
      universe.users[n].SetInUse(1);
      universe.users[n].SetTraderName("Player " + std::to_string(n));
      universe.users[n].SetLoginName("P" + std::to_string(n));
      universe.ships[n].SetInUse(1);
      universe.ships[n].SetSector(5);
    }
    for (int n : {2, 4}) {
      universe.users[n] = FilledRecord<UserRecord>();
      universe.ships[n] = FilledRecord<ShipRecord>();
    }
    universe.corps[1].SetCorpName("Other Corp");
    universe.corps[1].SetCeoName("Player 1");
    // Corporation 2 keeps its 0xAA bytes but gets empty names; the test that leaves none free does
    // so by naming records 1 to 50, so blank names are what keep record 2 free.
    universe.corps[2] = FilledRecord<CorpRecord>();
    universe.corps[2].SetCorpName("");
    universe.corps[2].SetCeoName("");
    universe.planets[1].SetInUse(1);
    universe.planets[1].SetSector(5);
    universe.planets[2] = FilledRecord<PlanetRecord>();
    // The password lands in the corporation record at offset 93 and in each installer ship at
    // offset 77.
    settings.FactionPassword = "TESTPASS";
  }

  // Builds the full user image for the given leader, counted from 1, and ship record, drawing
  // alignment and then experience from `twin`.
  ExpectedBytes<UserRecord::kSize> ExpectedUser(int player, uint16_t ship) {
    ExpectedBytes<UserRecord::kSize> user;
    user.PutText(0, kFactionLeaders[player - 1]);
    user.PutText(42, "ZOVIRIRADO" + std::to_string(player));
    // The day field is set to one before the test day.
    PutU16(user, 84, static_cast<uint16_t>(kTestDay - 1));
    user.Put(86, {0, 0});
    PutU16(user, 88, 250);  // the game's turns per day
    user.Zero(90, 3 + 625 + 625);
    PutDouble(user, 1343, 0.0);
    user.Put(1351, {0, 0});
    PutDouble(user, 1353, 0.0);
    user.Put(1361, {0, 0});
    PutDouble(user, 1363, 500000.0);
    user.Zero(1371, 26);
    user.Put(1397, {1, 1, 1, 0});
    PutU16(user, 1401, kHome);
    user.Put(1403, {0, kCorporation, 1, 0, 0});
    PutU16(user, 1408, kHome);
    // Alignment is -512 minus a draw below 1024, so -512 to -1535; experience is 512 plus the next
    // draw, 512 to 1535, and these two draws must stay in this order.
    PutU32(user, 1410, static_cast<uint32_t>(-512 - static_cast<int32_t>(twin.Next(1024))));
    PutU32(user, 1414, static_cast<uint32_t>(512 + twin.Next(1024)));
    PutU16(user, 1418, ship);
    user.Put(1420, {0x91, 0, 0, 0, 0x50, 0x43});  // 100000.0 as a Real
    return user;
  }

  // The installer's ship of class 10 (Havoc GunStar).
  ExpectedBytes<ShipRecord::kSize> ExpectedShip(uint16_t number) {
    twin.Next(100);  // the cloak drawn by the outfitting, which the installer then overrides
    ExpectedBytes<ShipRecord::kSize> ship;
    // The ship name carries the record number, so player 1 in record 2 sails Kesta-2.
    ship.PutText(0, "Kesta-" + std::to_string(number));
    ship.PutText(46, kTestDate + " " + std::string(kTestTime));
    ship.PutText(77, "TESTPASS");
    ship.Put(88, {1});
    PutU32(ship, 89, 3000);
    PutU32(ship, 93, 10000);
    ship.Put(97, {50, 50, 0, 0, 0});
    PutU16(ship, 102, kHome);
    ship.Put(104, {0, 0});
    PutU16(ship, 106, static_cast<uint16_t>(-12));
    ship.Zero(108, 4);
    ship.Put(112, {10, 6, 1, 5});
    ship.Put(116, {0});            // installer ships start visible
    ship.Put(117, {2, 1, 5, 10});  // scanner, torpedo, 5 armid mines, 10 limpets
    ship.Zero(121, 6);
    ship.Put(127, {0, 0});
    PutU16(ship, 129, 5);
    ship.Put(131, {0, 5});
    PutU16(ship, 133, 1000);
    ship.Put(135, {0, 0});
    PutU16(ship, 137, 5);
    ship.Put(139, {1, 0, 0});
    ship.Put(142, {0, 0});
    ship.Zero(144, 8);
    ship.Put(152, {0});
    ship.Zero(153, 3);
    return ship;
  }
};

// Record 1 is named Other Corp, so the corporation takes record 2; its CEO is the first leader and
// its password the fixture's.
TEST_F(FactionSetupTest, TheCorporationTakesTheFirstFreeRecord) {
  settings.AllowAllToPlay = 3;
  Open();
  EXPECT_EQ(CreateFactionCorporation(Context()), 2);

  EXPECT_EQ(lines(),
            (std::vector<std::string>{"\xAF Creating THE ZOVIRIRADO UNION Corporation...", ""}));
  ExpectedBytes<CorpRecord::kSize> corp;
  corp.PutText(0, "THE ZOVIRIRADO UNION");
  corp.PutText(42, "Vek Halkor");
  corp.PutText(84, kTestDate);
  corp.PutText(93, "TESTPASS");
  corp.Zero(102, 8);
  EXPECT_EQ(corp.Differences(Stored<CorpRecord>("TWCORP.DAT", 2).bytes()), NoOffsets());
  // Five members are allowed already: the configuration is left as it is.
  EXPECT_EQ(
      DifferingOffsets(Stored<GameConfigRecord>("TWCFIG.DAT", 0).bytes(), universe.config.bytes()),
      NoOffsets());
}

// With records 1 to 50 all named, the step exits with 99 and record 0 is compared byte for byte,
// so it cannot be used as a fallback.
TEST_F(FactionSetupTest, NoFreeRecordStopsRatherThanWriteOverRecordZero) {
  for (int n = 1; n <= 50; ++n) {
    universe.corps[n].SetCorpName("Corp " + std::to_string(n));
    universe.corps[n].SetCeoName("Chief");
  }
  Open();
  EXPECT_EQ(ExitCodeOf([&] { CreateFactionCorporation(Context()); }), 99);
  EXPECT_EQ(lines().back(),
            "\xAF No empty Corporation record left; the installation cannot go on.");
  EXPECT_EQ(
      DifferingOffsets(Stored<CorpRecord>("TWCORP.DAT", 0).bytes(), universe.corps[0].bytes()),
      NoOffsets());
}

// Four players asked for against a limit of 3 raises the config's member limit to 4 and changes no
// other byte of that record.
TEST_F(FactionSetupTest, TheConfigurationIsRaisedToTheNumberOfPlayers) {
  settings.AllowAllToPlay = 4;
  universe.config.SetMaxCorpMembers(3);
  Open();
  CreateFactionCorporation(Context());

  EXPECT_EQ(lines(),
            (std::vector<std::string>{
                "\xAF Creating THE ZOVIRIRADO UNION Corporation...",
                "  \xAF Updating Configuration - Allowing 4 members on each corporation...", ""}));
  GameConfigRecord expected = universe.config;
  expected.SetMaxCorpMembers(4);
  EXPECT_EQ(DifferingOffsets(Stored<GameConfigRecord>("TWCFIG.DAT", 0).bytes(), expected.bytes()),
            NoOffsets());
}

// A directory in the config file's place makes the write fail; the error is the third line, after
// the update notice, and the run still goes on to make the corporation.
TEST_F(FactionSetupTest, AConfigurationThatCannotBeWrittenIsReportedAndTheCorporationMade) {
  settings.AllowAllToPlay = 4;
  universe.config.SetMaxCorpMembers(3);
  Open();
  std::filesystem::remove(PathOf("TWCFIG.DAT"));
  std::filesystem::create_directory(PathOf("TWCFIG.DAT"));  // no file can be written there
  CreateFactionCorporation(Context());
  EXPECT_EQ(lines().at(2), "**ERROR** [5] - File access denied.");
  bool made = false;
  for (int n = 1; n <= 50; ++n)
    made |= Stored<CorpRecord>("TWCORP.DAT", n).CorpName() == kFactionCorpName;
  EXPECT_TRUE(made) << "the installation went on";
}

// Nine are asked for, but with five leaders the member limit is raised only to 5.
TEST_F(FactionSetupTest, TheConfigurationIsNeverRaisedBeyondThePlayersThereAre) {
  settings.AllowAllToPlay = 9;  // a hand-edited value; there are only five leaders
  universe.config.SetMaxCorpMembers(3);
  Open();
  CreateFactionCorporation(Context());

  EXPECT_EQ(lines().at(1),
            "  \xAF Updating Configuration - Allowing 5 members on each corporation...");
  EXPECT_EQ(Stored<GameConfigRecord>("TWCFIG.DAT", 0).MaxCorpMembers(), 5);
}

// Two players take users and ships 2 and 4, skipping the in-use 1 and 3; records 5, 6 and 10
// beyond them stay untouched.
TEST_F(FactionSetupTest, PlayersAndTheirShipsTakeTheFirstFreeRecords) {
  settings.AllowAllToPlay = 2;
  Open();
  CreateFactionPlayers(Context(), kCorporation, kHome);

  const std::vector<std::string> expected_lines = {
      "\xAF Creating User Vek Halkor",
      "  \xAF Creating Vek Halkor's Current Ship, Kesta-2...",
      "\xAF Creating User Vek Ostra'an",
      "  \xAF Creating Vek Ostra'an's Current Ship, Kesta-4...",
      "",
  };
  EXPECT_EQ(lines(), expected_lines);
  for (int player : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "player " << player);
    // Player 1 gets record 2 and player 2 record 4, matching the ship names in the output.
    const uint16_t number = player == 1 ? 2 : 4;
    // The draws come in this order: alignment, experience, then the ship's cloak.
    const ExpectedBytes<UserRecord::kSize> user = ExpectedUser(player, number);
    const ExpectedBytes<ShipRecord::kSize> ship = ExpectedShip(number);
    EXPECT_EQ(user.Differences(Stored<UserRecord>("TWUSER.DAT", number).bytes()), NoOffsets());
    EXPECT_EQ(ship.Differences(Stored<ShipRecord>("TWSHIP.DAT", number).bytes()), NoOffsets());
  }
  for (int untouched : {1, 3, 5, 6, 10}) {
    EXPECT_EQ(DifferingOffsets(Stored<UserRecord>("TWUSER.DAT", untouched).bytes(),
                               universe.users[untouched].bytes()),
              NoOffsets());
    EXPECT_EQ(DifferingOffsets(Stored<ShipRecord>("TWSHIP.DAT", untouched).bytes(),
                               universe.ships[untouched].bytes()),
              NoOffsets());
  }
}

// Asking for nine gives five players in free records 2, 4, 5, 6 and 7; the fifth leader, in record
// 7, gets login ZOVIRIRADO5.
TEST_F(FactionSetupTest, ThereAreNeverMorePlayersThanLeaders) {
  settings.AllowAllToPlay = 9;
  Open();
  CreateFactionPlayers(Context(), kCorporation, kHome);
  for (int n = 1; n <= 10; ++n) {
    const UserRecord user = Stored<UserRecord>("TWUSER.DAT", n);
    // rfind from position 0 only matches at the start, so this is a prefix test on the login.
    const bool faction = user.LoginName().rfind("ZOVIRIRADO", 0) == 0;
    EXPECT_EQ(faction, n == 2 || n == 4 || n == 5 || n == 6 || n == 7) << "user " << n;
  }
  EXPECT_EQ(Stored<UserRecord>("TWUSER.DAT", 7).TraderName(), "Sorel Vantharo");
  EXPECT_EQ(Stored<UserRecord>("TWUSER.DAT", 7).LoginName(), "ZOVIRIRADO5");
}

// Class 25 is refused with exit code 1 and one message line, and every user record 1 to 10 matches
// the fixture's.
TEST_F(FactionSetupTest, AnInitialShipClassThatIsNoClassIsRefusedBeforeAnyWrite) {
  settings.InitialShipClass = 25;
  Open();
  EXPECT_EQ(ExitCodeOf([&] { CreateFactionPlayers(Context(), kCorporation, kHome); }), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "\xAF InitialShipClass 25 is not a ship class; no faction player was "
                         "created."}));
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(
        DifferingOffsets(Stored<UserRecord>("TWUSER.DAT", n).bytes(), universe.users[n].bytes()),
        NoOffsets());
  }
}

// The initial settings go to all three colonist groups, the name is stored upper-cased, the
// creator is the corporation's name, and 70000 shields are clamped to 65535. CreateHomePlanet
// returns 2, the first free planet record, without writing it.
TEST_F(FactionSetupTest, AHomePlanetGetsTheInitialSettings) {
  settings.InitialPlanetColonists = 11111;
  settings.InitialPlanetFuelOre = 2222;
  settings.InitialPlanetOrganics = 3333;
  settings.InitialPlanetEquipment = 4444;
  settings.InitialPlanetFighters = 5555;
  settings.InitialPlanetCitadel = 3;
  settings.InitialCitadelCredits = 77777;
  settings.InitialPlanetShieldLevel = 70000;  // more than the 16-bit field holds
  Open();
  PlanetRecord planet = FilledRecord<PlanetRecord>();
  EXPECT_EQ(CreateHomePlanet(Context(), "Taska ii", kCorporation, kHome, planet), 2);

  EXPECT_EQ(lines(),
            (std::vector<std::string>{"\xAF Creating Home Planet Taska ii in sector 15..."}));
  // Only the type is drawn: the name is given, so no name draws come before it.
  const uint8_t type = static_cast<uint8_t>(twin.Next(7));
  // The record is read from the file first: the free record 2 is full of 0xAA too.
  ExpectedBytes<PlanetRecord::kSize> expected;
  expected.PutText(0, "TASKA II");
  expected.PutText(42, "THE ZOVIRIRADO UNION");
  PutU16(expected, 84, static_cast<uint16_t>(kTestDay));
  PutU16(expected, 86, static_cast<uint16_t>(kTestDay));
  for (std::size_t group : {88, 92, 96}) PutU32(expected, group, 11111);
  PutU32(expected, 100, 2222);
  PutU32(expected, 104, 3333);
  PutU32(expected, 108, 4444);
  expected.Put(112, {0, 100, 0, type});
  PutU32(expected, 116, 5555);
  expected.Put(120, {3});
  PutU16(expected, 121, kHome);
  expected.Put(123, {1});
  // The build days come from the cost table for the drawn type at level 3.
  PutU16(expected, 124, CitadelCostOf(type, 3)->build_days);
  PutU16(expected, 126, static_cast<uint16_t>(-12));
  PutU16(expected, 128, 65535);
  PutDouble(expected, 130, 77777.0);
  PutU16(expected, 138, 50);
  expected.Put(140, {1});
  expected.Zero(141, 31);
  EXPECT_EQ(expected.Differences(planet.bytes()), NoOffsets());
  // The caller writes it.
  EXPECT_EQ(
      DifferingOffsets(Stored<PlanetRecord>("TWPLAN.DAT", 2).bytes(), universe.planets[2].bytes()),
      NoOffsets());
}

// Levels 0 and 7 have no cost-table entry, so the home planet keeps the level but gets 0 building
// days.
TEST_F(FactionSetupTest, CitadelLevelsWithoutTableEntriesTakeNoBuildingDays) {
  Open();
  for (uint8_t level : {0, 7}) {
    settings.InitialPlanetCitadel = level;
    PlanetRecord planet;
    CreateHomePlanet(Context(), "ZORVASHIA", kCorporation, kHome, planet);
    EXPECT_EQ(planet.CitadelLevel(), level);
    EXPECT_EQ(planet.CitadelBuildDays(), 0) << "level " << int{level};
  }
}

}  // namespace
}  // namespace zorv::testing
