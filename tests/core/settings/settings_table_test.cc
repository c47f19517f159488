/*
 * Tests the settings table against a list of keys kept here in the documented order.
 * SettingDescriptors must match it entry for entry in section, key, built-in text, editor default
 * and range, with kNumber exactly where the list gives a bit width. A default-constructed
 * ModuleSettings and EditorDefaultSettings must format to the built-in and editor-default texts.
 * Numbers must keep only the low bits of their width, FindSetting must match a whole key in any
 * case, and fighter modes 0 to 2 must have text while 3 has none.
 */
#include "core/settings/settings_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

// The keys as the operator's documentation lists them: section, key, built-in value, editor
// default, the editor's range and the width the programs hold a number in.
struct Key {
  const char* section;
  const char* key;
  const char* built_in;
  const char* editor_default;
  // The range the editor accepts; both are 0 for flags, text and fighter mode.
  int32_t min;
  int32_t max;
  int bits;  // 32, 16 or 8 for numbers, 0 for everything else
};

// One million, the upper end of most fighter and commodity ranges.
constexpr int32_t kM = 1000000;

// Built once on the first call and returned by reference, so every test indexes the same list.
const std::vector<Key>& DocumentedKeys() {
  // Each section's entries stay together, and many keys have different built-in and editor values,
  // such as TurnsPerDay 100 against 250.
  static const std::vector<Key> keys = {
      {"GLOBAL", "PathToTW", "", "", 0, 0, 0},
      {"GLOBAL", "FactionPassword", "51804937", "51804937", 0, 0, 0},
      {"PLANETS", "InitialPlanetFuelOre", "10000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetOrganics", "10000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetEquipment", "10000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetFighters", "10000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetColonists", "10000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetCitadel", "7", "6", 0, 6, 8},
      {"PLANETS", "InitialCitadelCredits", "100000", "1000000", 1, kM, 32},
      {"PLANETS", "InitialPlanetShieldLevel", "50000", "50000", 1, 500000, 32},
      {"PLANETS", "RestockPlanetFuelOre", "1000", "1000000", 1, kM, 32},
      {"PLANETS", "RestockPlanetOrganics", "1000", "1000000", 1, kM, 32},
      {"PLANETS", "RestockPlanetEquipment", "1000", "1000000", 1, kM, 32},
      {"PLANETS", "RestockPlanetFighters", "1000", "1000000", 1, kM, 32},
      {"PLANETS", "RestockPlanetColonists", "1000", "1000000", 1, kM, 32},
      {"PLANETS", "RestockPlanetShields", "5000", "5000", 1, 500000, 32},
      {"HOME SECTOR", "InitialHomeSectorFighters", "100000", "1000000", 1, kM, 32},
      {"HOME SECTOR", "InitialHomeSectorArmids", "250", "250", 0, 250, 8},
      {"HOME SECTOR", "InitialHomeSectorLimpets", "250", "250", 0, 250, 8},
      {"HOME SECTOR", "RestockHomeSectorFighters", "10000", "1000000", 1, kM, 32},
      {"HOME SECTOR", "RestockHomeSectorArmids", "250", "250", 0, 250, 8},
      {"HOME SECTOR", "RestockHomeSectorLimpets", "250", "250", 0, 250, 8},
      {"TERRITORIAL", "InitialTerritorialFighters", "1000", "1000000", 1, kM, 32},
      {"TERRITORIAL", "InitialTerritorialArmids", "250", "250", 0, 250, 8},
      {"TERRITORIAL", "InitialTerritorialLimpets", "250", "250", 0, 250, 8},
      {"TERRITORIAL", "RestockTerritorialFighters", "1000", "1000000", 1, kM, 32},
      {"TERRITORIAL", "RestockTerritorialArmids", "250", "250", 0, 250, 8},
      {"TERRITORIAL", "RestockTerritorialLimpets", "250", "250", 0, 250, 8},
      {"ATTACK", "AllowClaimPlanets", "Y", "Y", 0, 0, 0},
      {"ATTACK", "AllowDestroyPlanets", "N", "N", 0, 0, 0},
      {"ATTACK", "AllowPhotons", "Y", "Y", 0, 0, 0},
      {"ATTACK", "AllowMineDisruptors", "Y", "Y", 0, 0, 0},
      {"ATTACK", "AllowPortDestruction", "Y", "Y", 0, 0, 0},
      {"ATTACK", "DestroyPortOdds", "3", "10", 0, 100, 8},
      {"ATTACK", "FindCloakedPlayerOdds", "3", "10", 0, 100, 8},
      {"ATTACK", "UseDeathDelay", "Y", "Y", 0, 0, 0},
      {"ADVANCEMENT", "AllowNewPlanets", "Y", "Y", 0, 0, 0},
      {"ADVANCEMENT", "PlanetCreationOdds", "18", "15", 1, 100, 8},
      {"ADVANCEMENT", "AllowTerritoryExpansion", "Y", "Y", 0, 0, 0},
      {"ADVANCEMENT", "AllowCitadelUpgrades", "Y", "Y", 0, 0, 0},
      {"ADVANCEMENT", "AllowFighterMineDrop", "Y", "Y", 0, 0, 0},
      {"ADVANCEMENT", "FighterDropOdds", "20", "20", 1, 100, 8},
      {"ADVANCEMENT", "MaxFightersToDrop", "100", "250", 0, kM, 32},
      {"ADVANCEMENT", "DroppedFighterMode", "OFFENSIVE", "OFFENSIVE", 0, 0, 0},
      {"ADVANCEMENT", "MineDropOdds", "15", "18", 1, 100, 8},
      {"ADVANCEMENT", "MaxMinesToDrop", "10", "20", 0, 250, 8},
      {"SHIPS", "InitialShipClass", "10", "10", 1, 19, 8},
      {"SHIPS", "BestShipClass", "16", "16", 1, 19, 8},
      {"LOGGING", "EnableLogging", "Y", "Y", 0, 0, 0},
      {"LOGGING", "ANSIInLog", "Y", "Y", 0, 0, 0},
      {"MISCELLANEOUS", "KillMessages", "Y", "Y", 0, 0, 0},
      {"MISCELLANEOUS", "AllowAllToPlay", "5", "5", 1, 5, 8},
      {"MISCELLANEOUS", "AllowFedSpace", "Y", "Y", 0, 0, 0},
      {"MISCELLANEOUS", "EnableSound", "Y", "Y", 0, 0, 0},
      {"MISCELLANEOUS", "DaysToRun", "", "1234567", 0, 0, 0},
      {"MISCELLANEOUS", "DaysToRestock", "", "1234567", 0, 0, 0},
      {"MISCELLANEOUS", "TurnsPerDay", "100", "250", 0, 65535, 16},
      {"MISCELLANEOUS", "EnableTimeSlices", "N", "N", 0, 0, 0},
      {"MISCELLANEOUS", "EnablePathCalculations", "Y", "Y", 0, 0, 0},
      {"SAFETY", "CheckRunningGame", "Y", "Y", 0, 0, 0},
      {"SAFETY", "BackupGameFiles", "Y", "Y", 0, 0, 0},
      {"SAFETY", "BackupsToKeep", "7", "7", 1, 99, 8},
  };
  return keys;
}

