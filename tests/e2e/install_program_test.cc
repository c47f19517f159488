// The installer as cron starts it: a whole installation read back record by record, the record
// check, the files it refuses or cannot create, and the navigation prompt.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/install/program_folder.h"

namespace zorv {
namespace {

using testing::kOutMark;
using testing::ProgramRun;
using testing::ReadFile;

// Every guarded sector, ship and planet the installer creates must carry this owner code, for
// fighters and mines alike.
constexpr OwnerCode kFaction = -12;  // corporation 2: corporation 1 is taken by humans

// A 30-sector chain with the nebula Vesta in 20, 21, 22 (home 20, whose warps lead to 19 and 21)
// and a human player with ship, planet and corporation in the first records.
class InstallProgramTest : public testing::ProgramFolderTest {
 public:
  // The human's user, ship and planet fill record 1, so the faction must take records 2 to 4.
  // Sector 25 gets a separate nebula name and holds the human's planet in use, which rules that
  // nebula out and leaves Vesta as the home.
  InstallProgramTest() : ProgramFolderTest({.sectors = 30}) {
    universe.LinkChain();
    for (int s : {20, 21, 22}) universe.sectors[s].SetNebulaName("Vesta");
    universe.sectors[25].SetNebulaName("Polyxena");
    UserRecord& human = universe.users[1];
    human.SetTraderName("Human Trader");
    human.SetLoginName("HUMAN");
    human.SetInUse(1);
    human.SetCorporation(1);
    ShipRecord& ship = universe.ships[1];
    ship.SetShipName("Rocinante");
    ship.SetInUse(1);
    ship.SetSector(25);
    ship.SetOwner(1);
    PlanetRecord& planet = universe.planets[1];
    planet.SetPlanetName("EARTH");
    planet.SetInUse(1);
    planet.SetSector(25);
    universe.corps[1].SetCorpName("HUMANS UNITED");
    universe.corps[1].SetCeoName("Human Trader");
    // Set below the faction's player count, so the installer must raise it. The test expects 3
    // afterwards, matching AllowAllToPlay.
    universe.config.SetMaxCorpMembers(2);

    settings.AllowAllToPlay = 3;
    settings.FactionPassword = "SECRET12";
    // The territorial and home amounts differ, so each guarded sector shows which amounts it
    // received.
    settings.InitialTerritorialFighters = 1000;
    settings.InitialTerritorialArmids = 11;
    settings.InitialTerritorialLimpets = 12;
    settings.InitialHomeSectorFighters = 5000;
    settings.InitialHomeSectorArmids = 21;
    settings.InitialHomeSectorLimpets = 22;
  }

