/*
 * Tests twdump's parts and its command line. The record text functions render each field as an
 * indented "Name: value" line, with a meaning in brackets where the value has one. FindDumpFile
 * looks files up by file name or short name. The file, record and directory dumps run over a
 * directory built with MiniUniverse, and the command's exit codes are checked for success, file
 * problems and usage errors. A generated universe must dump every in-use user and no other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/hostdata/records.h"
#include "tests/support/mini_universe.h"
#include "tests/support/temp_dir.h"
#include "tools/twdump/dump_files.h"
#include "tools/twdump/record_text.h"
#include "tools/twdump/twdump_cli.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::MiniUniverse;
using testing::TempDir;

// Whether the lines hold the line, showing them all when they do not.
::testing::AssertionResult Has(const std::vector<std::string>& lines, const std::string& line) {
  // The whole line must match exactly, not just a part of it.
  if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
    return ::testing::AssertionSuccess();
  }
  // On failure, every line is printed, so the mismatch can be seen.
  return ::testing::AssertionFailure()
         << "no line \"" << line << "\" in " << ::testing::PrintToString(lines);
}

TEST(RecordTextTest, SectorShowsEveryFieldByName) {
  SectorRecord sector;
  sector.SetNebulaName("Orion System");
  sector.SetBeacon("Keep out");
  sector.SetWarp(1, 3);
  sector.SetWarp(2, 7);
  sector.SetWarp(3, 19);
  sector.SetPortNumber(-2);
  sector.SetNavHazard(25);
  sector.SetFighters(1500);
  sector.SetFighterOwner(CorporationOwnerCode(2));
  sector.SetArmidMines(12);
  sector.SetLimpetMines(3);
  sector.SetMineOwner(7);
  sector.SetFighterMode(1);
  // Each field is checked in its fixed order. Unset warp slots show 0, port -2 shows as destroyed,
  // corporation 2's owner code shows as -12, and fighter mode 1 shows as toll.
  EXPECT_EQ(SectorFields(sector),
            (Lines{"  NebulaName: \"Orion System\"", "  Beacon: \"Keep out\"",
                   "  Warps: 3 7 19 0 0 0", "  PortNumber: -2 (destroyed)", "  NavHazard: 25",
                   "  Fighters: 1500", "  FighterOwner: -12 (corp 2)", "  ArmidMines: 12",
                   "  LimpetMines: 3", "  MineOwner: 7 (user 7)", "  FighterMode: 1 (toll)"}));
}

TEST(RecordTextTest, UserShowsTextsInUtf8DaysVisitsAndCredits) {
  UserRecord user;
  user.SetTraderName("Ren\x82 \x01");  // code page 437: e acute, smiling face
  user.SetLoginName("RENE");
  user.SetLastDay(static_cast<int16_t>(34699));
  user.SetKilledBy(-2);
  // Five sectors are marked visited; they are shown as a count and ranges, so 1, 2 and 3 collapse
  // to "1-3".
  for (int s : {1, 2, 3, 9, 20}) MarkSectorVisited(user, s, 20);
  user.SetCorporation(0);
  user.SetShipNumber(4);
  user.SetCredits(1234.5);
  user.SetAlignment(-300);
  // Exactly 14 field lines are expected, though only some are checked one by one.
  const Lines lines = UserFields(user, 20);
  EXPECT_TRUE(Has(lines, "  TraderName: \"Ren\u00e9 \u263a\""));
  EXPECT_TRUE(Has(lines, "  LastDay: 34699 (01/01/95)"));
  EXPECT_TRUE(Has(lines, "  KilledBy: -2 (special)"));
  EXPECT_TRUE(Has(lines, "  SectorsVisited: 5 (1-3 9 20)"));
  EXPECT_TRUE(Has(lines, "  Corporation: 0 (none)"));
  EXPECT_TRUE(Has(lines, "  ShipNumber: 4"));
  EXPECT_TRUE(Has(lines, "  Alignment: -300"));
  EXPECT_TRUE(Has(lines, "  Credits: 1234.50"));
  EXPECT_EQ(lines.size(), 14u);
}

TEST(RecordTextTest, ClassesTypesAndMoneyAreNamed) {
  ShipRecord ship;
  ship.SetShipClass(16);
  ship.SetLongRangeScanner(2);
  ship.SetLimpetOwner(CorporationOwnerCode(1));
  const Lines ship_lines = ShipFields(ship);
  EXPECT_TRUE(Has(ship_lines, "  ShipClass: 16 (Interdictor Cruisor)"));
  EXPECT_TRUE(Has(ship_lines, "  LongRangeScanner: 2 (holographic)"));
  EXPECT_TRUE(Has(ship_lines, "  LimpetOwner: -11 (corp 1)"));
  // Class 20 has no name, so it shows as unknown.
  ship.SetShipClass(20);
  EXPECT_TRUE(Has(ShipFields(ship), "  ShipClass: 20 (unknown)"));

  PlanetRecord planet;
  planet.SetPlanetType(6);
  planet.SetCitadelCredits(2500000.126);
  planet.SetOwner(0);
  const Lines planet_lines = PlanetFields(planet);
  EXPECT_TRUE(Has(planet_lines, "  PlanetType: 6 (Vaporous/Gaseous)"));
  // The credits are shown with two decimals, so 2500000.126 shows as 2500000.13.
  EXPECT_TRUE(Has(planet_lines, "  CitadelCredits: 2500000.13"));
  EXPECT_TRUE(Has(planet_lines, "  Owner: 0 (nobody)"));
}

TEST(RecordTextTest, OwnerCodesAndRanges) {
  // Positive codes are users and 0 is nobody; -11 is corporation 1, while -10 and -3 are special.
  // Runs of two or more numbers become a dash range, so 7 and 8 give "7-8".
  EXPECT_EQ(OwnerText(7), "7 (user 7)");
  EXPECT_EQ(OwnerText(0), "0 (nobody)");
  EXPECT_EQ(OwnerText(-11), "-11 (corp 1)");
  EXPECT_EQ(OwnerText(-10), "-10 (special)");
  EXPECT_EQ(OwnerText(-3), "-3 (special)");
  EXPECT_EQ(RangesText({}), "");
  EXPECT_EQ(RangesText({4}), "4");
  EXPECT_EQ(RangesText({1, 2, 3, 5, 7, 8}), "1-3 5 7-8");
}

TEST(DumpFilesTest, FilesAreFoundByNameOrShortNameInAnyCase) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {
      {"TWSECT.DAT", "TWSECT.DAT"}, {"twsect.dat", "TWSECT.DAT"}, {"sect", "TWSECT.DAT"},
      {"Sector", "TWSECT.DAT"},     {"USER", "TWUSER.DAT"},       {"ship", "TWSHIP.DAT"},
      {"planet", "TWPLAN.DAT"},     {"port", "TWPORT.DAT"},       {"corp", "TWCORP.DAT"},
      {"msg", "TWSMF.DAT"},         {"Journal", "TWOPENG.DAT"},   {"config", "TWCFIG.DAT"},
      {"twcfig", "TWCFIG.DAT"},
  };
  for (const auto& c : cases) {
    const DumpFileInfo* file = FindDumpFile(c.name);
    ASSERT_NE(file, nullptr) << c.name;
    EXPECT_EQ(file->file_name, c.file) << c.name;
  }
  // A name without its extension must find the same table entry, compared by pointer.
  EXPECT_EQ(FindDumpFile("TWSECT"), FindDumpFile("sect"));
  // Extra letters or an empty name match no file.
  EXPECT_EQ(FindDumpFile("sectx"), nullptr);
  EXPECT_EQ(FindDumpFile(""), nullptr);
}

// A small directory: users 2 and 4 in use, a journal of two lines.
class DumpDirTest : public ::testing::Test {
 protected:
  // Users 2 and 4 are in use; user 3 has a name but stays free. The journal has two records, and
  // everything is written into the temporary folder.
  DumpDirTest() : universe({.sectors = 12, .users = 5, .ships = 3, .planets = 2, .ports = 2}) {
    for (int n : {2, 4}) {
      universe.users[n].SetInUse(1);
      universe.users[n].SetTraderName("Trader " + std::to_string(n));
      universe.users[n].SetLoginName("T" + std::to_string(n));
    }
    universe.users[3].SetTraderName("Gone");  // free: InUse is 0
    universe.journal.resize(2);
    universe.journal[0].SetText("first line");
    universe.journal[1].SetText("second line");
    universe.Write(dir.path().string());
  }

  std::string Dir() const { return dir.path().string(); }
  // Both streams are cleared, so each check sees the text of one run only.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunTwdump(args, out, err);
  }
  // Record headers start at the left edge; field lines are indented, and empty separator lines are
  // skipped.
  static std::vector<std::string> Headers(const Lines& lines) {
    std::vector<std::string> headers;
    for (const std::string& line : lines) {
      if (!line.empty() && line[0] != ' ') headers.push_back(line);
    }
    return headers;
  }

  TempDir dir;
  MiniUniverse universe;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(DumpDirTest, FileDumpShowsTheRecordsInUse) {
  // Only users in use get a block, while every journal record does, from #0.
  EXPECT_EQ(Headers(DumpFileRecords(Dir(), *FindDumpFile("user"))),
            (std::vector<std::string>{"TWUSER.DAT #2", "TWUSER.DAT #4"}));
  EXPECT_EQ(Headers(DumpFileRecords(Dir(), *FindDumpFile("journal"))),
            (std::vector<std::string>{"TWOPENG.DAT #0", "TWOPENG.DAT #1"}));
  // Record 0 of the message file is the placeholder, not a message.
  EXPECT_TRUE(DumpFileRecords(Dir(), *FindDumpFile("msg")).empty());
  // The file holds record 0 plus 12 sectors, and 12 blocks are expected.
  EXPECT_EQ(Headers(DumpFileRecords(Dir(), *FindDumpFile("sect"))).size(), 12u);
}

TEST_F(DumpDirTest, RecordDumpShowsAFreeRecordToo) {
  EXPECT_EQ(Run({Dir(), "user", "3"}), twdump_exit::kOk);
  const std::string text = out.str();
  // Asking for a record by number shows it even when it is free, with its header first and its
  // first field right after.
  EXPECT_EQ(text.rfind("TWUSER.DAT #3\n  TraderName: \"Gone\"\n", 0), 0u) << text;
  EXPECT_NE(text.find("  InUse: 0\n"), std::string::npos);
  // The short name works in upper case, and the placeholder record 0 can be asked for directly.
  EXPECT_EQ(Run({Dir(), "MSG", "0"}), twdump_exit::kOk);
  EXPECT_NE(out.str().find("  Recipient: 1 (user 1)\n"), std::string::npos) << out.str();
}

TEST_F(DumpDirTest, DirectoryDumpStartsWithTheConfiguration) {
  const Lines lines = DumpDirectory(Dir());
  const std::vector<std::string> headers = Headers(lines);
  ASSERT_FALSE(headers.empty());
  EXPECT_EQ(headers.front(), "TWCFIG.DAT #0");
  // With 12 sectors, the configuration's special ports read 11 12 0.
  EXPECT_TRUE(Has(lines, "  SpecialPorts: 11 12 0"));
  EXPECT_TRUE(Has(headers, "TWSECT.DAT #12"));
  EXPECT_TRUE(Has(headers, "TWUSER.DAT #4"));
  EXPECT_FALSE(Has(headers, "TWUSER.DAT #3"));
  EXPECT_EQ(headers.back(), "TWOPENG.DAT #1");
  // Blocks are parted by exactly one empty line.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), static_cast<long>(headers.size()) - 1);
}

TEST_F(DumpDirTest, MissingShortAndAbsentRecordsFailWithExitCodeOne) {
  std::filesystem::resize_file(dir.File("TWSHIP.DAT"), ShipRecord::kSize * 3);  // 4 needed
  std::filesystem::remove(dir.File("TWPLAN.DAT"));
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{Dir(), "planet"}, "TWPLAN.DAT"},
      {{Dir()}, "TWSHIP.DAT is short"},  // the first faulty file in the order of the dump
      {{Dir(), "ship"}, "TWSHIP.DAT is short"},
      {{Dir(), "sect", "13"}, "TWSECT.DAT has no record 13: it holds records 0 to 12"},
      {{Dir() + "/nowhere", "config"}, "TWCFIG.DAT"},
  };
  // Each case must fail with the file-problem code, and err must start with "twdump: " and contain
  // the expected text.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), twdump_exit::kFileProblem) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(err.str().rfind("twdump: ", 0), 0u);
  }
  // The ships that are there can still be looked at one by one.
  EXPECT_EQ(Run({Dir(), "ship", "2"}), twdump_exit::kOk);
}

TEST_F(DumpDirTest, BadArgumentsGiveUsageAndExitCodeTwo) {
  // No arguments, an unknown file, a negative record, a record that is not a number, and one
  // argument too many.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {Dir(), "nosuchfile"},
                                                       {Dir(), "sect", "-1"},
                                                       {Dir(), "sect", "x"},
                                                       {Dir(), "a", "1", "2"}};
  for (const auto& args : cases) {
    EXPECT_EQ(Run(args), twdump_exit::kUsage) << ::testing::PrintToString(args);
    // The usage text goes to err, and nothing goes to out.
    EXPECT_NE(err.str().find("usage: twdump DIR [FILE [RECORD]]"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(TwdumpTest, GeneratedUniverseDumpsEveryFileItHas) {
  TempDir temp;
  UniverseOptions options;
  options.sectors = 100;
  const Universe universe = BuildUniverse(options);
  WriteUniverse(universe, temp.File("tw"));
  std::ostringstream out, err;
  ASSERT_EQ(RunTwdump({temp.File("tw")}, out, err), twdump_exit::kOk) << err.str();
  const std::string text = out.str();
  // With 100 sectors, the last sector record is #100; port #40 must be there as well.
  for (const char* header : {"TWCFIG.DAT #0\n", "TWSECT.DAT #100\n", "TWPORT.DAT #40\n"}) {
    EXPECT_NE(text.find(header), std::string::npos) << header;
  }
  // Each user from 1 on must be shown exactly when it is in use.
  for (std::size_t n = 1; n < universe.users.size(); ++n) {
    const bool shown = text.find("TWUSER.DAT #" + std::to_string(n) + "\n") != std::string::npos;
    EXPECT_EQ(shown, UserInUse(universe.users[n])) << "user " << n;
  }
}

}  // namespace
}  // namespace zorv
