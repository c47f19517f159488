/*
 * Holds the one table of ZORVASHI.INI keys and turns each key's text into its ModuleSettings field
 * and back. Each descriptor reaches its field through a pointer to member held in a variant. The
 * helpers pick the member type, so a descriptor's kind must suit its field's type: a flag, mode or
 * text kind on the wrong field makes std::get throw, and a number kind on a non-number field
 * stores nothing. Programs walk SettingDescriptors, fetch each value with ReadSettingValue and
 * store it with ApplySettingValue. FormatSettingValue gives the editor's text, and
 * EditorDefaultSettings runs the editor defaults through the same ApplySettingValue; min and max
 * are never checked here.
 */
#include "core/settings/settings_table.h"

#include <array>

#include "core/runtime/text.h"
#include "core/settings/ini_file.h"

namespace zorv {
namespace {

using enum SettingKind;

// The key's name is the field's name, spelled once so that the two cannot drift apart.
#define ZORV_SETTING(section, name, kind, built_in, editor_default, min, max, description)  \
  SettingDescriptor {                                                                       \
    section, #name, kind, &ModuleSettings::name, built_in, editor_default, min, max, false, \
        description                                                                         \
  }

// Builds the same descriptor but marks the key as added later. ApplySettingValue then replaces a
// missing or blank value with built_in, so a file without the key keeps, for example,
// BackupsToKeep at 7 rather than 0.
#define ZORV_LATER_SETTING(section, name, kind, built_in, editor_default, min, max, description) \
  SettingDescriptor {                                                                            \
    section, #name, kind, &ModuleSettings::name, built_in, editor_default, min, max, true,       \
        description                                                                              \
  }

// The upper bound of most counts in the table; every field it bounds is int32_t, so the bound
// always fits.
constexpr int32_t kMillion = 1000000;

// This order is what SettingDescriptors hands out and what the editor writes. built_in is the text
// form of the value a program holds without the file; editor_default is what a new editor file
// starts with. The two may differ: DaysToRun has empty against 1234567.
constexpr SettingDescriptor kSettings[] = {
    ZORV_SETTING("GLOBAL", PathToTW, kPath, "", "", 0, 0,
                 "the game's data directory, where TWUSER.DAT and the other game files are (letter "
                 "case kept)"),
    ZORV_SETTING("GLOBAL", FactionPassword, kPassword, "51804937", "51804937", 0, 0,
                 "the password of the faction's players, ships and corporation; set your own (no "
                 "screen of the editor shows it)"),

    ZORV_SETTING("PLANETS", InitialPlanetFuelOre, kNumber, "10000", "1000000", 1, kMillion,
                 "fuel ore on a new faction planet"),
    ZORV_SETTING("PLANETS", InitialPlanetOrganics, kNumber, "10000", "1000000", 1, kMillion,
                 "organics on a new faction planet"),
    ZORV_SETTING("PLANETS", InitialPlanetEquipment, kNumber, "10000", "1000000", 1, kMillion,
                 "equipment on a new faction planet"),
    ZORV_SETTING("PLANETS", InitialPlanetFighters, kNumber, "10000", "1000000", 1, kMillion,
                 "fighters on a new faction planet"),
    ZORV_SETTING("PLANETS", InitialPlanetColonists, kNumber, "10000", "1000000", 1, kMillion,
                 "colonists on a new faction planet"),
    ZORV_SETTING("PLANETS", InitialPlanetCitadel, kNumber, "7", "6", 0, 6,
                 "citadel level of a new faction planet"),
    ZORV_SETTING(
        "PLANETS", InitialCitadelCredits, kNumber, "100000", "1000000", 1, kMillion,
        "credits in a faction planet's citadel, set when the planet is created or restocked"),
    ZORV_SETTING("PLANETS", InitialPlanetShieldLevel, kNumber, "50000", "50000", 1, 500000,
                 "planetary shields of a new faction planet (held at 65535)"),
    ZORV_SETTING("PLANETS", RestockPlanetFuelOre, kNumber, "1000", "1000000", 1, kMillion,
                 "fuel ore added to each faction planet on a restock day"),
    ZORV_SETTING("PLANETS", RestockPlanetOrganics, kNumber, "1000", "1000000", 1, kMillion,
                 "organics added to each faction planet on a restock day"),
    ZORV_SETTING("PLANETS", RestockPlanetEquipment, kNumber, "1000", "1000000", 1, kMillion,
                 "equipment added to each faction planet on a restock day"),
    ZORV_SETTING("PLANETS", RestockPlanetFighters, kNumber, "1000", "1000000", 1, kMillion,
                 "fighters added to each faction planet on a restock day"),
    ZORV_SETTING("PLANETS", RestockPlanetColonists, kNumber, "1000", "1000000", 1, kMillion,
                 "colonists added to each faction planet on a restock day"),
    ZORV_SETTING("PLANETS", RestockPlanetShields, kNumber, "5000", "5000", 1, 500000,
                 "shields added to each faction planet on a restock day"),

    ZORV_SETTING("HOME SECTOR", InitialHomeSectorFighters, kNumber, "100000", "1000000", 1,
                 kMillion, "fighters the installer places in the home sector"),
    ZORV_SETTING("HOME SECTOR", InitialHomeSectorArmids, kNumber, "250", "250", 0, 250,
                 "armid mines the installer places in the home sector"),
    ZORV_SETTING("HOME SECTOR", InitialHomeSectorLimpets, kNumber, "250", "250", 0, 250,
                 "limpet mines the installer places in the home sector"),
    ZORV_SETTING("HOME SECTOR", RestockHomeSectorFighters, kNumber, "10000", "1000000", 1, kMillion,
                 "fighters added to the home sector on a restock day"),
    ZORV_SETTING("HOME SECTOR", RestockHomeSectorArmids, kNumber, "250", "250", 0, 250,
                 "armid mines added to the home sector on a restock day"),
    ZORV_SETTING("HOME SECTOR", RestockHomeSectorLimpets, kNumber, "250", "250", 0, 250,
                 "limpet mines added to the home sector on a restock day"),

    ZORV_SETTING("TERRITORIAL", InitialTerritorialFighters, kNumber, "1000", "1000000", 1, kMillion,
                 "fighters the installer places in each other sector of the territory"),
    ZORV_SETTING("TERRITORIAL", InitialTerritorialArmids, kNumber, "250", "250", 0, 250,
                 "armid mines the installer places in each other sector of the territory"),
    ZORV_SETTING("TERRITORIAL", InitialTerritorialLimpets, kNumber, "250", "250", 0, 250,
                 "limpet mines the installer places in each other sector of the territory"),
    ZORV_SETTING("TERRITORIAL", RestockTerritorialFighters, kNumber, "1000", "1000000", 1, kMillion,
                 "fighters added to each other sector of the territory on a restock day"),
    ZORV_SETTING("TERRITORIAL", RestockTerritorialArmids, kNumber, "250", "250", 0, 250,
                 "armid mines added to each other sector of the territory on a restock day"),
    ZORV_SETTING("TERRITORIAL", RestockTerritorialLimpets, kNumber, "250", "250", 0, 250,
                 "limpet mines added to each other sector of the territory on a restock day"),

    ZORV_SETTING("ATTACK", AllowClaimPlanets, kFlag, "Y", "Y", 0, 0,
                 "faction players may capture (claim) enemy planets"),
    ZORV_SETTING("ATTACK", AllowDestroyPlanets, kFlag, "N", "N", 0, 0,
                 "faction players may destroy enemy planets"),
    ZORV_SETTING("ATTACK", AllowPhotons, kFlag, "Y", "Y", 0, 0,
                 "faction players may use photon missiles"),
    ZORV_SETTING("ATTACK", AllowMineDisruptors, kFlag, "Y", "Y", 0, 0,
                 "faction players may use mine disruptors"),
    ZORV_SETTING("ATTACK", AllowPortDestruction, kFlag, "Y", "Y", 0, 0,
                 "faction players may destroy ports"),
    ZORV_SETTING("ATTACK", DestroyPortOdds, kNumber, "3", "10", 0, 100,
                 "chance in percent that a port is destroyed when destruction is allowed"),
    ZORV_SETTING("ATTACK", FindCloakedPlayerOdds, kNumber, "3", "10", 0, 100,
                 "chance in percent of finding a cloaked player"),
    ZORV_SETTING("ATTACK", UseDeathDelay, kFlag, "Y", "Y", 0, 0,
                 "a faction player who is killed stays out of play for the game's death delay"),

    ZORV_SETTING("ADVANCEMENT", AllowNewPlanets, kFlag, "Y", "Y", 0, 0,
                 "the faction may create new planets in its territory"),
    ZORV_SETTING("ADVANCEMENT", PlanetCreationOdds, kNumber, "18", "15", 1, 100,
                 "chance in percent of creating a planet on a restock day"),
    ZORV_SETTING("ADVANCEMENT", AllowTerritoryExpansion, kFlag, "Y", "Y", 0, 0,
                 "the faction may annex a neighbouring sector on a restock day"),
    ZORV_SETTING("ADVANCEMENT", AllowCitadelUpgrades, kFlag, "Y", "Y", 0, 0,
                 "the faction may upgrade its planets' citadels"),
    ZORV_SETTING("ADVANCEMENT", AllowFighterMineDrop, kFlag, "Y", "Y", 0, 0,
                 "faction ships may drop fighters and mines on their way"),
    ZORV_SETTING("ADVANCEMENT", FighterDropOdds, kNumber, "20", "20", 1, 100,
                 "chance in percent of a fighter drop"),
    ZORV_SETTING("ADVANCEMENT", MaxFightersToDrop, kNumber, "100", "250", 0, kMillion,
                 "the most fighters of one drop"),
    ZORV_SETTING("ADVANCEMENT", DroppedFighterMode, kFighterMode, "OFFENSIVE", "OFFENSIVE", 0, 0,
                 "mode of dropped fighters: DEFENSIVE, TOLL or OFFENSIVE"),
    ZORV_SETTING("ADVANCEMENT", MineDropOdds, kNumber, "15", "18", 1, 100,
                 "chance in percent of a mine drop"),
    ZORV_SETTING("ADVANCEMENT", MaxMinesToDrop, kNumber, "10", "20", 0, 250,
                 "the most mines of one drop"),

    ZORV_SETTING("SHIPS", InitialShipClass, kNumber, "10", "10", 1, 19,
                 "ship class (1-19) of the faction's ships when created"),
    ZORV_SETTING("SHIPS", BestShipClass, kNumber, "16", "16", 1, 19,
                 "ship class a faction ship is upgraded to"),

    ZORV_SETTING("LOGGING", EnableLogging, kFlag, "Y", "Y", 0, 0, "write ZORVASHI.LOG"),
    ZORV_SETTING("LOGGING", ANSIInLog, kFlag, "Y", "Y", 0, 0,
                 "keep the colour sequences in the log, for an ANSI screen"),

    ZORV_SETTING("MISCELLANEOUS", KillMessages, kFlag, "Y", "Y", 0, 0,
                 "the daily run deletes the messages others sent to the faction's players"),
    ZORV_SETTING("MISCELLANEOUS", AllowAllToPlay, kNumber, "5", "5", 1, 5,
                 "number of faction players the installer creates"),
    ZORV_SETTING("MISCELLANEOUS", AllowFedSpace, kFlag, "Y", "Y", 0, 0,
                 "faction ships may enter Federation space"),
    ZORV_SETTING("MISCELLANEOUS", EnableSound, kFlag, "Y", "Y", 0, 0,
                 "the daily run sounds its effects (silent on Linux)"),
    ZORV_SETTING("MISCELLANEOUS", DaysToRun, kDays, "", "1234567", 0, 0,
                 "days of the week the daily run plays: digits 1 (Sunday) to 7 (Saturday), or R "
                 "for a random half"),
    ZORV_SETTING("MISCELLANEOUS", DaysToRestock, kDays, "", "1234567", 0, 0,
                 "days of the week the daily run restocks and expands, written like DaysToRun"),
    ZORV_SETTING("MISCELLANEOUS", TurnsPerDay, kNumber, "100", "250", 0, 65535,
                 "turns a faction player gets each day (held at 32767)"),
    ZORV_SETTING("MISCELLANEOUS", EnableTimeSlices, kFlag, "N", "N", 0, 0,
                 "give processor time away while running"),
    ZORV_SETTING("MISCELLANEOUS", EnablePathCalculations, kFlag, "Y", "Y", 0, 0,
                 "plot shortest courses; off, a course is a single hop"),

    ZORV_LATER_SETTING("SAFETY", CheckRunningGame, kFlag, "Y", "Y", 0, 0,
                       "refuse to work while a process holds a game file open (exit code 98)"),
    ZORV_LATER_SETTING(
        "SAFETY", BackupGameFiles, kFlag, "Y", "Y", 0, 0,
        "copy the game's files into ZORVASHI.BAK before changing them (exit code 96 on failure)"),
    ZORV_LATER_SETTING("SAFETY", BackupsToKeep, kNumber, "7", "7", 1, 99,
                       "how many copies ZORVASHI.BAK keeps"),
};

#undef ZORV_SETTING
#undef ZORV_LATER_SETTING

// Indexed by the mode's number.
constexpr std::array<std::string_view, 3> kFighterModeNames = {"DEFENSIVE", "TOLL", "OFFENSIVE"};

// Numbers are stored in the field's width without a range check: the low bits are kept.
void StoreNumber(ModuleSettings& settings, const SettingField& field, int32_t value) {
  // Exactly one branch matches a numeric field; a bool or string field matches none and is left
  // unchanged. Narrowing to an unsigned type keeps the low bits: 300 in a uint8_t field becomes
  // 300 - 256 = 44, and 70000 in a uint16_t field becomes 70000 - 65536 = 4464.
  if (auto* f = std::get_if<int32_t ModuleSettings::*>(&field)) settings.*(*f) = value;
  if (auto* f = std::get_if<uint16_t ModuleSettings::*>(&field)) {
    settings.*(*f) = static_cast<uint16_t>(value);
  }
  if (auto* f = std::get_if<uint8_t ModuleSettings::*>(&field)) {
    settings.*(*f) = static_cast<uint8_t>(value);
  }
}

// Widens every numeric width to int64_t, so one std::to_string call serves all three field types.
// A bool or string field reads as 0.
int64_t NumberOf(const ModuleSettings& settings, const SettingField& field) {
  if (auto* f = std::get_if<int32_t ModuleSettings::*>(&field)) return settings.*(*f);
  if (auto* f = std::get_if<uint16_t ModuleSettings::*>(&field)) return settings.*(*f);
  if (auto* f = std::get_if<uint8_t ModuleSettings::*>(&field)) return settings.*(*f);
  return 0;
}

// Needs a std::string member, or std::get throws std::bad_variant_access. Only the kPath, kDays
// and kPassword entries reach it, and their fields are strings.
std::string& TextField(ModuleSettings& settings, const SettingField& field) {
  return settings.*std::get<std::string ModuleSettings::*>(field);
}

const std::string& TextField(const ModuleSettings& settings, const SettingField& field) {
  return settings.*std::get<std::string ModuleSettings::*>(field);
}

// An empty value keeps the current mode, and so does a first letter other than D, T or O. The
// letter is upper-cased, so "toll" and "T" both give 1. The three names start with different
// letters, so at most one index matches even though the loop never stops early.
void StoreFighterMode(ModuleSettings& settings, const SettingField& field, std::string_view value) {
  if (value.empty()) return;
  uint8_t& mode = settings.*std::get<uint8_t ModuleSettings::*>(field);
  for (std::size_t number = 0; number < kFighterModeNames.size(); ++number) {
    if (UpperChar(static_cast<uint8_t>(value.front())) == kFighterModeNames[number].front()) {
      mode = static_cast<uint8_t>(number);
    }
  }
}

// Trims and upper-cases the value. An empty or all-blank value gives kBuiltInFactionPassword. A
// longer one is cut to kFactionPasswordCapacity, so it fits the corporation record's field.
std::string Password(std::string_view value) {
  const std::string password = UpperText(Trim(value));
  if (password.empty()) return std::string(kBuiltInFactionPassword);
  return CutText(password, kFactionPasswordCapacity);
}

}  // namespace

// A view of the static table; it stays valid for the life of the program.
std::span<const SettingDescriptor> SettingDescriptors() { return kSettings; }

// A linear search that upper-cases both sides, so "pathtotw" finds PathToTW. It returns the first
// match, as a pointer into the static table that is never freed.
const SettingDescriptor* FindSetting(std::string_view key) {
  const std::string upper_key = UpperText(key);
  for (const SettingDescriptor& setting : kSettings) {
    if (UpperText(setting.key) == upper_key) return &setting;
  }
  return nullptr;
}

// The path is the one key read with its letter case kept, because a Linux path breaks when
// upper-cased. Every other kind is fetched through IniGetValue.
std::string ReadSettingValue(const IniReader& ini, const SettingDescriptor& setting) {
  if (setting.kind == kPath) return ini.IniGetValueKeepCase(setting.section, setting.key);
  return ini.IniGetValue(setting.section, setting.key);
}

void ApplySettingValue(ModuleSettings& settings, const SettingDescriptor& setting,
                       std::string_view value) {
  // The substitution applies only to later keys, and only when the value is empty after trimming.
  // value then views the static built_in literal, so it outlives the call. An older key that is
  // missing goes on as empty text and ends as 0, false or empty, except for the password and the
  // fighter mode.
  if (setting.missing_reads_as_built_in && Trim(value).empty()) value = setting.built_in;
  switch (setting.kind) {
    case kNumber:
      // TextToNumber's result goes into the field's width with no range check; min and max matter
      // only to the editor.
      StoreNumber(settings, setting.field, TextToNumber(value));
      break;
    case kFlag:
      // IniToBool decides which texts count as yes.
      settings.*std::get<bool ModuleSettings::*>(setting.field) = IniToBool(value);
      break;
    case kFighterMode:
      StoreFighterMode(settings, setting.field, value);
      break;
    case kPath:
      // Trimmed, but neither upper-cased nor cut, however long the path is.
      TextField(settings, setting.field) = Trim(value);
      break;
    case kDays:
      // Day digits pass through unchanged; upper-casing only affects the letter R.
      TextField(settings, setting.field) = UpperText(Trim(value));
      break;
    case kPassword:
      TextField(settings, setting.field) = Password(value);
      break;
  }
}

// The reverse of ApplySettingValue: numbers in decimal, flags as Y or N, the mode by its full
// name, and texts as they are held.
std::string FormatSettingValue(const ModuleSettings& settings, const SettingDescriptor& setting) {
  switch (setting.kind) {
    case kNumber:
      return std::to_string(NumberOf(settings, setting.field));
    case kFlag:
      return settings.*std::get<bool ModuleSettings::*>(setting.field) ? "Y" : "N";
    case kFighterMode: {
      const uint8_t mode = settings.*std::get<uint8_t ModuleSettings::*>(setting.field);
      // A mode of 3 or more gives empty text, and the editor leaves that line out.
      return mode < kFighterModeNames.size() ? std::string(kFighterModeNames[mode]) : "";
    }
    case kPath:
    case kDays:
    case kPassword:
      return TextField(settings, setting.field);
  }
  // Reached only for a kind value outside the listed enumerators.
  return {};
}

// Starts from the built-in defaults, then overwrites every listed field with its editor default
// through ApplySettingValue. The editor's values therefore pass the same conversions as a file's:
// OFFENSIVE becomes mode 2, and 1234567 fills DaysToRun. None of the later keys has an empty
// editor default, so no built_in substitution happens here.
ModuleSettings EditorDefaultSettings() {
  ModuleSettings settings;
  for (const SettingDescriptor& setting : kSettings) {
    ApplySettingValue(settings, setting, setting.editor_default);
  }
  return settings;
}

}  // namespace zorv
