#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/faction/faction_data.h"
#include "daily/expansion.h"
#include "tests/daily/restock_fixture.h"

namespace zorv::daily {
namespace {

using testing::Green;
using testing::Lines;
using testing::ReadFile;
using testing::RestockFixture;
using testing::WriteFile;
using testing::Yellow;

const std::string kHome(kHomeNebulaName);
const std::string kTwelve = "Twelve Chars";
const std::string kInstallersLine = " 999Orion System\r\n";

// A universe of 1,300 sectors in a chain, so that four-digit sectors can be annexed.
class ExpansionAnnexTest : public RestockFixture {
 protected:
  ExpansionAnnexTest() : RestockFixture({.sectors = 1300}) { AddFactionCorporation(); }

  void SetWarps(uint16_t sector, std::array<uint16_t, 6> warps) {
    for (int slot = 1; slot <= 6; ++slot) universe.sectors[sector].SetWarp(slot, warps[slot - 1]);
  }
  void SetLanes(const std::string& lines) { WriteFile(RunFile("FEDSPACE.DAT"), lines); }
  std::string UninstallFile() const { return RunFile("ZORVASHI.UI"); }

  // The territory is sector 1000. Its warps lead to 42, 1234, 777 and 888 in this order; 42 leads
  // only to lane sectors and 777 only back, so each day annexes the next of them.
  void PrepareFourDays() {
    MakeTerritory(1000);
    SetWarps(1000, {42, 1234, 777, 888, 0, 0});
    SetWarps(777, {1000, 0, 0, 0, 0, 0});
    SetLanes("41\r\n43\r\n");
    universe.sectors[42].SetNebulaName("Vesta");
    universe.sectors[1234].SetNebulaName(kTwelve);
    universe.sectors[888].SetNebulaName(kHome + " ");  // not the territory: padded
  }

  // The sector as it was, now the territory's.
  SectorRecord Annexed(int number) const {
    SectorRecord sector = universe.sectors[number];
    sector.SetNebulaName(kHomeNebulaName);
    sector.SetBeacon("< WARNING - ZOVIRIRADO SPACE >");
    return sector;
  }
};

TEST_F(ExpansionAnnexTest, EachDayAnnexesOneSectorAndRecordsItsOldName) {
  PrepareFourDays();
  WriteFile(UninstallFile(), kInstallersLine);
  Open();

  for (int day = 0; day < 4; ++day) ExpandTerritory(run());

  EXPECT_EQ(lines(), (Lines{"  \xAF Converting sector 42 in Vesta to " + kHome + "...",
                            "  \xAF Converting sector 1234 in Twelve Chars to " + kHome + "...",
                            "  \xAF Converting sector 777 in *Unexplored* to " + kHome + "...",
                            "  \xAF Converting sector 888 in " + kHome + " to " + kHome + "..."}));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "Converting sector ") + Yellow("1234") + Green(" in ") +
                         Yellow(kTwelve) + Green(" to ") + Yellow(kHome) + Green("...")));
  EXPECT_TRUE(LogHasLine(Green(Mark(1) + "Converting sector ") + Yellow("777") + Green(" in ") +
                         AnsiDarkGray() + "*Unexplored*" + Green(" to ") + Yellow(kHome) +
                         Green("...")));
  EXPECT_EQ(ReadFile(UninstallFile()), kInstallersLine + "  42Vesta\r\n" + "1234" + kTwelve +
                                           "\r\n" + " 777\r\n" + " 888" + kHome + " \r\n");
  for (int number : {42, 1234, 777, 888}) {
    SCOPED_TRACE(::testing::Message() << "sector " << number);
    EXPECT_SAME_RECORD(Sector(number), Annexed(number));
  }
  for (int kept : {41, 43, 1000, 1233, 1235}) {
    EXPECT_SAME_RECORD(Sector(kept), universe.sectors[kept]);
  }
}

// Only the first qualifying neighbour of the lowest territory sector that has one: FedSpace, the
// special-port sectors, lane sectors, empty slots and warps beyond the universe never qualify.
TEST_F(ExpansionAnnexTest, FedSpaceLanesAndEmptySlotsAreNeverAnnexed) {
  MakeTerritory(20);
  SetWarps(20, {5, 12, 30, 0, 7000, 21});
  MakeTerritory(21);
  SetWarps(21, {20, 0, 0, 0, 0, 0});
  MakeTerritory(1233);  // chain: 1232 (a lane sector), then 1234
  SetLanes("30\r\n1232\r\n");
  universe.sectors[1234].SetNebulaName(kTwelve);
  Open();

  ExpandTerritory(run());

  EXPECT_EQ(lines(), Lines{"  \xAF Converting sector 1234 in Twelve Chars to " + kHome + "..."});
  EXPECT_SAME_RECORD(Sector(1234), Annexed(1234));
  for (int kept : {5, 12, 20, 21, 30, 1232, 1233}) {
    EXPECT_SAME_RECORD(Sector(kept), universe.sectors[kept]);
  }
  EXPECT_FALSE(std::filesystem::exists(UninstallFile()));  // absent, and not created
}

TEST_F(ExpansionAnnexTest, WithNothingToAnnexNothingChanges) {
  MakeTerritory(20);
  SetWarps(20, {5, 30, 7000, 20, 0, 0});
  SetLanes("30\r\n");
  WriteFile(UninstallFile(), kInstallersLine);
  Open();
  const std::string sectors = ReadFile(GameFile("TWSECT.DAT"));
  ExpandTerritory(run());
  EXPECT_EQ(lines(), Lines{});
  EXPECT_EQ(ReadFile(GameFile("TWSECT.DAT")), sectors);
  EXPECT_EQ(ReadFile(UninstallFile()), kInstallersLine);
}

// A sector is annexed whatever becomes of its record; a record file that is there but takes no
// line is reported, since the sector will stay the faction's after removal.
TEST_F(ExpansionAnnexTest, AnUninstallFileThatTakesNoLineIsReported) {
  PrepareFourDays();
  std::filesystem::create_directory(UninstallFile());
  Open();

  ExpandTerritory(run());

  EXPECT_EQ(lines(), (Lines{"  \xAF Converting sector 42 in Vesta to " + kHome + "...",
                            "    \xAF Error Writing Uninstall file ZORVASHI.UI, sector 42 will "
                            "not be restored."}));
  EXPECT_TRUE(LogHasLine(AnsiRed() + Mark(2) + "Error Writing Uninstall file " + AnsiLightRed() +
                         "ZORVASHI.UI" + AnsiRed() + ", sector " + AnsiLightRed() + "42" +
                         AnsiRed() + " will not be restored."));
  EXPECT_SAME_RECORD(Sector(42), Annexed(42));
  EXPECT_TRUE(std::filesystem::is_empty(UninstallFile()));

  if (::geteuid() == 0) return;  // permissions do not stop root
  std::filesystem::remove(UninstallFile());
  WriteFile(UninstallFile(), kInstallersLine);
  ASSERT_EQ(::chmod(UninstallFile().c_str(), 0444), 0);
  ExpandTerritory(run());
  EXPECT_EQ(lines().back(),
            "    \xAF Error Writing Uninstall file ZORVASHI.UI, sector 1234 will not be restored.");
  EXPECT_SAME_RECORD(Sector(1234), Annexed(1234));
  EXPECT_EQ(ReadFile(UninstallFile()), kInstallersLine);
}

}  // namespace
}  // namespace zorv::daily
