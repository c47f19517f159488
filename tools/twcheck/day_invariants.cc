/*
 * Compares a game's records before and after one faction day and returns one text line per broken
 * rule. CheckDay fills a single Check with both snapshots, the faction corporation's owner code,
 * and the sets of faction players and reachable sectors. FindPlayersAndReach must run first,
 * because CheckPlayers and CheckUntouched read those sets. The checks then add faults in a fixed
 * order: file sizes, players' ships, ranges, and records changed outside the reach.
 * ReadGameFileSizes and CheckGrowingFiles separately check that the message file and the journal
 * only grew, and by whole records.
 */
#include "tools/twcheck/day_invariants.h"

#include <filesystem>
#include <set>

#include "core/faction/faction_data.h"
#include "core/faction/faction_player.h"
#include "core/hostdata/data_dir.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/owner_code.h"

namespace zorv {
namespace {

constexpr int kCorporations = 50;

// Holds references to both snapshots, so it must not outlive them; players and reach stay empty
// until FindPlayersAndReach fills them.
struct Check {
  const GameSnapshot& before;
  const GameSnapshot& after;
  OwnerCode faction_owner;
  std::set<int32_t> players;  // user numbers, before or after
  std::set<int32_t> reach;    // sectors
  std::vector<std::string> faults;

