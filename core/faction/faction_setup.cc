/*
 * Installer steps that create the faction's corporation, its players with their ships, and its
 * home planets in the game's record files. Each step claims an empty record through Take, which
 * stops the program with kCannotInstall when none is left. It then reads that record, fills its
 * fields and writes it back; CreateHomePlanet leaves the write to its caller. The other steps take
 * the corporation number that CreateFactionCorporation returns for their owner codes and
 * memberships.
 */
#include "core/faction/faction_setup.h"

#include <algorithm>
#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/faction_planet.h"
#include "core/faction/faction_ship.h"
#include "core/hostdata/corp_record.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_scans.h"
#include "core/hostdata/ship_types.h"
#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

constexpr double kStartingCredits = 100000.0;
constexpr double kStartingGameDouble1363 = 500000.0;
// Alignment is this base less a random value from the 1024-wide spread, and experience is the next
// base plus one.
constexpr int32_t kAlignmentBase = -512;
constexpr int32_t kExperienceBase = 512;
constexpr uint32_t kStandingSpread = 1024;
constexpr uint8_t kInstallerLimpets = 10;
constexpr uint8_t kHomeQuasarAtmosphere = 100;
constexpr int16_t kHomeGameWord138 = 50;

// Green fixed words and light green names and numbers, as every installer line has them.
std::string Words(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string Value(std::string_view text) { return AnsiLightGreen() + std::string(text); }

// Take treats a record number of 0 as no empty record found.
uint16_t Take(const FactionContext& context, uint16_t number, std::string_view kind) {
  if (number != 0) return number;
  context.out.Line(AnsiLightRed() + Mark() + "No empty " + std::string(kind) +
                   " record left; the installation cannot go on.");
  StopProgram(exit_code::kCannotInstall);
}

void FillFactionUser(const FactionContext& context, int player, uint16_t corporation,
                     uint16_t home_sector, uint16_t ship_number, UserRecord& user) {
  const GameConfigRecord& config = context.files.config();
  // player counts from 1, so player 1 takes kFactionLeaders[0], the corporation's chief executive.
  user.SetTraderName(kFactionLeaders[static_cast<std::size_t>(player - 1)]);
  // The login is the faction word followed by the player number, so player 3 logs in as
  // ZOVIRIRADO3, which HasFactionLogin recognises in exact case.
  user.SetLoginName(std::string(kFactionLoginName) + IntToText(player));
  user.SetLastDay(static_cast<int16_t>(config.CurrentDay() - 1));
  user.SetKilledBy(0);
  user.SetTurns(config.GameTurnsPerDay());
  // The Fill calls zero whole blocks of the record, so whatever the record read from the file held
  // there is cleared.
  user.Fill<UserRecord::kGameBytes90, UserRecord::kGameBytes90Size>(0);
  user.Fill<UserRecord::kSectorsVisited, UserRecord::kSectorsVisitedSize>(0);
  user.Fill<UserRecord::kGameBits718, UserRecord::kGameBits718Size>(0);
  user.Fill<UserRecord::kGameBytes1371, UserRecord::kGameBytes1371Size>(0);
  user.SetU8<UserRecord::kGameFlag1400>(0);
  user.SetU8<UserRecord::kGameFlag1397>(1);
  user.SetU8<UserRecord::kGameFlag1398>(1);
  user.SetU8<UserRecord::kGameFlag1399>(1);
  user.SetDouble<UserRecord::kGameDouble1343>(0.0);
  user.SetDouble<UserRecord::kGameDouble1353>(0.0);
  user.SetDouble<UserRecord::kGameDouble1363>(kStartingGameDouble1363);
  user.SetS16<UserRecord::kGameWord1351>(0);
  user.SetS16<UserRecord::kGameWord1361>(0);
  user.SetSector(home_sector);
  user.SetU16<UserRecord::kGameSector1408>(home_sector);
  user.SetTimesKilled(0);
  user.SetCorporation(static_cast<uint8_t>(corporation));
  user.SetInUse(1);
  user.SetS16<UserRecord::kGameWord1406>(0);
  // With Next(n) giving 0 to n - 1, alignment lands between -1535 and -512, and experience between
  // 512 and 1535.
  user.SetAlignment(kAlignmentBase - static_cast<int32_t>(context.random.Next(kStandingSpread)));
  user.SetExperience(kExperienceBase + static_cast<int32_t>(context.random.Next(kStandingSpread)));
  user.SetShipNumber(ship_number);
  user.SetCredits(kStartingCredits);
}

void FillInstallerShip(const FactionContext& context, std::string_view name, uint16_t corporation,
                       uint16_t home_sector, ShipRecord& ship) {
  // BuildFactionShip fills the record for the configured class first; the lines below then set the
  // name, sector, owner, cloak, limpets and interdictor mark over it.
  BuildFactionShip(context, context.settings.InitialShipClass, ship);
  ship.SetShipName(name);
  ship.SetSector(home_sector);
  ship.SetOwner(CorporationOwnerCode(corporation));
  ship.SetCloaked(0);
  ship.SetLimpetMines(kInstallerLimpets);
  ship.SetU8<ShipRecord::kInterdictorMark>(0);
}

void CreateFactionPlayer(const FactionContext& context, int player, uint16_t corporation,
                         uint16_t home_sector) {
  HostFiles& files = context.files;
  // Both numbers are taken before anything is read or written, so a player whose user or ship
  // record cannot be had leaves nothing half-made.
  const uint16_t user_number = Take(context, FindEmptyUser(files), "User");
  const uint16_t ship_number = Take(context, FindEmptyShip(files), "Ship");
  const std::string_view leader = kFactionLeaders[static_cast<std::size_t>(player - 1)];
  context.out.Line(Words(Mark() + "Creating User ") + Value(leader));

  UserRecord user;
  files.ReadUser(user_number, user);
  FillFactionUser(context, player, corporation, home_sector, ship_number, user);

  const std::string ship_name =
      std::string(kShipNamePrefixes[static_cast<std::size_t>(player - 1)]) + IntToText(ship_number);
  context.out.Line(Words(Mark(1) + "Creating ") + Value(user.TraderName()) +
                   Words("'s Current Ship, ") + Value(ship_name) + Words("..."));
  ShipRecord ship;
  files.ReadShip(ship_number, ship);
  FillInstallerShip(context, ship_name, corporation, home_sector, ship);

  // The user and the ship are written together at the end, and the user already holds the ship's
  // number through SetShipNumber.
  files.WriteUser(user_number, user);
  files.WriteShip(ship_number, ship);
}

}  // namespace

