/*
 * Tests LoadModuleSettings, which reads the INI file into a ModuleSettings record and returns
 * whether the file could be read. Each key is found in its section and stored by its kind: flags
 * through IniToBool, numbers in the field's bit width, fighter modes as one of three words, and
 * paths with their case kept. The load announces itself in green on the console only, or prints a
 * light red error and leaves the record as it was. Field renders a value with FormatSettingValue,
 * the text the editor writes, so expectations read as file text.
 */
#include "core/settings/module_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::ScopedCurrentDir;
using testing::TempDir;
using testing::TestRuntime;
using testing::WriteFile;

class LoadModuleSettingsTest : public ::testing::Test {
 protected:
  // Logging is switched on and the log opened before each test, so comparing with log_before_
  // shows the load adds nothing to it.
  LoadModuleSettingsTest() {
    rt_->log.Configure(true, true);
    rt_->log.Open(log_path_, true, "D", "T");
    log_before_ = ReadFile(log_path_);
  }

  bool Load(const std::string& content) {
    // The file goes into the temporary folder that cwd_ made current, so the bare name passed to
    // the load finds it.
    WriteFile(dir_.File("ZORVASHI.INI"), content);
    return LoadModuleSettings(settings_, rt_->out, "ZORVASHI.INI");
  }

  // The field as the editor would write it.
  std::string Field(const char* key) { return FormatSettingValue(settings_, *FindSetting(key)); }

  // Foreground colour of the first screen row, where the load's one message line appears.
  int ForegroundOfFirstRow() { return rt_->console.screen().cell(1, 1).attr & 0x0F; }

  TempDir dir_;
  ScopedCurrentDir cwd_{dir_.path()};
  TestRuntime rt_;
  // Declared after dir_, whose folder it names.
  std::string log_path_ = dir_.File("ZORVASHI.LOG");
  std::string log_before_;
  ModuleSettings settings_;
};

// A failed load returns false and changes no field: TurnsPerDay keeps the 7 set above, and every
// other field keeps its built-in value.
TEST_F(LoadModuleSettingsTest, MissingFileIsReportedAndLeavesTheBuiltInValues) {
  settings_.TurnsPerDay = 7;  // whatever the record holds stays
  EXPECT_FALSE(LoadModuleSettings(settings_, rt_->out, "ZORVASHI.INI"));
  ModuleSettings expected;
  expected.TurnsPerDay = 7;
  EXPECT_EQ(settings_, expected);
  EXPECT_EQ(rt_.lines(),
            std::vector<std::string>{"\xAF  Error reading ZORVASHI.INI; Re-run Config Program..."});
  EXPECT_EQ(ForegroundOfFirstRow(), kLightRed);
  EXPECT_EQ(ReadFile(log_path_), log_before_);
}

TEST_F(LoadModuleSettingsTest, FolderInPlaceOfTheFileIsAnError) {
  // A folder with the file's name fails the same way, and the record stays at its built-in values.
  std::filesystem::create_directory(dir_.File("ZORVASHI.INI"));
  EXPECT_FALSE(LoadModuleSettings(settings_, rt_->out, "ZORVASHI.INI"));
  EXPECT_EQ(settings_, ModuleSettings{});
}

TEST_F(LoadModuleSettingsTest, ReadingIsAnnouncedOnTheConsoleOnly) {
  EXPECT_TRUE(Load("\r\n[GLOBAL]\r\nPathToTW=/tw\r\n"));
  EXPECT_EQ(rt_.lines(), std::vector<std::string>{"\xAF  Reading ZORVASHI.INI..."});
  EXPECT_EQ(ForegroundOfFirstRow(), kGreen);
  EXPECT_EQ(ReadFile(log_path_), log_before_);
}

