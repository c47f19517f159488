/*
 * Tests the day-summary tool's pieces. LastRunLines keeps only the lines after the last dated
 * header of a log. CountEvents tallies fights, planets, sectors and citadels from those lines.
 * PlayerState words a user's situation. CheckRemoval compares an uninstall record with the sectors
 * of a generated universe.
 */
#include <gtest/gtest.h>

#include "core/faction/faction_data.h"
#include "core/faction/uninstall_record.h"
#include "core/runtime/ansi.h"
#include "tests/support/temp_dir.h"
#include "tools/twsummary/day_summary.h"
#include "tools/twsummary/log_events.h"
#include "tools/twsummary/removal_check.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

// Joins the lines into one log text, ending each line, the last one included, with a carriage
// return and a line feed.
std::string Log(const std::vector<std::string>& lines) {
  std::string log;
  for (const std::string& line : lines) log += line + "\r\n";
  return log;
}

TEST(LogEventsTest, OnlyTheLastRunCounts) {
  const std::string& divider = DividerLine();
  const std::string log =
      Log({divider, "05/28/39 - 04:44:10 AM", divider,
           "  \xAF Vek Halkor Captured  planet Old [3]; returning to home sector...", divider,
           AnsiLightBlue() + divider, AnsiYellow() + "05/29/39 - 04:44:12 AM", divider,
           AnsiGreen() + "\xAF Checking Day... ", "  \xAF Creating Planet X...", divider});
  // The log holds two runs, and only the second, wrapped in ANSI color codes, is kept. The date
  // and divider lines are dropped, and the first kept line comes back without its green prefix.
  const std::vector<std::string> lines = LastRunLines(log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "\xAF Checking Day... ");
  const DayEvents events = CountEvents(lines);
  EXPECT_TRUE(events.found);
  // The capture in the first run is not counted, so planets_claimed stays 0.
  EXPECT_EQ(events.planets_claimed, 0);
  EXPECT_EQ(events.planets_created, 1);
  // An empty log yields no lines, and found stays false.
  EXPECT_FALSE(CountEvents(LastRunLines("")).found);
}

TEST(LogEventsTest, FightsEndInAWinOrALoss) {
  const DayEvents events = CountEvents({
      "    \xAF Vek receives 10 damage from the attack...",
      "    \xAF Vek attacks Joe's, [3] Merchant, [12]...",
      "    \xAF Vek receives 900 damage from the attack...",
      "      \xAF Enemy ship booby-trapped with Corbomite devices... ",
      "  \xAF Damage exceeded strength; Vek is out of the game for 3 days...",
      "  \xAF Damage exceeded strength; Ork is out of the game for 3 days...",
      "  \xAF Vek DESTROYS Starport Zed [4]...",
      "  \xAF Vek Destroyed  planet P [2]; returning to home Sector...",
      "    \xAF Destroying planet Q...",
      "  \xAF Vek Captured  planet R [5]; returning to home sector...",
      "  \xAF Converting sector 19 in Titus to Vosskendar C-5 Nebulae...",
      "  \xAF Upgrading Planet ZORVASHIA's Citadel...",
  });
  EXPECT_EQ(events.enemy_ships_destroyed, 1);
  EXPECT_EQ(events.faction_ships_lost, 2);
  EXPECT_EQ(events.ports_destroyed, 1);
  // Both the "Destroyed planet" line and the "Destroying planet" line count toward the two planets
  // destroyed.
  EXPECT_EQ(events.planets_destroyed, 2);
  EXPECT_EQ(events.planets_claimed, 1);
  EXPECT_EQ(events.sectors_annexed, 1);
  EXPECT_EQ(events.citadels_upgraded, 1);
}

TEST(DaySummaryTest, PlayerStates) {
  UserRecord user;
  user.SetSector(145);
  user.SetShipNumber(4);
  user.SetTurns(40);
  user.SetLastDay(100);
  // Home is sector 145 and today is day 100. Each change below adds a state that outranks the one
  // before: no turns outranks being in space, no ship outranks no turns, and a last day after
  // today outranks all of them.
  EXPECT_EQ(PlayerState(user, 145, 100), "at home");
  user.SetSector(7);
  EXPECT_EQ(PlayerState(user, 145, 100), "in space");
  user.SetTurns(0);
  EXPECT_EQ(PlayerState(user, 145, 100), "out of turns");
  user.SetShipNumber(0);
  EXPECT_EQ(PlayerState(user, 145, 100), "no ship");
  user.SetLastDay(101);
  // The days out are the last day minus today: 101 - 100 gives "1 day", and 103 - 100 gives "3
  // days".
  EXPECT_EQ(PlayerState(user, 145, 100), "out of the game for 1 day");
  user.SetLastDay(103);
  EXPECT_EQ(PlayerState(user, 145, 100), "out of the game for 3 days");
}

TEST(RemovalCheckTest, NamesWhatIsLeftAndWhatWasNotRestored) {
  testing::TempDir temp;
  UniverseOptions options;
  options.sectors = 100;
  GenerateUniverse(options, temp.path().string());
  GameSnapshot game = ReadGameSnapshot(temp.path().string());
  const std::string old_name = game.Sector(7).NebulaName();
  const std::string record = UninstallLine(7, old_name) + UninstallLine(0, "Nowhere");
  const RemovalCheck clean = CheckRemoval(game, record, {7, 2});
  // Sector 7 still carries the name the record gives it, so nothing is left to restore.
  EXPECT_TRUE(clean.clean());
  EXPECT_EQ(clean.converted, 1);  // the line of sector 0 names no sector of the universe

  // Sector 7 still in the faction's nebula: not restored, and a faction record left.
  std::string bytes = game.sectors.bytes();
  SectorRecord sector = game.Sector(7);
  sector.SetNebulaName(kHomeNebulaName);
  // Sector n's bytes start n records into the block, here 7 * kSize. The changed sector is copied
  // into a copy of the block, and the block is then rebuilt, so CheckRemoval sees the new name.
  std::copy(sector.bytes().begin(), sector.bytes().end(), bytes.begin() + 7 * SectorRecord::kSize);
  game.sectors = RecordBlock(bytes, SectorRecord::kSize);
  const RemovalCheck left = CheckRemoval(game, record, {7, 2});
  EXPECT_FALSE(left.clean());
  EXPECT_EQ(left.restored, 0);
  ASSERT_EQ(left.left.size(), 1u);
  EXPECT_EQ(left.left[0], "sector 7 belongs to the faction");
  ASSERT_EQ(left.not_restored.size(), 1u);
  // The message quotes the name just written into sector 7, kHomeNebulaName.
  EXPECT_NE(left.not_restored[0].find("sector 7 is called \"Vosskendar C-5 Nebulae\""),
            std::string::npos);
}

}  // namespace
}  // namespace zorv
