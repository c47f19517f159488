/*
 * Checks that the settings documentation follows the code. README.md's table must be exactly what
 * WithSettingsTable regenerates, each descriptor must have a description and a row, and files made
 * by RandomSettingsFile must load with values inside their ranges and must be the same for the
 * same seed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/module_settings.h"
#include "core/settings/settings_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"
#include "tools/settingsdoc/settings_doc.h"

namespace zorv {
namespace {

// The repository this test was built from: tests/tools/ is two folders below it.
std::filesystem::path SourceDir() {
  // Three parent_path calls go from the source file to tests/tools, then to tests, then to the
  // repository.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

TEST(SettingsDocTest, TheReadmeShowsTheTableOfTheCode) {
  const std::string readme = testing::ReadFile((SourceDir() / "README.md").string());
  ASSERT_NE(readme.find(kSettingsTableBegin), std::string::npos);
  // Regenerating the table of an up-to-date README must give the same text back.
  EXPECT_EQ(WithSettingsTable(readme), readme)
      << "README.md's settings table differs from the code's; regenerate it with\n"
      << "  build/settingsdoc --readme README.md";
}

TEST(SettingsDocTest, EveryKeyHasARowWithItsMeaning) {
  const std::string table = SettingsMarkdownTable();
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    EXPECT_FALSE(setting.description.empty()) << setting.key;
    EXPECT_NE(table.find("| `" + std::string(setting.key) + "` |"), std::string::npos)
        << setting.key;
  }
  // Pins one row's full text, so any change to the column order or the cell format fails here.
  EXPECT_NE(table.find("| MISCELLANEOUS | `TurnsPerDay` | `100` | `250` | 0 to 65535 | "),
            std::string::npos);
  // The password's value is not published.
  EXPECT_EQ(table.find("51804937"), std::string::npos);
  // A README without the markers is left as it is.
  EXPECT_EQ(WithSettingsTable("no table\n"), "no table\n");
}

TEST(SettingsDocTest, RandomSettingsAreReadBackWithinTheirRanges) {
  testing::TempDir temp;
  // Each seed writes the file again and loads it through a fresh runtime, whose console takes any
  // messages from the loader.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    testing::WriteFile(temp.File("ZORVASHI.INI"), RandomSettingsFile(seed, "/games/tw/"));
    testing::TestRuntime runtime;
    ModuleSettings settings;
    ASSERT_TRUE(LoadModuleSettings(settings, runtime->out, temp.File("ZORVASHI.INI")));
    EXPECT_EQ(settings.PathToTW, "/games/tw/");
    EXPECT_GE(settings.TurnsPerDay, 100);
    EXPECT_LE(settings.TurnsPerDay, 400);
    EXPECT_TRUE(settings.DaysToRun == "1234567" || settings.DaysToRun == "R") << settings.DaysToRun;
    EXPECT_GE(settings.InitialShipClass, 1);
    EXPECT_LE(settings.InitialShipClass, 19);
  }
  // The same seed and path must give the same text, and a different seed a different one.
  EXPECT_EQ(RandomSettingsFile(4, "/g/"), RandomSettingsFile(4, "/g/"));
  EXPECT_NE(RandomSettingsFile(4, "/g/"), RandomSettingsFile(5, "/g/"));
}

}  // namespace
}  // namespace zorv
