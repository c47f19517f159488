/*
 * Carries out the faction's removal over the host's record files. Most steps walk one record file
 * end to end and pick records by the corporation's owner code or the faction's name. Each picked
 * record is reported, then cleared or rewritten through HostFiles. RemoveFaction runs the steps in
 * a fixed order, while CheckFileLengths stands apart and reads only each file's last record.
 */
#include "uninstall/removal.h"

#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/faction_player.h"
#include "core/faction/uninstall_record.h"
#include "core/hostdata/host_color.h"
#include "core/hostdata/host_files.h"
#include "core/hostdata/record_scans.h"
#include "core/messages/delete_player_messages.h"
#include "core/nav/warp_loader.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv::uninstall {
namespace {

std::string Heading(std::string_view text) { return AnsiLightRed() + Mark() + std::string(text); }
std::string Item(std::string_view text, std::string_view name) {
  return AnsiRed() + Mark(1) + std::string(text) + TrimRight(name);
}
std::string Red(std::string_view text) { return AnsiRed() + std::string(text); }
std::string LightRed(int64_t number) { return AnsiLightRed() + IntToText(number); }

// A ship counts as the player's when it is owned by his user number or by the faction's owner
// code; only ships in use are cleared.
void DeleteShipsOf(const Removal& removal, int32_t user_number) {
  HostFiles& files = removal.files;
  ShipRecord ship;
  for (int32_t number = 1; number <= files.max_ships(); ++number) {
    files.ReadShip(number, ship);
    const bool owned = ship.Owner() == user_number || ship.Owner() == removal.owner();
    if (!owned || ship.InUse() != 1) continue;
    removal.out.Line(Item("Deleting Ship: ", ship.ShipName()));
    ClearShip(files, ship, number);
  }
}

// Ships go first, then the messages found by the user number narrowed to 16 bits, and the user
// record last.
void DeletePlayer(const Removal& removal, int32_t number, const UserRecord& user) {
  DeleteShipsOf(removal, number);
  removal.out.Line(Item("Deleting Player: ", user.TraderName()) + "'s Messages");
  DeletePlayerMessages(removal.files, removal.out, static_cast<uint16_t>(number));
  removal.out.Line(Item("Deleting Player: ", user.TraderName()));
  ClearUser(removal.files, user, number);
}

void RestoreSector(const Removal& removal, int32_t number, std::string_view old_name) {
  removal.out.Line(Red(Mark(1) + "Restoring Sector ") + LightRed(number) + Red(" in Nebulae ") +
                   AnsiLightRed() + NebulaNameToShow(old_name));
  // The record is read, changed and written back whole, so fields not set here keep their values;
  // SetU16 zeroes three further fields by position alongside the named defences.
  SectorRecord sector;
  removal.files.ReadSector(number, sector);
  sector.SetNebulaName(NebulaNameToRestore(old_name));
  sector.SetBeacon("");
  sector.SetFighters(0);
  sector.SetFighterOwner(kNoOwner);
  sector.SetFighterMode(0);
  sector.SetU16(116, 0);
  sector.SetU16(118, 0);
  sector.SetU16(120, 0);
  sector.SetArmidMines(0);
  sector.SetLimpetMines(0);
  sector.SetMineOwner(kNoOwner);
  removal.files.WriteSector(number, sector);
}

}  // namespace

void CheckFileLengths(HostFiles& files) {
  // The user, ship and planet reads are skipped when a count is 0. The sector and corporation
  // files are always read, the latter at kMaxCorporations, the same last record DeleteCorporations
  // reaches.
  if (files.max_users() > 0) {
    UserRecord user;
    files.ReadUser(files.max_users(), user);
  }
  if (files.max_ships() > 0) {
    ShipRecord ship;
    files.ReadShip(files.max_ships(), ship);
  }
  if (files.max_planets() > 0) {
    PlanetRecord planet;
    files.ReadPlanet(files.max_planets(), planet);
  }
  SectorRecord sector;
  files.ReadSector(files.max_sectors(), sector);
  CorpRecord corp;
  files.ReadCorp(kMaxCorporations, corp);
}

void RemoveLimpets(const Removal& removal) {
  HostFiles& files = removal.files;
  removal.out.Line(Heading("Removing Limpets from Trader Ships..."));
  ShipRecord ship;
  for (int32_t number = 1; number <= files.max_ships(); ++number) {
    files.ReadShip(number, ship);
    // Only limpets the faction owns, on ships in use, are removed; a limpet of another owner stays
    // on its ship.
    if (ship.InUse() != 1 || ship.LimpetOwner() != removal.owner()) continue;
    removal.out.Line(Item("Removing Limpet from ship: ", ship.ShipName()));
    ship.SetLimpetOwner(kNoOwner);
    files.WriteShip(number, ship);
  }
}