  // Navigation is written with no lanes, so no sector is ruled out as a Major Space Lane.
  void Prepare() {
    WriteGame();
    WriteNavigation();
  }
};

// Fighters and mines must both belong to the faction, and the fighters must be in mode 0.
void ExpectGuarded(const SectorRecord& sector, int32_t fighters, int armids, int limpets) {
  EXPECT_EQ(sector.Fighters(), fighters);
  EXPECT_EQ(sector.FighterOwner(), kFaction);
  EXPECT_EQ(sector.FighterMode(), 0);
  EXPECT_EQ(sector.ArmidMines(), armids);
  EXPECT_EQ(sector.LimpetMines(), limpets);
  EXPECT_EQ(sector.MineOwner(), kFaction);
}

TEST_F(InstallProgramTest, AnInstallationWritesTheFactionAndTouchesNothingElse) {
  Prepare();
  // An old log is planted so the test can prove the installer replaces the log instead of
  // appending to it.
  testing::WriteFile(RunFile("ZORVASHI.LOG"), "an old log\r\n");
  const auto before = Snapshot(GameDir());
  const ProgramRun run = Run("zorvinst");
  ASSERT_EQ(run.exit_code, 0) << run.out;

  EXPECT_TRUE(HasLine(run, kOutMark + " BEGINNING INSTALATION...")) << run.out;
  EXPECT_TRUE(HasLine(run, "  " + kOutMark +
                               " Sufficient empty records found, beginning "
                               "installation..."));
  EXPECT_TRUE(HasLine(run, kOutMark + " INSTALATION COMPLETE..."));
  EXPECT_TRUE(HasLine(run, "  " + kOutMark +
                               " Converting sector 21 in Vesta to Vosskendar C-5 "
                               "Nebulae..."));
  EXPECT_TRUE(HasLine(run, "  " + kOutMark +
                               " Updating Configuration - Allowing 3 members on "
                               "each corporation..."));
  // The record holds the home sector, 20, and then the faction's corporation number, 2, each
  // followed by CRLF.
  EXPECT_EQ(ReadFile(RunFile("ZORVASHI.DAT")), "20\r\n2\r\n");
  EXPECT_EQ(ReadFile(RunFile("ZORVASHI.UI")), "  20Vesta\r\n  21Vesta\r\n  22Vesta\r\n");
  const std::string log = ReadFile(RunFile("ZORVASHI.LOG"));
  EXPECT_EQ(log.find("an old log"), std::string::npos) << "the installer starts the log afresh";
  EXPECT_NE(log.find("INSTALATION COMPLETE"), std::string::npos);

  // The territory: home, the rest of the nebula, and the sector outside that the home leads to.
  EXPECT_EQ(Sector(20).NebulaName(), "Vosskendar C-5 Nebulae");
  EXPECT_EQ(Sector(20).Beacon(), "<< WARNING - ZOVIRIRADO HOME SECTOR >>");
  ExpectGuarded(Sector(20), 5000, 21, 22);
  for (int s : {21, 22}) {
    EXPECT_EQ(Sector(s).NebulaName(), "Vosskendar C-5 Nebulae");
    EXPECT_EQ(Sector(s).Beacon(), "< WARNING - ZOVIRIRADO SPACE >");
  }
  ExpectGuarded(Sector(21), 1500, 21, 22);  // territorial, then half of it more as an approach
  ExpectGuarded(Sector(22), 1000, 11, 12);
  // Sector 19 lies outside the nebula, so it gets only the approach's half of the territorial
  // fighters: 500 of 1000. Its mine counts, like those of 21, are the home's 21 and 22, not the
  // territorial 11 and 12 added to them, so the approach sets the mines rather than adding to
  // them.
  ExpectGuarded(Sector(19), 500, 21, 22);
  EXPECT_EQ(Sector(19).NebulaName(), "");

  const CorpRecord corp = Corp(2);
  EXPECT_EQ(corp.CorpName(), "THE ZOVIRIRADO UNION");
  EXPECT_EQ(corp.CeoName(), "Vek Halkor");
  EXPECT_EQ(corp.Password(), "SECRET12");
  EXPECT_EQ(corp.DateFounded(), "01/21/38");
  EXPECT_EQ(Config().MaxCorpMembers(), 3);

  const char* leaders[] = {"Vek Halkor", "Vek Ostra'an", "Vek Tarsik"};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    // Player p takes user record p + 1. Its ship number and the ship's name, Kesta-2 to Kesta-4,
    // follow the record number, not p.
    const UserRecord user = User(p + 1);
    EXPECT_EQ(user.TraderName(), leaders[p - 1]);
    EXPECT_EQ(user.LoginName(), "ZOVIRIRADO" + std::to_string(p));
    EXPECT_EQ(user.InUse(), 1);
    EXPECT_EQ(user.Corporation(), 2);
    EXPECT_EQ(user.Sector(), 20);
    EXPECT_EQ(user.ShipNumber(), p + 1);
    EXPECT_EQ(user.Turns(), 250);
    EXPECT_EQ(user.LastDay(), 13899);
    EXPECT_EQ(user.Credits(), 100000.0);
    // Only the bounds of alignment and experience are pinned, not an exact value.
    EXPECT_GE(user.Alignment(), -1535);
    EXPECT_LE(user.Alignment(), -512);
    EXPECT_GE(user.Experience(), 512);
    EXPECT_LE(user.Experience(), 1535);
    const ShipRecord ship = Ship(p + 1);
    EXPECT_EQ(ship.ShipName(), "Kesta-" + std::to_string(p + 1));
    EXPECT_EQ(ship.InUse(), 1);
    EXPECT_EQ(ship.Owner(), kFaction);
    EXPECT_EQ(ship.Sector(), 20);
    EXPECT_EQ(ship.ShipClass(), 10);
    EXPECT_EQ(ship.Cloaked(), 0);
    EXPECT_EQ(ship.LimpetMines(), 10);
    EXPECT_EQ(ship.Password(), "SECRET12");
  }
  EXPECT_EQ(User(5).InUse(), 0) << "AllowAllToPlay 3 makes three players";

