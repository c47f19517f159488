// The uninstaller as cron starts it, on an installed faction laid out record by record: what it
// removes, what it keeps, what it restores, and how it stops.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fault/fault_run.h"
#include "tests/install/program_folder.h"

namespace zorv {
namespace {

using testing::kOutMark;
using testing::ProgramRun;
using testing::ReadFile;

// Ships, planets and sectors hold this code where a positive owner names a user, as the owners 1,
// 2 and 4 below do.
constexpr OwnerCode kFaction = -12;  // corporation 2 of ZORVASHI.DAT
// Longer than the 41 bytes a restored nebula name keeps, so restoring it shows the cut.
const std::string kLongName = "An Old Nebula Name That Is Longer Than Forty-One";

class UninstallProgramTest : public testing::ProgramFolderTest {
 public:
  // Thirty sectors, so the uninstall record's lines naming sector 0 or 999 fall outside and are
  // skipped.
  UninstallProgramTest() : ProgramFolderTest({.sectors = 30}) {
    universe.LinkChain();
    // Corporations 2 and 5 hold the faction's name in upper and lower case and are both deleted; 1
    // and 3, whose name has no printable byte, must keep every byte.
    NameCorp(1, "HUMANS UNITED");
    NameCorp(2, "THE ZOVIRIRADO UNION");
    NameCorp(3, "\x01\x02\x03");  // a name without a printable byte
    NameCorp(5, "the zovirirado union remnant");

    // Users 2 and 3, in corporation 2 with faction logins, are deleted; 4, in corporation 1, is
    // kept with a 'Keeping player' line; 5, in corporation 2 with an unprintable login, keeps
    // every byte and gets no line.
    AddUser(1, "Human Trader", "HUMAN", 1);
    AddUser(2, "Vek Halkor", "ZOVIRIRADO1", 2);
    AddUser(3, "Vek Ostra'an", "zovirirado2", 2);  // any letter case
    AddUser(4, "Look Alike", "XZOVIRIRADO", 1);    // a human with a faction-like login
    AddUser(5, "\x01\x02", "\x01\x02", 2);

    // Ship 1, in use, loses the faction's limpet; ship 6, not in use, and ship 7, whose limpet is
    // user 1's, keep theirs. Ships 2 (the faction's) and 3 (user 2's) go with the players; 4, not
    // in use, and 5, the look-alike's, stay.
    AddShip(1, "Rocinante", 1, 1).SetLimpetOwner(kFaction);
    AddShip(2, "Kesta-2", kFaction, 1);
    AddShip(3, "Kesta-3", 2, 1);
    AddShip(4, "Old Wreck", 2, 0);  // not in use: left as it is
    AddShip(5, "Lookalike's Ship", 4, 1);
    AddShip(6, "Parked", 1, 0).SetLimpetOwner(kFaction);  // not in use: the limpet stays
    AddShip(7, "Other Limpet", 1, 1).SetLimpetOwner(1);

    // Planets 2 and 3, in use and owned by the faction, are deleted whoever made them; 1 is a
    // human's and 4 is not in use, so both keep every byte.
    AddPlanet(1, "EARTH", "HUMANS UNITED", 1, 1);
    AddPlanet(2, "ZORVASHIA", "THE ZOVIRIRADO UNION", kFaction, 1);
    AddPlanet(3, "CAPTURED", "HUMANS UNITED", kFaction, 1);
    AddPlanet(4, "RUIN", "THE ZOVIRIRADO UNION", kFaction, 0);

    // Message 1 goes to user 2, a faction player, and is deleted by clearing its recipient;
    // message 2, to user 1, stays.
    universe.messages.resize(3);
    universe.messages[1].SetRecipient(2);
    universe.messages[1].SetText("to the faction");
    universe.messages[2].SetRecipient(1);
    universe.messages[2].SetText("to the human");

    // Sectors 20 to 24 as the installer leaves them, plus user 1's mines. Restoring a sector named
    // in the record clears its name, beacon, fighters, the three raw 16-bit fields at offsets 116,
    // 118 and 120, and every mine, the human's included.
    for (int s = 20; s <= 24; ++s) {
      SectorRecord& sector = universe.sectors[s];
      sector.SetNebulaName("Vosskendar C-5 Nebulae");
      sector.SetBeacon("< WARNING - ZOVIRIRADO SPACE >");
      sector.SetFighters(1000);
      sector.SetFighterOwner(kFaction);
      sector.SetFighterMode(2);
      sector.SetU16(116, 7);
      sector.SetU16(118, 8);
      sector.SetU16(120, 9);
      sector.SetArmidMines(3);
      sector.SetLimpetMines(4);
      sector.SetMineOwner(1);
    }
    // Sector 19 is in no record line: only its fighters, the faction's, are cleared, and user 1's
    // mines stay.
    SectorRecord& fighters_only = universe.sectors[19];  // the faction's fighters, a human's mines
    fighters_only.SetFighters(500);
    fighters_only.SetFighterOwner(kFaction);
    fighters_only.SetArmidMines(5);
    fighters_only.SetLimpetMines(6);
    fighters_only.SetMineOwner(1);
    // Sector 18 holds only faction mines: both counts and the owner are cleared, and each count is
    // reported.
    SectorRecord& mines = universe.sectors[18];
    mines.SetArmidMines(21);
    mines.SetLimpetMines(22);
    mines.SetMineOwner(kFaction);
  }

