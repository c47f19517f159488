/*
 * Checks a game after the uninstaller has run. RestoredSectors walks the saved uninstall record
 * line by line and compares each listed sector's current nebula name with the name it should have
 * again. FactionRecords scans the user, ship, planet, corporation and sector tables for anything
 * still tied to the faction. CheckRemoval runs both into one RemovalCheck, and RemovalLines turns
 * that into the printed report.
 */
#include "tools/twsummary/removal_check.h"

#include "core/faction/faction_data.h"
#include "core/faction/faction_player.h"
#include "core/faction/uninstall_record.h"
#include "core/hostdata/owner_code.h"
#include "core/runtime/cp437.h"

namespace zorv {
namespace {

// Splits the record on '\n'; a last line without a newline is still read. Sector names are
// compared as code page 437 bytes and converted to UTF-8 only for the report text.
void RestoredSectors(const GameSnapshot& game, const std::string& uninstall_record,
                     RemovalCheck& check) {
  std::size_t start = 0;
  while (start < uninstall_record.size()) {
    std::size_t end = uninstall_record.find('\n', start);
    if (end == std::string::npos) end = uninstall_record.size();
    std::string line = uninstall_record.substr(start, end - start);
    // Drops the '\r' of CRLF line endings, so the name compared is the same whichever line ending
    // the file was written with.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    const UninstallEntry entry = ParseUninstallLine(line);
    // Lines whose sector IsUniverseSector rejects count toward neither converted nor restored, so
    // they cannot make the check fail.
    if (!IsUniverseSector(entry.sector, game.config.MaxSectors())) continue;
    ++check.converted;
    const std::string now = game.Sector(entry.sector).NebulaName();
    if (now == NebulaNameToRestore(entry.name)) {
      ++check.restored;
      check.restored_names.push_back(std::to_string(entry.sector) + " " +
                                     Cp437ToUtf8(NebulaNameToShow(now)));
    } else {
      check.not_restored.push_back("sector " + std::to_string(entry.sector) + " is called \"" +
                                   Cp437ToUtf8(now) + "\", not \"" + Cp437ToUtf8(entry.name) +
                                   "\"");
    }
  }
}

// Each table is walked from record 1 up to the smaller of the configured maximum and the table's
// record count, so a short file is never read past its end. Corporations are bounded by the fixed
// 50 instead.
void FactionRecords(const GameSnapshot& game, OwnerCode faction, RemovalCheck& check) {
  auto left = [&](const std::string& what, int32_t n) {
    check.left.push_back(what + " " + std::to_string(n) + " belongs to the faction");
  };
  for (int32_t n = 1; n <= game.config.MaxUsers() && n < game.users.Count(); ++n) {
    const UserRecord user = game.User(n);
    // Login names match in any letter case.
    if (user.InUse() == 1 && HasFactionLogin(user, LoginCase::kAnyCase)) left("user", n);
  }
  for (int32_t n = 1; n <= game.config.MaxShips() && n < game.ships.Count(); ++n) {
    const ShipRecord ship = game.Ship(n);
    // A ship counts when the faction owns it or when the faction's limpet is still on its hull.
    if (ship.InUse() == 1 && (ship.Owner() == faction || ship.LimpetOwner() == faction)) {
      left("ship", n);
    }
  }
  for (int32_t n = 1; n <= game.config.MaxPlanets() && n < game.planets.Count(); ++n) {
    const PlanetRecord planet = game.Planet(n);
    if (planet.InUse() == 1 &&
        (planet.Owner() == faction || planet.CreatorName() == kFactionCorpName)) {
      left("planet", n);
    }
  }
  for (int32_t n = 1; n <= 50 && n < game.corps.Count(); ++n) {
    if (game.Corp(n).CorpName() == kFactionCorpName) left("corporation", n);
  }
  for (int32_t n = 1; n <= game.config.MaxSectors() && n < game.sectors.Count(); ++n) {
    const SectorRecord sector = game.Sector(n);
    // A sector counts when it still has the home nebula's name or when faction fighters or mines
    // remain in it.
    if (sector.NebulaName() == kHomeNebulaName || sector.FighterOwner() == faction ||
        sector.MineOwner() == faction) {
      left("sector", n);
    }
  }
}

}  // namespace

RemovalCheck CheckRemoval(const GameSnapshot& game, const std::string& uninstall_record,
                          const FactionHome& faction) {
  RemovalCheck check;
  RestoredSectors(game, uninstall_record, check);
  // Ownership fields hold owner codes, so the corporation number from ZORVASHI.DAT is turned into
  // its owner code before any comparison.
  FactionRecords(game, CorporationOwnerCode(static_cast<uint16_t>(faction.corporation)), check);
  return check;
}

std::vector<std::string> RemovalLines(const RemovalCheck& check) {
  std::vector<std::string> lines{
      "Converted sectors carrying their old names again: " + std::to_string(check.restored) +
      " of " + std::to_string(check.converted)};
  std::string row;
  for (const std::string& name : check.restored_names) {
    // Wraps the restored names into rows of at most about 90 characters. For example, a row of 85
    // characters followed by an 8-character name gives 93, so the row is flushed first. A single
    // name longer than 90 still gets a row of its own.
    if (!row.empty() && row.size() + name.size() > 90) {
      lines.push_back("  " + row);
      row.clear();
    }
    row += (row.empty() ? "" : ", ") + name;
  }
  if (!row.empty()) lines.push_back("  " + row);
  for (const std::string& line : check.not_restored) lines.push_back("  " + line);
  lines.push_back(check.left.empty()
                      ? "Faction records left: none"
                      : "Faction records left: " + std::to_string(check.left.size()));
  for (const std::string& line : check.left) lines.push_back("  " + line);
  return lines;
}

}  // namespace zorv
