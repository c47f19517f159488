/*
 * Checks DailyRoutine on a day built by DailyFixture: a day to run loads the warp table and ends
 * with a finished line, a day off prints two lines and leaves the user file as it was, and the
 * fixture's helpers place faction records that the run then reads back.
 */
#include "daily/daily_routine.h"

#include "tests/daily/daily_fixture.h"

namespace zorv::daily {
namespace {

using testing::DailyFixture;
using testing::Lines;
using testing::ReadFile;

using DailyRoutineTest = DailyFixture;

TEST_F(DailyRoutineTest, ADayToRunLoadsTheWarpsAndFinishes) {
  DailyRun& run = Open();
  DailyRoutine(run);
  ASSERT_GE(lines().size(), 4u);
  EXPECT_EQ(lines().front(), "\xAF Checking Day...");
  EXPECT_TRUE(HasLine("\xAF Reading Sector data for course plotting..."));
  EXPECT_EQ(lines().back(), "\xAF Finished...");
  // The fixture links the sectors in a chain, so sector 2's warps are its neighbours 1 and 3.
  EXPECT_EQ(run.warps.Warp(2, 1), 1);
  EXPECT_EQ(run.warps.Warp(2, 2), 3);
}

TEST_F(DailyRoutineTest, NotADayToRunTouchesNothing) {
  DailyRun& run = Open();
  // Open() sets RunToday, so it must be cleared after Open() and before the routine.
  run.RunToday = false;
  // The user file is copied byte for byte before the routine so it can be compared afterwards.
  const std::string users = ReadFile(GameFile("TWUSER.DAT"));
  DailyRoutine(run);
  EXPECT_EQ(lines(), (Lines{"\xAF Checking Day...", "\xAF Today is not the day to run..."}));
  EXPECT_EQ(ReadFile(GameFile("TWUSER.DAT")), users);
}

// The fixture's helpers place the faction as the installer would.
TEST_F(DailyRoutineTest, TheFixturePlacesTheFaction) {
  MakeTerritory(15);
  AddFactionCorporation();
  AddFactionPlanet(2, 15);
  AddFactionPlayer(1, 3, 4, 15);
  DailyRun& run = Open();
  EXPECT_EQ(run.HomeSector, 15);
  // The fixture's corporation 1 gives the faction owner code -11.
  EXPECT_EQ(run.FactionOwner(), -11);
  EXPECT_EQ(Sector(15).NebulaName(), "Vosskendar C-5 Nebulae");
  EXPECT_EQ(Planet(2).Owner(), -11);
  const PlayerInPlay player = Player(3);
  // The login name is the faction's login name followed by player number 1.
  EXPECT_EQ(player.user.LoginName(), "ZOVIRIRADO1");
  EXPECT_EQ(player.ship_number(), 4);
  EXPECT_EQ(player.ship.ShipName(), "Kesta-4");
}

}  // namespace
}  // namespace zorv::daily