  void NameCorp(int n, const std::string& name) {
    universe.corps[n].SetCorpName(name);
    universe.corps[n].SetCeoName("Chief");
  }
  void AddUser(int n, const std::string& name, const std::string& login, int corp) {
    UserRecord& u = universe.users[n];
    u.SetTraderName(name);
    u.SetLoginName(login);
    u.SetInUse(1);
    u.SetCorporation(static_cast<uint8_t>(corp));
  }
  // Returns the record so a caller can add a limpet; every ship sits in sector 25, outside the
  // sectors that hold defences.
  ShipRecord& AddShip(int n, const std::string& name, OwnerCode owner, uint8_t in_use) {
    ShipRecord& s = universe.ships[n];
    s.SetShipName(name);
    s.SetOwner(owner);
    s.SetInUse(in_use);
    s.SetSector(25);
    return s;
  }
  void AddPlanet(int n, const std::string& name, const std::string& creator, OwnerCode owner,
                 uint8_t in_use) {
    PlanetRecord& p = universe.planets[n];
    p.SetPlanetName(name);
    p.SetCreatorName(creator);
    p.SetOwner(owner);
    p.SetInUse(in_use);
    p.SetSector(20);
  }

  // The installed state: the game, ZORVASHI.DAT, the navigation files and the uninstall record.
  void Prepare(const std::string& uninstall_record) {
    WriteGame();
    WriteNavigation();
    // Home sector 20 and corporation 2, the faction that kFaction stands for.
    WriteInstallRecord(20, 2);
    testing::WriteFile(RunFile("ZORVASHI.UI"), uninstall_record);
  }
};

// Each line is a sector number right-aligned in four characters, then the old name. 21 has no name
// and is shown as *Unexplored Space*; 22's name begins with '*', is shown as written but stored
// empty; 23's is cut to 41 bytes. The last line, with no line end, has two raw high bytes, stored
// as they are but shown converted.
const std::string kRecord = "  20Vesta\r\n  21\r\n  22*Old Name\r\n  23" + kLongName +
                            "\r\ngarbage\r\n 999Far Away\r\n   0Zero\r\n  24\x8e\x99 Nebula";

// The indented form of each item line under a section header.
std::string Item(const std::string& text) { return "  " + kOutMark + " " + text; }

TEST_F(UninstallProgramTest, TheFactionGoesAndEverythingElseStays) {
  Prepare(kRecord);
  // An existing log, to show the run appends to it rather than replacing it.
  testing::WriteFile(RunFile("ZORVASHI.LOG"), "an old log\r\n");
  const ProgramRun run = Run("zorvunin");
  ASSERT_EQ(run.exit_code, 0) << run.out;

  // Limpets: only from ships in use.
  EXPECT_EQ(LinesFrom(run, kOutMark + " Removing Limpets", 3),
            (std::vector<std::string>{kOutMark + " Removing Limpets from Trader Ships...",
                                      Item("Removing Limpet from ship: Rocinante"),
                                      kOutMark + " Deleting/Unclaiming Planets..."}))
      << run.out;
  EXPECT_EQ(Ship(1).LimpetOwner(), 0);
  EXPECT_EQ(Ship(6).bytes(), universe.ships[6].bytes());
  EXPECT_EQ(Ship(7).bytes(), universe.ships[7].bytes());

  // Planets in use that the faction made or owns.
  EXPECT_EQ(LinesFrom(run, kOutMark + " Deleting/Unclaiming", 4),
            (std::vector<std::string>{
                kOutMark + " Deleting/Unclaiming Planets...", Item("Deleting Planet: ZORVASHIA"),
                Item("Deleting Planet: CAPTURED"), kOutMark + " Deleting Corporation..."}));
  EXPECT_EQ(Planet(2).InUse(), 0);
  EXPECT_EQ(Planet(3).InUse(), 0);
  EXPECT_EQ(Planet(1).bytes(), universe.planets[1].bytes());
  EXPECT_EQ(Planet(4).bytes(), universe.planets[4].bytes());

  // Corporations named so, record 0 ending with a copy of the last one.
  EXPECT_EQ(LinesFrom(run, kOutMark + " Deleting Corporation", 4),
            (std::vector<std::string>{kOutMark + " Deleting Corporation...",
                                      Item("Deleting Corp: THE ZOVIRIRADO UNION"),
                                      Item("Deleting Corp: the zovirirado union remnant"),
                                      kOutMark + " Deleting Players & Ships..."}));
  EXPECT_EQ(Corp(2).CorpName(), "");
  EXPECT_EQ(Corp(5).CorpName(), "");
  // Record 0 must equal corporation 5 as the fixture set it up, name and all, not the cleared
  // record.
  EXPECT_EQ(Corp(0).bytes(), universe.corps[5].bytes());
  EXPECT_EQ(Corp(1).bytes(), universe.corps[1].bytes());
  EXPECT_EQ(Corp(3).bytes(), universe.corps[3].bytes());

  // Players of the faction's corporation with their ships and messages; the look-alike stays.
  EXPECT_EQ(
      LinesFrom(run, kOutMark + " Deleting Players", 12),
      (std::vector<std::string>{
          kOutMark + " Deleting Players & Ships...", Item("Deleting Ship: Kesta-2"),
          Item("Deleting Ship: Kesta-3"), Item("Deleting Player: Vek Halkor's Messages"),
          Item("Message To [2] From [0], Dated [] at [] Deleted..."), "to the faction",
          Item("Deleting Player: Vek Halkor"), Item("Deleting Player: Vek Ostra'an's Messages"),
          Item("Deleting Player: Vek Ostra'an"), Item("Keeping player: Look Alike"),
          kOutMark + " Deleting Deployed Fighters and Mines...",
          Item("Deleting 21 deployed Armid Mines in sector 18")}))
      << run.out;
  for (int n : {2, 3}) EXPECT_EQ(User(n).InUse(), 0) << n;
  for (int n : {2, 3}) EXPECT_EQ(Ship(n).InUse(), 0) << n;
  for (int n : {1, 4, 5}) EXPECT_EQ(User(n).bytes(), universe.users[n].bytes()) << n;
  for (int n : {4, 5}) EXPECT_EQ(Ship(n).bytes(), universe.ships[n].bytes()) << n;
  EXPECT_EQ(Message(1).Recipient(), 0);
  EXPECT_EQ(Message(2).bytes(), universe.messages[2].bytes());

  // Deployed defences: the faction's alone.
  EXPECT_EQ(Sector(19).Fighters(), 0);
  EXPECT_EQ(Sector(19).FighterOwner(), 0);
  EXPECT_EQ(Sector(19).ArmidMines(), 5);
  EXPECT_EQ(Sector(19).MineOwner(), 1);
  EXPECT_TRUE(HasLine(run, Item("Deleting 21 deployed Armid Mines in sector 18")));
  EXPECT_TRUE(HasLine(run, Item("Deleting 22 deployed Limpet Mines in sector 18")));
  EXPECT_EQ(Sector(18).ArmidMines(), 0);
  EXPECT_EQ(Sector(18).LimpetMines(), 0);
  EXPECT_EQ(Sector(18).MineOwner(), 0);

  // The converted sectors; lines naming no sector of the universe are skipped.
  EXPECT_EQ(LinesFrom(run, kOutMark + " Restoring Sector", 9),
            (std::vector<std::string>{
                kOutMark + " Restoring Sector Information...",
                Item("Restoring Sector 20 in Nebulae Vesta"),
                Item("Restoring Sector 21 in Nebulae *Unexplored Space*"),
                Item("Restoring Sector 22 in Nebulae *Old Name"),
                Item("Restoring Sector 23 in Nebulae " + kLongName),
                Item("Skipping the line \"garbage\": it names no sector of this universe..."),
                Item("Skipping the line \" 999Far Away\": it names no sector of this universe..."),
                Item("Skipping the line \"   0Zero\": it names no sector of this universe..."),
                Item("Restoring Sector 24 in Nebulae \u00C4\u00D6 Nebula")}))
      << run.out;
  // Sectors 21 and 22 end with an empty name, 23 with the first 41 bytes of kLongName, 24 with its
  // raw bytes unconverted.
  const std::string restored[] = {"Vesta", "", "", kLongName.substr(0, 41), "\x8e\x99 Nebula"};
  for (int s = 20; s <= 24; ++s) {
    SCOPED_TRACE(s);
    const SectorRecord sector = Sector(s);
    EXPECT_EQ(sector.NebulaName(), restored[s - 20]);
    EXPECT_EQ(sector.Beacon(), "");
    EXPECT_EQ(sector.Fighters(), 0);
    EXPECT_EQ(sector.FighterOwner(), 0);
    EXPECT_EQ(sector.FighterMode(), 0);
    for (std::size_t offset : {116u, 118u, 120u}) EXPECT_EQ(sector.U16(offset), 0);
    EXPECT_EQ(sector.ArmidMines(), 0);
    EXPECT_EQ(sector.LimpetMines(), 0);
    EXPECT_EQ(sector.MineOwner(), 0);
  }
  // Every sector outside 18 to 24 keeps every byte.
  for (int s = 1; s <= 30; ++s) {
    if (s < 18 || s > 24) {
      EXPECT_EQ(Sector(s).bytes(), universe.sectors[s].bytes()) << s;
    }
  }

  EXPECT_NE(Journal().back().find("THE ZOVIRIRADO UNION"), std::string::npos);
  EXPECT_NE(Journal().back().find(" has been removed from this universe..."), std::string::npos);
  EXPECT_TRUE(HasLine(run, kOutMark + " THE ZOVIRIRADO UNION has been removed from this "
                                      "universe..."));
  // The uninstall record, the installation record, the navigation files and the run lock are all
  // deleted once the faction is gone.
  for (const char* name : {"ZORVASHI.UI", "ZORVASHI.DAT", "FEDSPACE.DAT", "MAXHOPS.DAT",
                           "0&9PORTS.DAT", "ZORVASHI.LCK"}) {
    EXPECT_FALSE(RunFileExists(name)) << name;
  }
  const std::string log = ReadFile(RunFile("ZORVASHI.LOG"));
  // rfind at position 0 returns 0 only when the log still starts with the old text.
  EXPECT_EQ(log.rfind("an old log", 0), 0u) << "the uninstaller appends to the log";
  EXPECT_NE(log.find("Keeping player: Look Alike"), std::string::npos);

  // Gone for good: a second removal finds no installation and changes nothing.
  const auto before = Snapshot(GameDir());
  // With ZORVASHI.DAT deleted the program stops with exit code 1, and the game stays as the first
  // run left it.
  const ProgramRun again = Run("zorvunin");
  EXPECT_EQ(again.exit_code, 1) << again.out;
  EXPECT_TRUE(HasLine(again, "This error occurred: opening: ZORVASHI.DAT")) << again.out;
  EXPECT_EQ(Snapshot(GameDir()), before);
}

TEST_F(UninstallProgramTest, WithoutAReadableUninstallRecordTheSectorsKeepTheirNames) {
  // The uninstall record is missing, or a folder stands at its path. Either way the faction's
  // records go and ZORVASHI.DAT is deleted; only the folder case prints an open error and keeps
  // the path.
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder in its place" : "missing");
    // Prepare writes an empty record, removed at once so each variant decides what stands at the
    // path.
    Prepare("");
    std::filesystem::remove(RunFile("ZORVASHI.UI"));
    if (folder) std::filesystem::create_directory(RunFile("ZORVASHI.UI"));
    const ProgramRun run = Run("zorvunin");
    ASSERT_EQ(run.exit_code, 0) << run.out;
    if (folder) {
      EXPECT_EQ(
          LinesFrom(run, kOutMark + " Error Opening", 2),
          (std::vector<std::string>{kOutMark + " Error Opening Uninstall data file ZORVASHI.UI.",
                                    kOutMark + " Sector Nebulaes will not be restored."}))
          << run.out;
      EXPECT_TRUE(
          HasLine(run, kOutMark + " ZORVASHI.UI is kept: it alone holds the sectors' old names."));
      EXPECT_TRUE(std::filesystem::is_directory(RunFile("ZORVASHI.UI")));
    } else {
      EXPECT_TRUE(HasLine(run, "ZORVASHI.UI not found, Sector Nebulaes will not be restored."))
          << run.out;
    }
    EXPECT_FALSE(Has(run, "Restoring Sector")) << run.out;
    EXPECT_EQ(Sector(20).NebulaName(), "Vosskendar C-5 Nebulae");
    EXPECT_EQ(Sector(20).Beacon(), "< WARNING - ZOVIRIRADO SPACE >");
    EXPECT_EQ(Sector(20).FighterOwner(), 0) << "the faction's records go all the same";
    EXPECT_EQ(User(2).InUse(), 0);
    EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
    // Clears the path so the next pass starts without the folder.
    std::filesystem::remove_all(RunFile("ZORVASHI.UI"));
  }
}

TEST_F(UninstallProgramTest, AReadErrorPartWayRestoresTheLinesBeforeItAndKeepsTheRecord) {
  // More than one read's worth of lines, the first and the last naming other sectors. The record
  // is a link to a folder of its own, whose reads the fault library watches.
  std::string record = "  21First\r\n";
  while (record.size() < 6000) record += "  20" + kLongName + " " + kLongName + "\r\n";
  record += "  22Last\r\n";
  Prepare("");
  const std::filesystem::path ui_dir = std::filesystem::path(RunDir()).parent_path() / "ui";
  std::filesystem::create_directory(ui_dir);
  testing::WriteFile((ui_dir / "ZORVASHI.UI").string(), record);
  std::filesystem::remove(RunFile("ZORVASHI.UI"));
  std::filesystem::create_symlink(ui_dir / "ZORVASHI.UI", RunFile("ZORVASHI.UI"));

  const std::string report_path = (ui_dir.parent_path() / "fault-report").string();
  // The second read of a file under ui fails; the test expects the lines for 21 and 20, read
  // before it, restored, and 22's, after it, not.
  const ProgramRun run = testing::RunWithFault(
      "zorvunin", RunDir(), ui_dir.string() + "/",
      testing::FaultPlan{testing::FaultOp::kRead, 2, testing::FaultKind::kError}, report_path);
  // Without this check a fault that never fired would let the test pass on an ordinary run.
  ASSERT_TRUE(testing::ReadFaultReport(report_path).fired) << run.out;
  ASSERT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(
      HasLine(run, kOutMark + " Error Reading Uninstall data file ZORVASHI.UI; it is kept."))
      << run.out;
  EXPECT_EQ(Sector(21).NebulaName(), "First");
  EXPECT_EQ(Sector(20).NebulaName(), kLongName.substr(0, 41));
  EXPECT_EQ(Sector(22).NebulaName(), "Vosskendar C-5 Nebulae") << "read after the error";
  // The record is left byte for byte as written.
  EXPECT_EQ(ReadFile(RunFile("ZORVASHI.UI")), record);
  EXPECT_EQ(User(2).InUse(), 0) << "the faction's records go all the same";
  EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
}

// An empty record: the header still prints, no sector is restored, and unlike an unreadable record
// the file is deleted.
TEST_F(UninstallProgramTest, AnEmptyUninstallRecordRestoresNothingAndIsDeleted) {
  Prepare("");
  const ProgramRun run = Run("zorvunin");
  ASSERT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(HasLine(run, kOutMark + " Restoring Sector Information..."));
  EXPECT_FALSE(Has(run, " in Nebulae ")) << run.out;
  EXPECT_FALSE(RunFileExists("ZORVASHI.UI"));
}

// With no users, ships or planets configured, those files and TWSMF.DAT stay byte for byte, while
// the corporation is still deleted and sector 20 still restored from the record.
TEST_F(UninstallProgramTest, AGameWithoutUserShipOrPlanetRecordsLosesOnlyTheRest) {
  universe.config.SetMaxUsers(0);
  universe.config.SetMaxShips(0);
  universe.config.SetMaxPlanets(0);
  Prepare(kRecord);
  const auto before = Snapshot(GameDir());
  const ProgramRun run = Run("zorvunin");
  ASSERT_EQ(run.exit_code, 0) << run.out;
  const auto after = Snapshot(GameDir());
  for (const char* file : {"TWUSER.DAT", "TWSHIP.DAT", "TWPLAN.DAT", "TWSMF.DAT"}) {
    EXPECT_EQ(after.at(file), before.at(file)) << file;
  }
  EXPECT_EQ(Corp(2).CorpName(), "");
  EXPECT_EQ(Sector(20).NebulaName(), "Vesta");
}

// Each case breaks one thing before the run starts: a missing parameter file, an installation
// record that is unreadable or names sector 31 of 30, or a ship file shorter than MaxShips. Each
// must stop with its own exit code and line and leave the game untouched.
TEST_F(UninstallProgramTest, BadStartsChangeNothing) {
  const struct {
    const char* what;
    std::string install_record;
    std::vector<std::string> args;
    int shorter_ships;  // MaxShips raised past the file by this much
    int exit_code;
    std::string line;
  } cases[] = {
      {"a missing parameter file",
       "20\r\n2\r\n",
       {"@NOPARAMS"},
       0,
       1,
       "Error opening parameter file: NOPARAMS."},
      {"a garbage installation record",
       "\xff\xfe garbage\r\n",
       {},
       0,
       1,
       "it must name a sector from 1 to 30 and a corporation from 1 to 50."},
      {"a home outside the universe",
       "31\r\n2\r\n",
       {},
       0,
       1,
       "it must name a sector from 1 to 30 and a corporation from 1 to 50."},
      {"a ship file shorter than the configuration",
       "20\r\n2\r\n",
       {},
       5,
       8,
       "**ERROR** [100] - Disk read error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop shares one fixture, so each case sets MaxShips again; 10 plus 0 keeps it matching
    // the ship file for the other cases.
    universe.config.SetMaxShips(static_cast<uint16_t>(10 + c.shorter_ships));
    Prepare(kRecord);
    // Replaces the valid installation record Prepare wrote with the case's own.
    testing::WriteFile(RunFile("ZORVASHI.DAT"), c.install_record);
    const auto game = Snapshot(GameDir());
    const auto module = Snapshot(RunDir());
    const ProgramRun run = Run("zorvunin", c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.out;
    EXPECT_TRUE(HasLine(run, c.line)) << run.out;
    EXPECT_EQ(Snapshot(GameDir()), game);
    auto module_after = Snapshot(RunDir());
    // The log, the run lock and the copy of the game's files are the run's own.
    auto module_before = module;
    for (const char* own : {"ZORVASHI.LOG", "ZORVASHI.LCK", "ZORVASHI.BAK"}) {
      module_after.erase(own);
      module_before.erase(own);
    }
    // Everything else in the run folder, the uninstall and installation records included, must be
    // as before.
    EXPECT_EQ(module_after, module_before);
  }
}

}  // namespace
}  // namespace zorv