int FactionPlayerCount(const ModuleSettings& settings) {
  // The count is capped at the number of leaders: a setting of 8 gives 5, a setting of 3 gives 3,
  // and 0 or less gives no players.
  return std::min<int>(settings.AllowAllToPlay, kFactionLeaderCount);
}

uint16_t CreateFactionCorporation(const FactionContext& context) {
  HostFiles& files = context.files;
  context.out.Line(Words(Mark() + "Creating ") + Value(kFactionCorpName) +
                   Words(" Corporation..."));
  const uint16_t number = Take(context, FindEmptyCorp(files), "Corporation");
  // The limit binds every corporation of the game, so it is raised only as far as the faction
  // needs: a hand-edited AllowAllToPlay above the number of leaders brings no more players.
  const int members = FactionPlayerCount(context.settings);
  // The game's limit is only ever raised here, never lowered.
  if (files.config().MaxCorpMembers() < members) {
    context.out.Line(Words(Mark(1) + "Updating Configuration - Allowing ") +
                     Value(IntToText(members)) + Words(" members on each corporation..."));
    files.config().SetMaxCorpMembers(static_cast<uint8_t>(members));
    // A configuration that cannot be written is reported and the installation goes on: the
    // territory is converted already and ZORVASHI.DAT is written only at the end, so a stop here
    // would leave a faction that the uninstaller cannot find to remove.
    files.WriteGameConfig();
  }
  CorpRecord corp;
  files.ReadCorp(number, corp);
  corp.SetCorpName(kFactionCorpName);
  // The chief executive is leader 1, whose user CreateFactionPlayers creates later under the same
  // name.
  corp.SetCeoName(kFactionLeaders[0]);
  corp.SetDateFounded(files.DateText());
  corp.SetPassword(context.settings.FactionPassword);
  corp.Fill<CorpRecord::kGameWords102, CorpRecord::kGameWords102Size>(0);
  files.WriteCorp(number, corp);
  context.out.Line("");
  return number;
}

