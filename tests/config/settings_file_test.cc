// Reading ZORVASHI.INI into the editor and saving it with its numbered backups.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/numbered_backup.h"
#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "core/settings/settings_table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv::config {
namespace {

using ::zorv::testing::ReadFile;
using ::zorv::testing::TempDir;
using ::zorv::testing::WriteFile;
namespace fs = std::filesystem;

// What the editor writes for its defaults, byte for byte.
constexpr std::string_view kDefaultFile =
    "\r\n[GLOBAL]\r\nPathToTW=\r\nFactionPassword=51804937\r\n"
    "\r\n[PLANETS]\r\nInitialPlanetFuelOre=1000000\r\nInitialPlanetOrganics=1000000\r\n"
    "InitialPlanetEquipment=1000000\r\nInitialPlanetFighters=1000000\r\n"
    "InitialPlanetColonists=1000000\r\nInitialPlanetCitadel=6\r\n"
    "InitialCitadelCredits=1000000\r\nInitialPlanetShieldLevel=50000\r\n"
    "RestockPlanetFuelOre=1000000\r\nRestockPlanetOrganics=1000000\r\n"
    "RestockPlanetEquipment=1000000\r\nRestockPlanetFighters=1000000\r\n"
    "RestockPlanetColonists=1000000\r\nRestockPlanetShields=5000\r\n"
    "\r\n[HOME SECTOR]\r\nInitialHomeSectorFighters=1000000\r\nInitialHomeSectorArmids=250\r\n"
    "InitialHomeSectorLimpets=250\r\nRestockHomeSectorFighters=1000000\r\n"
    "RestockHomeSectorArmids=250\r\nRestockHomeSectorLimpets=250\r\n"
    "\r\n[TERRITORIAL]\r\nInitialTerritorialFighters=1000000\r\nInitialTerritorialArmids=250\r\n"
    "InitialTerritorialLimpets=250\r\nRestockTerritorialFighters=1000000\r\n"
    "RestockTerritorialArmids=250\r\nRestockTerritorialLimpets=250\r\n"
    "\r\n[ATTACK]\r\nAllowClaimPlanets=Y\r\nAllowDestroyPlanets=N\r\nAllowPhotons=Y\r\n"
    "AllowMineDisruptors=Y\r\nAllowPortDestruction=Y\r\nDestroyPortOdds=10\r\n"
    "FindCloakedPlayerOdds=10\r\nUseDeathDelay=Y\r\n"
    "\r\n[ADVANCEMENT]\r\nAllowNewPlanets=Y\r\nPlanetCreationOdds=15\r\n"
    "AllowTerritoryExpansion=Y\r\nAllowCitadelUpgrades=Y\r\nAllowFighterMineDrop=Y\r\n"
    "FighterDropOdds=20\r\nMaxFightersToDrop=250\r\nDroppedFighterMode=OFFENSIVE\r\n"
    "MineDropOdds=18\r\nMaxMinesToDrop=20\r\n"
    "\r\n[SHIPS]\r\nInitialShipClass=10\r\nBestShipClass=16\r\n"
    "\r\n[LOGGING]\r\nEnableLogging=Y\r\nANSIInLog=Y\r\n"
    "\r\n[MISCELLANEOUS]\r\nKillMessages=Y\r\nAllowAllToPlay=5\r\nAllowFedSpace=Y\r\n"
    "EnableSound=Y\r\nDaysToRun=1234567\r\nDaysToRestock=1234567\r\nTurnsPerDay=250\r\n"
    "EnableTimeSlices=N\r\nEnablePathCalculations=Y\r\n"
    "\r\n[SAFETY]\r\nCheckRunningGame=Y\r\nBackupGameFiles=Y\r\nBackupsToKeep=7\r\n";

// Each test gets its own fresh TempDir, and every helper works inside it, so files from one test
// never reach another.
class SettingsFileTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir_.File("ZORVASHI.INI"); }
  bool Exists(const std::string& name) const { return fs::exists(dir_.File(name)); }
  // Every name in the folder but the settings file and its backups: temporary files left over.
  int StrayFiles() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      // A backup name is exactly 12 characters: "ZORVASHI." plus digits from index 9 on, as in
      // "ZORVASHI.042". "ZORVASHI.INI" is also 12 long but fails the digit check, which is why it
      // is excused by its own comparison; anything else counted here is a file a save left behind.
      const bool backup = name.size() == 12 && name.starts_with("ZORVASHI.") &&
                          name.find_first_not_of("0123456789", 9) == std::string::npos;
      if (name != "ZORVASHI.INI" && !backup) ++count;
    }
    return count;
  }
  // The writer is given the folder, not Ini(), so it chooses the settings and backup names itself
  // and the tests check them by name.
  SaveResult Save(const ModuleSettings& settings) const {
    return EditorWriteSettings(settings, dir_.path());
  }

  TempDir dir_;
};