  // Planets take records 2 to 4, after the human's planet in record 1. All three are placed in the
  // home sector with citadel level 7.
  const char* planets[] = {"ZORVASHIA", "VORREN III", "TASKA II"};
  for (int i = 0; i < 3; ++i) {
    const PlanetRecord planet = Planet(i + 2);
    EXPECT_EQ(planet.PlanetName(), planets[i]);
    EXPECT_EQ(planet.CreatorName(), "THE ZOVIRIRADO UNION");
    EXPECT_EQ(planet.Owner(), kFaction);
    EXPECT_EQ(planet.Sector(), 20);
    EXPECT_EQ(planet.InUse(), 1);
    EXPECT_EQ(planet.CitadelLevel(), 7);
    EXPECT_EQ(planet.CitadelBuildDays(), 0);
  }

  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_NE(journal[0].find("ZOV ARUVUZADAZO"), std::string::npos);
  EXPECT_NE(journal[0].find(" have been unleashed in this universe..."), std::string::npos);
  EXPECT_NE(journal[1].find("Traders Beware..."), std::string::npos);

  // Everything else as it was: the human's records, the untouched sectors, the ports.
  EXPECT_EQ(User(1).bytes(), universe.users[1].bytes());
  EXPECT_EQ(Ship(1).bytes(), universe.ships[1].bytes());
  EXPECT_EQ(Planet(1).bytes(), universe.planets[1].bytes());
  EXPECT_EQ(Corp(1).bytes(), universe.corps[1].bytes());
  for (int s = 1; s <= 30; ++s) {
    if (s < 19 || s > 22) {
      EXPECT_EQ(Sector(s).bytes(), universe.sectors[s].bytes()) << s;
    }
  }
  const auto after = Snapshot(GameDir());
  EXPECT_EQ(after.at("TWPORT.DAT"), before.at("TWPORT.DAT"));
  EXPECT_EQ(after.at("TWSMF.DAT"), before.at("TWSMF.DAT"));
}

TEST_F(InstallProgramTest, TheRecordCheckNamesTheFirstShortage) {
  struct Case {
    const char* what;
    // The game files hold 10 user, 10 ship and 50 corporation records, since 6 ships in use leave
    // 4 available and 50 corporations leave 0. Planets come from max_planets, which is 10 unless a
    // case sets it.
    int planets_in_use, users_in_use, ships_in_use, corps_in_use;
    int allow_all_to_play;
    std::string line;  // empty: the check passes
    int max_planets = 10;
  };
  // The case "exactly enough" leaves 3 planets (10 - 7), 5 users, 5 ships and 1 corporation, just
  // what the faction needs. Ships still require 5 when AllowAllToPlay is 3, and a planet limit of
  // 0 gives 0 available.
  const Case cases[] = {
      {"exactly enough", 7, 5, 5, 49, 5, ""},
      {"planets", 8, 0, 0, 0, 5, "Insufficient Empty Planet Records:  2 available,  3 required."},
      {"users", 0, 6, 0, 0, 5, "Insufficient Empty User Records:  4 available,  5 required."},
      {"ships, whatever AllowAllToPlay", 0, 0, 6, 0, 3,
       "Insufficient Empty Ship Records:  4 available,  5 required."},
      {"corporations", 0, 0, 0, 50, 5,
       "Insufficient Empty Corporate Records:  0 available,  1 required."},
      {"a game without planet records", 0, 0, 0, 0, 5,
       "Insufficient Empty Planet Records:  0 available,  3 required.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    universe = testing::MiniUniverse({.sectors = 30});
    universe.LinkChain();
    universe.sectors[20].SetNebulaName("Vesta");
    for (int n = 1; n <= c.planets_in_use; ++n) {
      universe.planets[n].SetPlanetName("P");
      universe.planets[n].SetInUse(1);
      universe.planets[n].SetSector(25);
    }
    for (int n = 1; n <= c.users_in_use; ++n) {
      universe.users[n].SetTraderName("T" + std::to_string(n));
      universe.users[n].SetLoginName("L" + std::to_string(n));
      universe.users[n].SetInUse(1);
    }
    for (int n = 1; n <= c.ships_in_use; ++n) {
      universe.ships[n].SetShipName("S");
      universe.ships[n].SetInUse(1);
      universe.ships[n].SetSector(25);
    }
    for (int n = 1; n <= c.corps_in_use; ++n) {
      universe.corps[n].SetCorpName("C" + std::to_string(n));
      universe.corps[n].SetCeoName("T");
    }
    universe.config.SetMaxPlanets(static_cast<uint16_t>(c.max_planets));
    settings.AllowAllToPlay = static_cast<uint8_t>(c.allow_all_to_play);
    // A passing case installs and leaves both files behind. Without this removal, the uninstall
    // record would make the next case stop with the refusal instead of reaching the record check.
    std::filesystem::remove(RunFile("ZORVASHI.UI"));
    std::filesystem::remove(RunFile("ZORVASHI.DAT"));
    Prepare();
    const auto before = Snapshot(GameDir());
    const ProgramRun run = Run("zorvinst");
    // A passing case only has to succeed. Its installation is checked in detail elsewhere.
    if (c.line.empty()) {
      EXPECT_EQ(run.exit_code, 0) << run.out;
      continue;
    }
    EXPECT_EQ(run.exit_code, 99) << run.out;
    // The stop ends the run at once: no elapsed time follows.
    EXPECT_EQ(LinesFrom(run, kOutMark + " Checking for sufficient", 10),
              (std::vector<std::string>{
                  kOutMark + " Checking for sufficient empty records...", c.line, "",
                  "SORRY- CANNOT INSTALL!", "",
                  "ZOV ARUVUZADAZO could not be installed, due to an insufficient number of empty",
                  "records available.  Try deleting some old users that do not play often,",
                  "or do a BIGBANG and specify a larger number of records for either Players,",
                  "Ships, Planets or Corporations."}))
        << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before);
    EXPECT_FALSE(RunFileExists("ZORVASHI.UI")) << "nothing was installed, so nothing marks it";
    EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
  }
}

TEST_F(InstallProgramTest, AnExistingUninstallRecordRefusesTheInstallation) {
  Prepare();
  const auto before = Snapshot(GameDir());
  // The refusal must hold both for a plain file and for a folder of that name. remove_all clears
  // either one between passes.
  for (bool folder : {false, true}) {
    testing::WriteFile(RunFile("ZORVASHI.LOG"), "the faction's days\r\n");
    std::filesystem::remove_all(RunFile("ZORVASHI.UI"));
    if (folder) {
      std::filesystem::create_directory(RunFile("ZORVASHI.UI"));
    } else {
      testing::WriteFile(RunFile("ZORVASHI.UI"), "  15Vesta\r\n");
    }
    const ProgramRun run = Run("zorvinst");
    EXPECT_EQ(run.exit_code, 1) << run.out;
    EXPECT_EQ(LinesFrom(run, "Uninstall file: ", 3),
              (std::vector<std::string>{
                  "Uninstall file: ZORVASHI.UI found.  Use zorvunin to remove",
                  "the current installation of ZOV ARUVUZADAZO first.  If it is not",
                  "currently installed, then simply delete the uninstall file."}))
        << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before);
    EXPECT_TRUE(RunFileExists("ZORVASHI.UI"));
    EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
    EXPECT_FALSE(Has(run, "Finding the major space lanes")) << "no game file was opened";
    // The earlier log must stay at the start of the file, with the refusal appended after it.
    const std::string log = ReadFile(RunFile("ZORVASHI.LOG"));
    EXPECT_EQ(log.rfind("the faction's days\r\n", 0), 0u) << "the log is kept";
    EXPECT_NE(log.find("Use zorvunin to remove"), std::string::npos) << log;
  }
}