TEST_F(LoadModuleSettingsTest, ValuesAreStoredByTheirKind) {
  struct Case {
    const char* section;
    const char* key;
    std::string value;
    std::string stored;
  };
  // Flags give Y for an IniToBool word and N otherwise. Numbers drop inner spaces ("2 50" is 250),
  // become 0 with any other character, and keep their width's low bits: 70000 in 16 bits is 70000
  // - 65536 = 4464, 300 in 8 bits is 44, and -5 survives in 32. Fighter modes other than TOLL and
  // DEFENSIVE become OFFENSIVE. Paths keep their case and days are upper-cased, both trimmed.
  // Passwords are upper-cased and cut to 8 characters, with empty giving 51804937.
  const Case cases[] = {
      {"ATTACK", "AllowPhotons", "yes", "Y"},
      {"ATTACK", "AllowPhotons", "On", "Y"},
      {"ATTACK", "AllowPhotons", "1", "Y"},
      {"ATTACK", "AllowPhotons", "Y", "Y"},
      {"ATTACK", "AllowPhotons", "T", "N"},
      {"ATTACK", "AllowPhotons", "", "N"},
      {"ATTACK", "AllowDestroyPlanets", "TRUE", "Y"},
      {"MISCELLANEOUS", "TurnsPerDay", "2 50", "250"},
      {"MISCELLANEOUS", "TurnsPerDay", "25x", "0"},
      {"MISCELLANEOUS", "TurnsPerDay", "70000", "4464"},
      {"PLANETS", "InitialPlanetCitadel", "300", "44"},
      {"PLANETS", "InitialPlanetFuelOre", "-5", "-5"},
      {"ADVANCEMENT", "MaxFightersToDrop", "1000000", "1000000"},
      {"ADVANCEMENT", "DroppedFighterMode", "TOLL", "TOLL"},
      {"ADVANCEMENT", "DroppedFighterMode", "defensive", "DEFENSIVE"},
      {"ADVANCEMENT", "DroppedFighterMode", "Offence", "OFFENSIVE"},
      {"ADVANCEMENT", "DroppedFighterMode", "X", "OFFENSIVE"},
      {"ADVANCEMENT", "DroppedFighterMode", "", "OFFENSIVE"},
      {"GLOBAL", "PathToTW", "/home/Sysop/tw2002/", "/home/Sysop/tw2002/"},
      {"GLOBAL", "PathToTW", "  /tw  ", "/tw"},
      {"GLOBAL", "PathToTW", "/" + std::string(99, 'd'), "/" + std::string(99, 'd')},
      {"MISCELLANEOUS", "DaysToRun", " 135r ", "135R"},
      {"MISCELLANEOUS", "DaysToRestock", "r", "R"},
      {"GLOBAL", "FactionPassword", "", "51804937"},
      {"GLOBAL", "FactionPassword", "  secret ", "SECRET"},
      {"GLOBAL", "FactionPassword", "abcdefghij", "ABCDEFGH"},
      {"SAFETY", "CheckRunningGame", "n", "N"},
      {"SAFETY", "CheckRunningGame", "", "Y"},
      {"SAFETY", "BackupsToKeep", "30", "30"},
      {"SAFETY", "BackupsToKeep", " ", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // Reset before each case so no value carries over from the previous one.
    settings_ = ModuleSettings{};
    ASSERT_TRUE(Load("\r\n[" + std::string(c.section) + "]\r\n" + c.key + "=" + c.value + "\r\n"));
    EXPECT_EQ(Field(c.key), c.stored);
  }
}

TEST_F(LoadModuleSettingsTest, MissingKeysReadAsZeroFalseOrEmpty) {
  // These presets differ from the built-in values, so a field that ends at its built-in text was
  // set by the load and not left over.
  settings_.DroppedFighterMode = fighter_mode::kToll;
  settings_.FactionPassword = "OTHER";
  settings_.CheckRunningGame = false;
  settings_.BackupsToKeep = 3;
  ASSERT_TRUE(Load("\r\n[GLOBAL]\r\n"));
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    SCOPED_TRACE(setting.key);
    const std::string value = FormatSettingValue(settings_, setting);
    // Keys marked this way fall back to their built-in text when absent; every other numeric field
    // reads 0 even where its built-in value is not zero.
    if (setting.missing_reads_as_built_in) {
      EXPECT_EQ(value, setting.built_in) << "a key that older files lack";
      continue;
    }
    switch (setting.kind) {
      case SettingKind::kNumber:
        EXPECT_EQ(value, "0");
        break;
      case SettingKind::kFlag:
        EXPECT_EQ(value, "N");
        break;
      case SettingKind::kFighterMode:
        EXPECT_EQ(value, "TOLL");
        break;
      case SettingKind::kPassword:
        EXPECT_EQ(value, "51804937");
        break;
      case SettingKind::kPath:
      case SettingKind::kDays:
        EXPECT_EQ(value, "");
        break;
    }
  }
}

// Section headers match in any case ([planets]). A ';' in the first column hides a line, but the
// indented one still counts and gives InitialPlanetFuelOre 2, while RestockPlanetShields comes
// from the plain line after the hidden one.
TEST_F(LoadModuleSettingsTest, KeysAreReadFromTheirSections) {
  ASSERT_TRUE(
      Load("\r\n[HOME SECTOR]\r\nInitialHomeSectorFighters=5\r\n"
           "\r\n[TERRITORIAL]\r\nInitialTerritorialFighters=6\r\n"
           "\r\n[planets]\r\n;RestockPlanetShields=1\r\n  ;InitialPlanetFuelOre=2\r\n"
           "RestockPlanetShields=3\r\n"));
  EXPECT_EQ(settings_.InitialHomeSectorFighters, 5);
  EXPECT_EQ(settings_.InitialTerritorialFighters, 6);
  EXPECT_EQ(settings_.RestockPlanetShields, 3);
  EXPECT_EQ(settings_.InitialPlanetFuelOre, 2);
  // Not in the file at all.
  EXPECT_EQ(settings_.InitialPlanetFighters, 0);
}

// Every descriptor is written with IniWriter and loaded back, and the record must equal the saved
// one. This includes values at a width's limit, such as TurnsPerDay 65535, and a path with spaces
// and mixed case.
TEST_F(LoadModuleSettingsTest, FileWrittenThroughTheTableReadsBackTheSameSettings) {
  ModuleSettings saved = EditorDefaultSettings();
  saved.PathToTW = "/home/Sysop/TW Data/";
  saved.FactionPassword = "ZORV1234";
  saved.MaxFightersToDrop = 1000000;
  saved.DroppedFighterMode = fighter_mode::kToll;
  saved.DaysToRun = "136";
  saved.AllowPhotons = false;
  saved.TurnsPerDay = 65535;
  IniWriter ini;
  ASSERT_TRUE(ini.IniCreate("ZORVASHI.INI"));
  std::string_view section;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    // The assignment inside the call records the new section, so a header is written whenever the
    // section changes, and the first descriptor gets one because its section is not empty.
    if (setting.section != section) ini.IniWriteSection(section = setting.section);
    ini.IniWriteKey(setting.key, FormatSettingValue(saved, setting));
  }
  ASSERT_TRUE(ini.IniClose());
  EXPECT_TRUE(LoadModuleSettings(settings_, rt_->out, "ZORVASHI.INI"));
  EXPECT_EQ(settings_, saved);
}

}  // namespace
}  // namespace zorv