void DeletePlanets(const Removal& removal) {
  HostFiles& files = removal.files;
  removal.out.Line(Heading("Deleting/Unclaiming Planets..."));
  PlanetRecord planet;
  for (int32_t number = 1; number <= files.max_planets(); ++number) {
    files.ReadPlanet(number, planet);
    if (planet.InUse() != 1) continue;
    // A planet is deleted when either test holds: one the faction created but a human now owns
    // goes, and so does a human-made planet the faction took.
    if (planet.CreatorName() != kFactionCorpName && planet.Owner() != removal.owner()) continue;
    removal.out.Line(Item("Deleting Planet: ", planet.PlanetName()));
    ClearPlanet(files, planet, number);
  }
}

void DeleteCorporations(const Removal& removal) {
  HostFiles& files = removal.files;
  removal.out.Line(Heading("Deleting Corporation..."));
  CorpRecord corp;
  // Starts at record 0, unlike the other scans, and includes kMaxCorporations.
  for (int32_t number = 0; number <= kMaxCorporations; ++number) {
    files.ReadCorp(number, corp);
    // The name is upper-cased and searched for the faction's name anywhere in it, so a longer name
    // holding it matches too.
    if (UpperText(corp.CorpName()).find(kFactionCorpName) == std::string::npos) continue;
    files.WriteCorp(0, corp);
    removal.out.Line(Item("Deleting Corp: ", corp.CorpName()));
    ClearCorp(files, corp, number);
  }
}

void DeletePlayers(const Removal& removal) {
  HostFiles& files = removal.files;
  removal.out.Line(Heading("Deleting Players & Ships..."));
  UserRecord user;
  for (int32_t number = 1; number <= files.max_users(); ++number) {
    files.ReadUser(number, user);
    // Both tests ignore the login's case; users with no faction login are passed over without a
    // line.
    if (!HasFactionLogin(user, LoginCase::kAnyCase)) continue;
    if (!IsFactionPlayer(user, removal.corporation, LoginCase::kAnyCase)) {
      removal.out.Line(Item("Keeping player: ", user.TraderName()));
      continue;
    }
    DeletePlayer(removal, number, user);
  }
}

void DeleteDeployedDefences(const Removal& removal) {
  HostFiles& files = removal.files;
  removal.out.Line(Heading("Deleting Deployed Fighters and Mines..."));
  SectorRecord sector;
  for (int32_t number = 1; number <= files.max_sectors(); ++number) {
    files.ReadSector(number, sector);
    // Fighters and mines have separate owners and are tested apart. A sector with faction fighters
    // and another owner's mines loses only the fighters, and one with both may be written twice.
    if (sector.FighterOwner() == removal.owner()) {
      removal.out.Line(Red(Mark(1) + "Deleting ") + LightRed(sector.Fighters()) +
                       Red(" deployed fighters in sector ") + LightRed(number));
      sector.SetFighters(0);
      sector.SetFighterOwner(kNoOwner);
      files.WriteSector(number, sector);
    }
    if (sector.MineOwner() == removal.owner()) {
      removal.out.Line(Red(Mark(1) + "Deleting ") + LightRed(sector.ArmidMines()) +
                       Red(" deployed Armid Mines in sector ") + LightRed(number));
      sector.SetArmidMines(0);
      removal.out.Line(Red(Mark(1) + "Deleting ") + LightRed(sector.LimpetMines()) +
                       Red(" deployed Limpet Mines in sector ") + LightRed(number));
      sector.SetLimpetMines(0);
      sector.SetMineOwner(kNoOwner);
      files.WriteSector(number, sector);
    }
  }
}

void RestoreSectors(const Removal& removal, UninstallReader& record) {
  removal.out.Line(Heading("Restoring Sector Information..."));
  UninstallEntry entry;
  // Entries are read until Next returns false; whether that was the end or a read error is left to
  // the caller, which asks record.failed().
  while (record.Next(entry)) {
    // An entry whose sector fails IsUniverseSector against the sector count is reported with its
    // raw line and changes nothing.
    if (IsUniverseSector(entry.sector, removal.files.max_sectors())) {
      RestoreSector(removal, entry.sector, entry.name);
      continue;
    }
    removal.out.Line(Red(Mark(1) + "Skipping the line \"") + AnsiLightRed() + entry.line +
                     Red("\": it names no sector of this universe..."));
  }
}

void RemoveFaction(const Removal& removal, UninstallReader* record) {
  LoadWarpArray(removal.warps, removal.files, removal.out);
  RemoveLimpets(removal);
  DeletePlanets(removal);
  DeleteCorporations(removal);
  DeletePlayers(removal);
  DeleteDeployedDefences(removal);
  // With no record the sectors are not restored, yet the journal line below is still written.
  if (record) RestoreSectors(removal, *record);
  // The journal line is coloured with host colour codes, not the ANSI codes of the report lines.
  removal.files.WriteJournal(HostColor(kLightBlue, kBlack) + std::string(kFactionCorpName) +
                             HostColor(kBlue, kBlack) + " has been removed from this universe...");
}

}  // namespace zorv::uninstall