TEST_F(InstallProgramTest, AnUninstallRecordThatCannotBeCreatedIsReportedAndTheInstallationGoesOn) {
  Prepare();
  // The link points into a folder that does not exist, so creating the uninstall record through it
  // fails. The installer reports this and goes on.
  ASSERT_EQ(::symlink("nowhere/ZORVASHI.UI", RunFile("ZORVASHI.UI").c_str()), 0);
  const ProgramRun run = Run("zorvinst");
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(LinesFrom(run, kOutMark + " Error Creating", 3),
            (std::vector<std::string>{kOutMark + " Error Creating Uninstall file ZORVASHI.UI.",
                                      kOutMark + " Sector information will not be saved.",
                                      kOutMark + " BEGINNING INSTALATION..."}))
      << run.out;
  EXPECT_TRUE(HasLine(run, kOutMark + " INSTALATION COMPLETE..."));
  EXPECT_EQ(Sector(20).NebulaName(), "Vosskendar C-5 Nebulae");
  EXPECT_FALSE(std::filesystem::exists(RunFile("nowhere")));
}

TEST_F(InstallProgramTest, AnInstallationRecordThatCannotBeCreatedStopsBeforeAnyGameRecord) {
  Prepare();
  // A folder in the record's place makes creating ZORVASHI.DAT fail with error [5]. The run must
  // stop before any game file changes, and the folder must be left as it was.
  std::filesystem::create_directory(RunFile("ZORVASHI.DAT"));
  const auto before = Snapshot(GameDir());
  const ProgramRun run = Run("zorvinst");
  EXPECT_EQ(run.exit_code, 99) << run.out;
  EXPECT_EQ(LinesFrom(run, "**ERROR** ", 7),
            (std::vector<std::string>{
                "**ERROR** [5] - File access denied.",
                "This error occurred: creating: ZORVASHI.DAT", "", "SORRY- CANNOT INSTALL!", "",
                "ZOV ARUVUZADAZO could not be installed, due to the inability to create the data",
                "file ZORVASHI.DAT."}))
      << run.out;
  EXPECT_EQ(Snapshot(GameDir()), before);
  EXPECT_FALSE(RunFileExists("ZORVASHI.UI"));
  EXPECT_TRUE(std::filesystem::is_directory(RunFile("ZORVASHI.DAT")));
}