  void Fault(const std::string& what) { faults.push_back(what); }
  bool InReach(int32_t sector) const { return reach.count(sector) > 0; }
  // Owner 0 passes. A user owner must be at most MaxUsers and a corporation owner at most 50; any
  // other code fails.
  bool OwnerInRange(OwnerCode owner) const {
    if (owner == 0) return true;
    if (IsUserOwner(owner)) return owner <= after.config.MaxUsers();
    return IsCorporationOwner(owner) && CorporationOfOwner(owner) <= kCorporations;
  }
  // True for the faction's corporation code, or for a positive owner that matches one of the
  // faction players' user numbers.
  bool Faction(OwnerCode owner) const {
    return owner == faction_owner || (owner > 0 && players.count(owner) > 0);
  }
};

// Takes players and reach from both snapshots, so a player who joined or left during the day still
// counts. Reach gathers each player's visited sectors and current sector, every sector carrying
// the home nebula name, and the home sector. The after snapshot's MaxSectors bounds the scans of
// both snapshots.
void FindPlayersAndReach(Check& c, const FactionHome& faction) {
  const uint16_t corporation = static_cast<uint16_t>(faction.corporation);
  const uint16_t max_sectors = c.after.config.MaxSectors();
  for (const GameSnapshot* game : {&c.before, &c.after}) {
    for (int32_t n = 1; n <= game->config.MaxUsers(); ++n) {
      const UserRecord user = game->User(n);
      if (!IsFactionPlayer(user, corporation)) continue;
      c.players.insert(n);
      for (int32_t s = 1; s <= max_sectors; ++s) {
        if (SectorVisited(user, s, max_sectors)) c.reach.insert(s);
      }
      c.reach.insert(user.Sector());
    }
    for (int32_t s = 1; s <= max_sectors; ++s) {
      if (game->Sector(s).NebulaName() == kHomeNebulaName) c.reach.insert(s);
    }
  }
  c.reach.insert(faction.home_sector);
}

void CheckSizes(Check& c) {
  const std::pair<const char*, std::pair<const RecordBlock*, const RecordBlock*>> files[] = {
      {"TWUSER.DAT", {&c.before.users, &c.after.users}},
      {"TWSHIP.DAT", {&c.before.ships, &c.after.ships}},
      {"TWPLAN.DAT", {&c.before.planets, &c.after.planets}},
      {"TWPORT.DAT", {&c.before.ports, &c.after.ports}},
      {"TWSECT.DAT", {&c.before.sectors, &c.after.sectors}},
      {"TWCORP.DAT", {&c.before.corps, &c.after.corps}},
  };
  for (const auto& [name, blocks] : files) {
    if (blocks.first->bytes().size() != blocks.second->bytes().size()) {
      c.Fault(std::string(name) + " changed its size from " +
              std::to_string(blocks.first->bytes().size()) + " to " +
              std::to_string(blocks.second->bytes().size()) + " bytes");
    }
  }
}

// Counts the in-use ships the player owns in the after snapshot, and two or more is a fault. A
// ship number of 0 is not checked against the ship file.
void CheckPlayers(Check& c) {
  for (int32_t player : c.players) {
    const UserRecord user = c.after.User(player);
    int ships = 0;
    for (int32_t n = 1; n <= c.after.config.MaxShips(); ++n) {
      if (ShipInUse(c.after.Ship(n)) && c.after.Ship(n).Owner() == player) ++ships;
    }
    if (ships > 1) c.Fault("player " + std::to_string(player) + " flies " + std::to_string(ships));
    if (user.ShipNumber() != 0 && !ShipInUse(c.after.Ship(user.ShipNumber()))) {
      c.Fault("player " + std::to_string(player) + " names ship " +
              std::to_string(user.ShipNumber()) + ", which is not in use");
    }
  }
}

void CheckRanges(Check& c) {
  const GameConfigRecord& config = c.after.config;
  for (int32_t n = 1; n <= config.MaxUsers(); ++n) {
    const UserRecord user = c.after.User(n);
    if (user.InUse() == 1 &&
        (user.Sector() > config.MaxSectors() || user.ShipNumber() > config.MaxShips())) {
      c.Fault("user " + std::to_string(n) + " is outside the game");
    }
  }
  for (int32_t n = 1; n <= config.MaxShips(); ++n) {
    const ShipRecord ship = c.after.Ship(n);
    if (ShipInUse(ship) && (ship.Sector() > config.MaxSectors() || !c.OwnerInRange(ship.Owner()))) {
      c.Fault("ship " + std::to_string(n) + " is outside the game");
    }
  }
  for (int32_t n = 1; n <= config.MaxPlanets(); ++n) {
    const PlanetRecord planet = c.after.Planet(n);
    // A planet also needs a sector of at least 1, a rule the ship check above does not apply.
    if (PlanetInUse(planet) && (planet.Sector() < 1 || planet.Sector() > config.MaxSectors() ||
                                !c.OwnerInRange(planet.Owner()))) {
      c.Fault("planet " + std::to_string(n) + " is outside the game");
    }
  }
  for (int32_t n = 1; n <= config.MaxSectors(); ++n) {
    const SectorRecord sector = c.after.Sector(n);
    if (!c.OwnerInRange(sector.FighterOwner()) || !c.OwnerInRange(sector.MineOwner())) {
      c.Fault("sector " + std::to_string(n) + " names an owner outside the game");
    }
  }
}

template <typename Record>
bool Changed(const Record& before, const Record& after) {
  return before.bytes() != after.bytes();
}

// Port numbers in reach come from the before snapshot's sectors; a 0 added here is never looked
// at, since the port loop starts at 1.
void CheckUntouched(Check& c) {
  const GameConfigRecord& config = c.after.config;
  std::set<int32_t> ports_in_reach;
  for (int32_t s : c.reach) ports_in_reach.insert(c.before.Sector(s).PortNumber());
  for (int32_t n = 1; n <= config.MaxSectors(); ++n) {
    if (Changed(c.before.Sector(n), c.after.Sector(n)) && !c.InReach(n)) {
      c.Fault("sector " + std::to_string(n) + " changed out of the faction's reach");
    }
  }
  for (int32_t n = 1; n <= config.MaxPorts(); ++n) {
    const PortRecord before = c.before.ports.Get<PortRecord>(n);
    if (Changed(before, c.after.ports.Get<PortRecord>(n)) && !ports_in_reach.count(n)) {
      c.Fault("port " + std::to_string(n) + " changed out of the faction's reach");
    }
  }
  // Only planets in use before are judged, and by their before sector and owner, so a planet that
  // was not in use before may change anywhere.
  for (int32_t n = 1; n <= config.MaxPlanets(); ++n) {
    const PlanetRecord before = c.before.Planet(n), after = c.after.Planet(n);
    if (Changed(before, after) && PlanetInUse(before) && !c.InReach(before.Sector()) &&
        !c.Faction(before.Owner())) {
      c.Fault("planet " + std::to_string(n) + " changed out of the faction's reach");
    }
  }
  for (int32_t n = 1; n <= config.MaxShips(); ++n) {
    const ShipRecord before = c.before.Ship(n), after = c.after.Ship(n);
    // A ship may change when its owner before or after belongs to the faction, so a ship passing
    // to or from the faction is allowed.
    if (Changed(before, after) && ShipInUse(before) && !c.InReach(before.Sector()) &&
        !c.Faction(before.Owner()) && !c.Faction(after.Owner())) {
      c.Fault("ship " + std::to_string(n) + " changed out of the faction's reach");
    }
  }
  for (int32_t n = 1; n <= config.MaxUsers(); ++n) {
    const UserRecord before = c.before.User(n);
    // Faction players may change freely. Any other user must have been in reach or had a ship in
    // reach. Ship 0 is read as well, but its sector counts only when the ship number is nonzero.
    if (!Changed(before, c.after.User(n)) || c.players.count(n)) continue;
    const ShipRecord ship = c.before.Ship(before.ShipNumber());
    if (!c.InReach(before.Sector()) && !(before.ShipNumber() != 0 && c.InReach(ship.Sector()))) {
      c.Fault("user " + std::to_string(n) + " changed out of the faction's reach");
    }
  }
  // Only the faction's own corporation record may change.
  for (int32_t n = 1; n <= kCorporations; ++n) {
    if (Changed(c.before.Corp(n), c.after.Corp(n)) &&
        CorporationOwnerCode(static_cast<uint16_t>(n)) != c.faction_owner) {
      c.Fault("corporation " + std::to_string(n) + " changed");
    }
  }
}

}  // namespace

std::vector<std::string> CheckDay(const GameSnapshot& before, const GameSnapshot& after,
                                  const FactionHome& faction) {
  Check check{before, after, CorporationOwnerCode(static_cast<uint16_t>(faction.corporation)),
              {},     {},    {}};
  FindPlayersAndReach(check, faction);
  CheckSizes(check);
  CheckPlayers(check);
  CheckRanges(check);
  CheckUntouched(check);
  return check.faults;
}

// A missing or unreadable file counts as 0 bytes, since file_size called with an error code gives
// no usable size.
GameFileSizes ReadGameFileSizes(const std::string& dir) {
  const std::string data_dir = NormaliseDataDir(dir);
  std::error_code error;
  GameFileSizes sizes;
  sizes.messages = std::filesystem::file_size(ResolveGameFile(data_dir, "TWSMF.DAT"), error);
  if (error) sizes.messages = 0;
  sizes.journal = std::filesystem::file_size(ResolveGameFile(data_dir, "TWOPENG.DAT"), error);
  if (error) sizes.journal = 0;
  return sizes;
}

// A file may keep its size or grow, but its new size must be a whole number of records. A file
// absent before (0 bytes) and present after with whole records passes.
std::vector<std::string> CheckGrowingFiles(const GameFileSizes& before,
                                           const GameFileSizes& after) {
  std::vector<std::string> faults;
  if (after.messages < before.messages || after.messages % MessageRecord::kSize != 0) {
    faults.push_back("TWSMF.DAT went from " + std::to_string(before.messages) + " to " +
                     std::to_string(after.messages) + " bytes");
  }
  if (after.journal < before.journal || after.journal % JournalRecord::kSize != 0) {
    faults.push_back("TWOPENG.DAT went from " + std::to_string(before.journal) + " to " +
                     std::to_string(after.journal) + " bytes");
  }
  return faults;
}

}  // namespace zorv