TEST(SettingsTableTest, ListsEveryKeyInOrderWithItsValuesAndRange) {
  const auto settings = SettingDescriptors();
  ASSERT_EQ(settings.size(), DocumentedKeys().size());
  // Compared by index, so adding or reordering a descriptor fails here unless this list changes
  // the same way.
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const Key& want = DocumentedKeys()[i];
    const SettingDescriptor& got = settings[i];
    SCOPED_TRACE(want.key);
    EXPECT_EQ(got.section, want.section);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.built_in, want.built_in);
    EXPECT_EQ(got.editor_default, want.editor_default);
    EXPECT_EQ(got.min, want.min);
    EXPECT_EQ(got.max, want.max);
    // Here bits only tells numbers apart; the width itself is tested further down.
    EXPECT_EQ(got.kind == SettingKind::kNumber, want.bits != 0);
  }
}

TEST(SettingsTableTest, RecordStartsAtTheBuiltInValues) {
  // A record nobody has set formats every field to its built-in text.
  const ModuleSettings built_in;
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    EXPECT_EQ(FormatSettingValue(built_in, setting), setting.built_in) << setting.key;
  }
}

TEST(SettingsTableTest, EditorStartsAtTheEditorDefaults) {
  const ModuleSettings defaults = EditorDefaultSettings();
  for (const SettingDescriptor& setting : SettingDescriptors()) {
    EXPECT_EQ(FormatSettingValue(defaults, setting), setting.editor_default) << setting.key;
  }
}

TEST(SettingsTableTest, NumbersKeepTheLowBitsOfTheirWidth) {
  for (const Key& key : DocumentedKeys()) {
    if (key.bits == 0) continue;
    SCOPED_TRACE(key.key);
    const SettingDescriptor* setting = FindSetting(key.key);
    // Every key with a width must be found by its name, or the width checks below cannot run.
    ASSERT_NE(setting, nullptr);
    ModuleSettings settings;
    ApplySettingValue(settings, *setting, "65836");  // 65536 + 300
    // The low 8 bits of 65836 are 65836 - 257 × 256 = 44, the low 16 bits are 300, and 32 bits
    // hold the value whole.
    EXPECT_EQ(FormatSettingValue(settings, *setting), key.bits == 8    ? "44"
                                                      : key.bits == 16 ? "300"
                                                                       : "65836");
    // -1 shows that the 8- and 16-bit fields are unsigned (255 and 65535), while the 32-bit ones
    // keep the sign.
    ApplySettingValue(settings, *setting, "-1");
    EXPECT_EQ(FormatSettingValue(settings, *setting), key.bits == 8    ? "255"
                                                      : key.bits == 16 ? "65535"
                                                                       : "-1");
  }
}

TEST(SettingsTableTest, FindsKeysRegardlessOfCase) {
  // Case is ignored, but the whole key must match, so the prefix "TurnsPer" finds nothing.
  const SettingDescriptor* setting = FindSetting("turnsperday");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->key, "TurnsPerDay");
  EXPECT_EQ(FindSetting("TurnsPer"), nullptr);
}

TEST(SettingsTableTest, FighterModeOutsideItsThreeValuesHasNoText) {
  const SettingDescriptor* setting = FindSetting("DroppedFighterMode");
  ASSERT_NE(setting, nullptr);
  ModuleSettings settings;
  // Mode numbers 0, 1 and 2 format as DEFENSIVE, TOLL and OFFENSIVE, and 3 formats as an empty
  // string.
  for (auto [mode, text] : {std::pair{0, "DEFENSIVE"}, {1, "TOLL"}, {2, "OFFENSIVE"}, {3, ""}}) {
    settings.DroppedFighterMode = static_cast<uint8_t>(mode);
    EXPECT_EQ(FormatSettingValue(settings, *setting), text);
  }
}

}  // namespace
}  // namespace zorv