TEST_F(InstallProgramTest, WithoutNavigationFilesTheCourseLengthIsAskedFirst) {
  WriteGame();
  // Only the game files are written, so the installer must ask for the course length on input,
  // answered with 45, before it begins.
  const ProgramRun run = Run("zorvinst", {}, "45\n");
  ASSERT_EQ(run.exit_code, 0) << run.out;
  const std::size_t prompt = run.out.find("Maximum Course Length (ENTER = 255): ");
  ASSERT_NE(prompt, std::string::npos) << run.out;
  EXPECT_LT(prompt, run.out.find("BEGINNING INSTALATION"));
  // The answer must be saved in MAXHOPS.DAT, and FEDSPACE.DAT must be created alongside it.
  EXPECT_NE(ReadFile(RunFile("MAXHOPS.DAT")).find("45"), std::string::npos);
  EXPECT_TRUE(RunFileExists("FEDSPACE.DAT"));
}

TEST_F(InstallProgramTest, GameFilesShorterThanTheConfigurationStopBeforeAnyWrite) {
  // Each case makes the configuration declare more records than its file holds: 12 users, ships or
  // planets, or 40 sectors against 30. Each file stops the run with its own exit code, and nothing
  // is written.
  const struct {
    const char* what;
    void (*shorten)(GameConfigRecord&);
    int exit_code;
  } cases[] = {
      {"users", [](GameConfigRecord& c) { c.SetMaxUsers(12); }, 9},
      {"ships", [](GameConfigRecord& c) { c.SetMaxShips(12); }, 8},
      {"planets", [](GameConfigRecord& c) { c.SetMaxPlanets(12); }, 5},
      {"sectors", [](GameConfigRecord& c) { c.SetMaxSectors(40); }, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    universe = testing::MiniUniverse({.sectors = 30});
    universe.LinkChain();
    universe.sectors[20].SetNebulaName("Vesta");
    c.shorten(universe.config);
    Prepare();
    const auto before = Snapshot(GameDir());
    const ProgramRun run = Run("zorvinst");
    EXPECT_EQ(run.exit_code, c.exit_code) << run.out;
    EXPECT_TRUE(Has(run, "**ERROR** [100]")) << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before);
    EXPECT_FALSE(RunFileExists("ZORVASHI.UI"));
    EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
  }
}

}  // namespace
}  // namespace zorv
