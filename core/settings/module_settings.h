#ifndef ZORV_CORE_SETTINGS_MODULE_SETTINGS_H_
#define ZORV_CORE_SETTINGS_MODULE_SETTINGS_H_

// The operator's settings from ZORVASHI.INI, read once at start by every program but the editor.
// Each field carries the name of its key, and its default is the value a program runs on when
// the file cannot be read (which is not what the editor offers for a new file: see
// settings_table.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

class Reporter;

// The mode given to dropped fighters, as the sector record holds it.
namespace fighter_mode {
inline constexpr uint8_t kDefensive = 0;
inline constexpr uint8_t kToll = 1;
inline constexpr uint8_t kOffensive = 2;
}  // namespace fighter_mode

// The game directory as the settings file was first laid out for it. Readers keep a longer path
// whole (Linux paths often are longer); the editor's field shows this many characters.
inline constexpr std::size_t kPathToTWCapacity = 79;
// The faction's password goes into the corporation record, whose field holds 8 characters; a
// longer one would give the ships (10 characters) a different password from their corporation.
inline constexpr std::size_t kFactionPasswordCapacity = 8;
inline constexpr std::string_view kBuiltInFactionPassword = "51804937";

inline constexpr std::string_view kSettingsFileName = "ZORVASHI.INI";

struct ModuleSettings {
  // [GLOBAL]
  std::string PathToTW;  // letter case kept: a Linux path breaks when upper-cased
  std::string FactionPassword{kBuiltInFactionPassword};

  // [PLANETS]
  int32_t InitialPlanetFuelOre = 10000;
  int32_t InitialPlanetOrganics = 10000;
  int32_t InitialPlanetEquipment = 10000;
  int32_t InitialPlanetFighters = 10000;
  int32_t InitialPlanetColonists = 10000;
  uint8_t InitialPlanetCitadel = 7;
  int32_t InitialCitadelCredits = 100000;
  int32_t InitialPlanetShieldLevel = 50000;
  int32_t RestockPlanetFuelOre = 1000;
  int32_t RestockPlanetOrganics = 1000;
  int32_t RestockPlanetEquipment = 1000;
  int32_t RestockPlanetFighters = 1000;
  int32_t RestockPlanetColonists = 1000;
  int32_t RestockPlanetShields = 5000;

  // [HOME SECTOR]
  int32_t InitialHomeSectorFighters = 100000;
  uint8_t InitialHomeSectorArmids = 250;
  uint8_t InitialHomeSectorLimpets = 250;
  int32_t RestockHomeSectorFighters = 10000;
  uint8_t RestockHomeSectorArmids = 250;
  uint8_t RestockHomeSectorLimpets = 250;

  // [TERRITORIAL]
  int32_t InitialTerritorialFighters = 1000;
  uint8_t InitialTerritorialArmids = 250;
  uint8_t InitialTerritorialLimpets = 250;
  int32_t RestockTerritorialFighters = 1000;
  uint8_t RestockTerritorialArmids = 250;
  uint8_t RestockTerritorialLimpets = 250;

  // [ATTACK]
  bool AllowClaimPlanets = true;
  bool AllowDestroyPlanets = false;
  bool AllowPhotons = true;
  bool AllowMineDisruptors = true;
  bool AllowPortDestruction = true;
  uint8_t DestroyPortOdds = 3;
  uint8_t FindCloakedPlayerOdds = 3;
  bool UseDeathDelay = true;

  // [ADVANCEMENT]
  bool AllowNewPlanets = true;
  uint8_t PlanetCreationOdds = 18;
  bool AllowTerritoryExpansion = true;
  bool AllowCitadelUpgrades = true;
  bool AllowFighterMineDrop = true;
  uint8_t FighterDropOdds = 20;
  int32_t MaxFightersToDrop = 100;  // the editor allows up to 1000000: kept whole
  uint8_t DroppedFighterMode = fighter_mode::kOffensive;
  uint8_t MineDropOdds = 15;
  uint8_t MaxMinesToDrop = 10;

  // [SHIPS]
  uint8_t InitialShipClass = 10;
  uint8_t BestShipClass = 16;

  // [LOGGING]
  bool EnableLogging = true;
  bool ANSIInLog = true;

  // [MISCELLANEOUS]
  bool KillMessages = true;
  uint8_t AllowAllToPlay = 5;
  bool AllowFedSpace = true;
  bool EnableSound = true;
  std::string DaysToRun;      // day digits 1 (Sunday) to 7, or "R"; upper-cased
  std::string DaysToRestock;  // the same
  uint16_t TurnsPerDay = 100;
  bool EnableTimeSlices = false;
  bool EnablePathCalculations = true;

  // [SAFETY]: guards for unattended runs. Files written before these keys existed lack them, so a
  // missing or empty key keeps the built-in value.
  bool CheckRunningGame = true;  // stop when another process holds a game file open
  bool BackupGameFiles = true;   // copy the game's files aside before changing them
  uint8_t BackupsToKeep = 7;     // the newest copies kept

  bool operator==(const ModuleSettings&) const = default;
};

// Reads the settings file into settings and reports it on the console (not in the log). When the
// file cannot be opened it reports the error, leaves settings as they were and returns false; the
// programs carry on with the built-in values. A key that is missing reads as 0, false or empty,
// except FactionPassword and the [SAFETY] keys, which then get their built-in values, and
// DroppedFighterMode, which
// keeps its mode unless the value starts with D, T or O.
bool LoadModuleSettings(ModuleSettings& settings, Reporter& out, const std::string& file_name);

}  // namespace zorv

#endif  // ZORV_CORE_SETTINGS_MODULE_SETTINGS_H_