// With no file the reader returns false and leaves the defaults as they were. Saving then writes
// kDefaultFile exactly, and since there was nothing to keep, the backup name is empty and
// ZORVASHI.000 never appears.
TEST_F(SettingsFileTest, NoFileLeavesTheDefaultsAndTheSaveKeepsNoBackup) {
  ModuleSettings settings = EditorDefaultSettings();
  EXPECT_FALSE(EditorReadSettings(Ini(), settings));
  EXPECT_EQ(settings, EditorDefaultSettings());

  const SaveResult result = Save(settings);
  EXPECT_EQ(result.status, SaveResult::Status::kSaved);
  EXPECT_EQ(result.backup, "");
  EXPECT_EQ(ReadFile(Ini()), kDefaultFile);
  EXPECT_FALSE(Exists("ZORVASHI.000"));
  EXPECT_EQ(StrayFiles(), 0);
}

TEST_F(SettingsFileTest, ReadThenSaveGivesTheExactFormatAndTwoSavesTwoBackups) {
  // Lower-case section name, LF line ends, spaces around '=' and a trailing space: the reader must
  // accept all of them and trim the value.
  const std::string hand_made = "; by hand\n[global]\nPathToTW = /srv/TW2002/Data \n";
  WriteFile(Ini(), hand_made);
  ModuleSettings settings = EditorDefaultSettings();
  ASSERT_TRUE(EditorReadSettings(Ini(), settings));
  EXPECT_EQ(settings.PathToTW, "/srv/TW2002/Data");
  // Starting again from the defaults makes the expected file kDefaultFile with only the one value
  // changed.
  settings = EditorDefaultSettings();
  settings.PathToTW = "/srv/TW2002/Data";

  EXPECT_EQ(Save(settings).backup, "ZORVASHI.000");
  const std::string first = ReadFile(Ini());
  std::string expected(kDefaultFile);
  // The 9 characters replaced are "PathToTW=" itself, so only the empty value is filled in.
  expected.replace(expected.find("PathToTW="), 9, "PathToTW=/srv/TW2002/Data");
  EXPECT_EQ(first, expected);

  settings.TurnsPerDay = 300;
  // Backups count upward, and each one holds the file exactly as it was just before that save. So
  // .000 keeps the hand-made text and .001 keeps the first saved file.
  EXPECT_EQ(Save(settings).backup, "ZORVASHI.001");
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.000")), hand_made);
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.001")), first);
  EXPECT_NE(ReadFile(Ini()).find("\r\nTurnsPerDay=300\r\n"), std::string::npos);
  EXPECT_EQ(StrayFiles(), 0);
}

// Values at the edges (a path longer than its field, 65535 turns, an empty DaysToRestock, a
// non-default fighter mode) are saved and then read back by both the programs' loader and the
// editor's reader. Both must give back exactly what was saved.
TEST_F(SettingsFileTest, SavedFileReadsBackAsTheValuesShownByTheProgramsReader) {
  ModuleSettings shown = EditorDefaultSettings();
  shown.PathToTW = "/home/bbs/Doors/TradeWars/" + std::string(60, 'x');  // longer than the field
  shown.FactionPassword = "SECRET12";
  shown.MaxFightersToDrop = 700000;
  shown.RestockPlanetShields = 123456;
  shown.InitialPlanetCitadel = 0;
  shown.DroppedFighterMode = fighter_mode::kToll;
  shown.AllowDestroyPlanets = true;
  shown.DaysToRun = "136";
  shown.DaysToRestock = "";
  shown.TurnsPerDay = 65535;
  ASSERT_EQ(Save(shown).status, SaveResult::Status::kSaved);

  // The runtime supplies the output the loader reports to.
  zorv::testing::TestRuntime rt;
  ModuleSettings read;
  ASSERT_TRUE(LoadModuleSettings(read, rt->out, Ini()));
  EXPECT_EQ(read, shown);

  ModuleSettings reread = EditorDefaultSettings();
  ASSERT_TRUE(EditorReadSettings(Ini(), reread));
  EXPECT_EQ(reread, shown);
}