void CreateFactionPlayers(const FactionContext& context, uint16_t corporation,
                          uint16_t home_sector) {
  const int ship_class = context.settings.InitialShipClass;
  // The class is checked before the loop, so no player is created with a ship of an unknown class.
  if (!IsShipClass(ship_class)) {
    context.out.Line(AnsiLightRed() + Mark() + "InitialShipClass " + IntToText(ship_class) +
                     " is not a ship class; no faction player was created.");
    StopProgram(exit_code::kFailure);
  }
  for (int player = 1; player <= FactionPlayerCount(context.settings); ++player) {
    CreateFactionPlayer(context, player, corporation, home_sector);
  }
  context.out.Line("");
}

uint16_t CreateHomePlanet(const FactionContext& context, std::string_view name,
                          uint16_t corporation, uint16_t home_sector, PlanetRecord& planet) {
  HostFiles& files = context.files;
  const ModuleSettings& settings = context.settings;
  context.out.Line(Words(Mark() + "Creating Home Planet ") + Value(name) + Words(" in sector ") +
                   Value(IntToText(home_sector)) + Words("..."));
  const uint16_t number = Take(context, FindEmptyPlanet(files), "Planet");
  // Only the read happens here; the caller writes the filled record.
  files.ReadPlanet(number, planet);
  const int16_t today = files.config().CurrentDay();
  // The name is stored in upper case, whatever the caller passes.
  planet.SetPlanetName(UpperText(name));
  planet.SetCreatorName(kFactionCorpName);
  planet.SetS16<PlanetRecord::kGameDay84>(today);
  planet.SetS16<PlanetRecord::kGameDay86>(today);
  planet.SetColonistsFuelOre(settings.InitialPlanetColonists);
  planet.SetColonistsOrganics(settings.InitialPlanetColonists);
  planet.SetColonistsEquipment(settings.InitialPlanetColonists);
  planet.SetFuelOre(settings.InitialPlanetFuelOre);
  planet.SetOrganics(settings.InitialPlanetOrganics);
  planet.SetEquipment(settings.InitialPlanetEquipment);
  planet.SetMilitaryReaction(0);
  planet.SetQuasarAtmosphere(kHomeQuasarAtmosphere);
  planet.SetQuasarSector(0);
  planet.SetPlanetType(static_cast<uint8_t>(context.random.Next(kPlanetTypes)));
  planet.SetFighters(settings.InitialPlanetFighters);
  planet.SetCitadelLevel(settings.InitialPlanetCitadel);
  planet.SetSector(home_sector);
  planet.SetInUse(1);
  // This must follow SetPlanetType, because the build days depend on the randomly chosen type and
  // the starting citadel level; they are 0 where the tables have no cost.
  planet.SetCitadelBuildDays(
      CitadelBuildDaysFor(planet.PlanetType(), settings.InitialPlanetCitadel));
  planet.SetOwner(CorporationOwnerCode(corporation));
  // The value is clamped to 0 to 65535 because the setting is 32-bit and the field is 16-bit.
  planet.SetPlanetaryShields(PlanetShieldsFromSetting(settings.InitialPlanetShieldLevel));
  planet.SetCitadelCredits(settings.InitialCitadelCredits);
  planet.SetS16<PlanetRecord::kGameWord138>(kHomeGameWord138);
  // Home planets always get the interdictor, whatever their citadel level; restocking switches it
  // on only from level 7.
  planet.SetInterdictor(1);
  planet.Fill<PlanetRecord::kGameBytes141, PlanetRecord::kGameBytes141Size>(0);
  return number;
}

}  // namespace zorv