// Hand-edited text is read the way the programs would run on it. TRUE reads as yes, FALSE and a
// bare T as no; digits followed by junk give 0; out-of-range and negative numbers are kept. An
// unknown fighter mode reads as offensive, and a missing key gives 0 rather than the editor
// default.
TEST_F(SettingsFileTest, HandEditedValuesShowWhatTheProgramsWouldRunOn) {
  WriteFile(Ini(),
            "[ATTACK]\r\nAllowPhotons=TRUE\r\nAllowClaimPlanets=FALSE\r\nUseDeathDelay=T\r\n"
            "[PLANETS]\r\nInitialPlanetCitadel=300\r\nInitialPlanetFuelOre=25x\r\n"
            "InitialPlanetFighters=99999999\r\nRestockPlanetShields=-5\r\n"
            "[ADVANCEMENT]\r\nDroppedFighterMode=X\r\nMaxFightersToDrop=1000\r\n"
            "[MISCELLANEOUS]\r\nDaysToRun= 1357 \r\n");
  ModuleSettings settings = EditorDefaultSettings();
  ASSERT_TRUE(EditorReadSettings(Ini(), settings));
  EXPECT_TRUE(settings.AllowPhotons);
  EXPECT_FALSE(settings.AllowClaimPlanets);
  EXPECT_FALSE(settings.UseDeathDelay);
  // 300 does not fit in a byte: 300 - 256 = 44.
  EXPECT_EQ(settings.InitialPlanetCitadel, 44);  // 300 in a byte, shown as the programs read it
  EXPECT_EQ(settings.InitialPlanetFuelOre, 0);   // garbage is 0
  EXPECT_EQ(settings.InitialPlanetFighters, 99999999);
  EXPECT_EQ(settings.RestockPlanetShields, -5);
  EXPECT_EQ(settings.DroppedFighterMode, fighter_mode::kOffensive);
  EXPECT_EQ(settings.MaxFightersToDrop, 1000);  // the whole value, not its low byte
  EXPECT_EQ(settings.DaysToRun, "1357");
  EXPECT_EQ(settings.PlanetCreationOdds, 0);  // missing: 0, as the programs read it
  // No [GLOBAL] section was written, so the password is the built-in one.
  EXPECT_EQ(settings.FactionPassword, kBuiltInFactionPassword);
}

// A value outside the editor's range that the operator never touched is saved as it was read:
// the reading programs' built-in citadel level 7 (with its interdictor) stays 7.
TEST_F(SettingsFileTest, AnUntouchedValueOutsideItsRangeIsSavedAsRead) {
  WriteFile(Ini(),
            "[PLANETS]\r\nInitialPlanetCitadel=7\r\n[ADVANCEMENT]\r\nPlanetCreationOdds=0\r\n");
  ModuleSettings settings = EditorDefaultSettings();
  ASSERT_TRUE(EditorReadSettings(Ini(), settings));
  // No field is edited between reading and saving, so the save must not clamp either value into
  // the editor's range.
  ASSERT_EQ(Save(settings).status, SaveResult::Status::kSaved);
  const std::string saved = ReadFile(Ini());
  EXPECT_NE(saved.find("\r\nInitialPlanetCitadel=7\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nPlanetCreationOdds=0\r\n"), std::string::npos) << saved;
}

// Unreadable files are binary bytes, a 100000-character line, broken brackets and a bare '=', and
// an empty file. Each must still read as true and be left byte for byte as it was.
TEST_F(SettingsFileTest, GarbageFilesNeverFailAndStayUntouched) {
  std::string binary;
  // 37 is odd, so i * 37 % 256 runs through all 256 byte values, 16 times over the 4096 bytes.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
  const std::string files[] = {
      binary,
      "[PLANETS]\n" + std::string(100000, 'A') + "InitialPlanetCitadel=3\n",
      "InitialPlanetCitadel=3\n[\n]\n=\n[SHIPS]InitialShipClass\n",
      "",
  };
  for (const std::string& content : files) {
    WriteFile(Ini(), content);
    ModuleSettings settings = EditorDefaultSettings();
    ASSERT_TRUE(EditorReadSettings(Ini(), settings));
    EXPECT_EQ(ReadFile(Ini()), content);
  }
}

// The write fails part way, so the status and message report it. The old file stays, no backup is
// made, and no temporary file is left.
TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileAndNoStrayFiles) {
  const std::string old_content = "[GLOBAL]\r\nPathToTW=/old\r\n";
  WriteFile(Ini(), old_content);
  {
    // The limit holds only inside these braces, so the reads after them are not cut short.
    zorv::testing::FileSizeLimit disk_full(200);
    const SaveResult result = Save(EditorDefaultSettings());
    EXPECT_EQ(result.status, SaveResult::Status::kNotWritten);
    EXPECT_EQ(SaveFailureMessage(result),
              " Unable to write ZORVASHI.INI (Disk write error), old settings kept. ");
  }
  EXPECT_EQ(ReadFile(Ini()), old_content);
  EXPECT_FALSE(Exists("ZORVASHI.000"));
  EXPECT_EQ(StrayFiles(), 0);
}

// Run once with a folder and once with a FIFO in the settings file's place. The reader refuses
// both, the save reports kCannotCreate, and the object is left as it was.
TEST_F(SettingsFileTest, ASettingsFileThatIsAFolderOrAFifoIsNeitherReadNorReplaced) {
  for (const bool fifo : {false, true}) {
    if (fifo) {
      ASSERT_EQ(::mkfifo(Ini().c_str(), 0600), 0);
    } else {
      fs::create_directory(Ini());
    }
    ModuleSettings settings = EditorDefaultSettings();
    EXPECT_FALSE(EditorReadSettings(Ini(), settings));  // never waits for a writer
    const SaveResult result = Save(settings);
    EXPECT_EQ(result.status, SaveResult::Status::kCannotCreate);
    EXPECT_EQ(SaveFailureMessage(result), " Unable to create ZORVASHI.INI. ");
    EXPECT_EQ(fs::is_fifo(Ini()), fifo);
    EXPECT_EQ(fs::is_directory(Ini()), !fifo);
    EXPECT_EQ(StrayFiles(), 0);
    // Removed so the next pass can create the other kind under the same name.
    fs::remove(Ini());
  }
}

TEST_F(SettingsFileTest, AllBackupNamesTakenReplacesTheLastOrFailsCleanly) {
  // Fills every number below kLastBackupNumber, so only the last name is free and NextBackupName
  // must return it.
  for (int number = 0; number < kLastBackupNumber; ++number) {
    WriteFile(dir_.File(BackupFileName(number)), "");
  }
  EXPECT_EQ(NextBackupName(dir_.path()), "ZORVASHI.999");
  WriteFile(Ini(), "first");
  WriteFile(dir_.File("ZORVASHI.999"), "older");
  // When the last name already holds a file, the save overwrites it with the current settings
  // file, "first", rather than failing.
  EXPECT_EQ(Save(EditorDefaultSettings()).backup, "ZORVASHI.999");
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.999")), "first");

  // A folder in the last backup's place: no backup, so no save.
  fs::remove(dir_.File("ZORVASHI.999"));
  fs::create_directory(dir_.File("ZORVASHI.999"));
  // A file inside keeps the folder non-empty, so it cannot be overwritten by the backup.
  WriteFile(dir_.File("ZORVASHI.999/inside"), "");
  WriteFile(Ini(), "second");
  const SaveResult result = Save(EditorDefaultSettings());
  // Without a backup the save stops, and the settings file still reads "second".
  EXPECT_EQ(result.status, SaveResult::Status::kNoBackup);
  EXPECT_EQ(ReadFile(Ini()), "second");
  // The folder is named like a backup, so StrayFiles does not count it.
  EXPECT_EQ(StrayFiles(), 0);
}

// The save writes through the link to its target and leaves the link in place. The backup holds
// the target's old contents, "old".
TEST_F(SettingsFileTest, ALinkedSettingsFileStaysALinkAndItsBackupHoldsTheOldSettings) {
  fs::create_directory(dir_.File("real"));
  WriteFile(dir_.File("real/settings.ini"), "old");
  fs::create_symlink("real/settings.ini", Ini());
  ASSERT_EQ(Save(EditorDefaultSettings()).status, SaveResult::Status::kSaved);
  EXPECT_TRUE(fs::is_symlink(Ini()));
  EXPECT_EQ(ReadFile(dir_.File("real/settings.ini")), kDefaultFile);
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.000")), "old");
}

// Numbers are padded to three digits. A link to nothing still occupies ZORVASHI.000, so the next
// free name is .001.
TEST(NumberedBackupTest, NamesAndABrokenLinkTakesItsNumber) {
  EXPECT_EQ(BackupFileName(0), "ZORVASHI.000");
  EXPECT_EQ(BackupFileName(42), "ZORVASHI.042");
  TempDir dir;
  fs::create_symlink("nowhere", dir.File("ZORVASHI.000"));
  EXPECT_EQ(NextBackupName(dir.path()), "ZORVASHI.001");
}

}  // namespace
}  // namespace zorv::config
