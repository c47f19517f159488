/*
 * Builds a sysop's plain-text end-of-day report for one faction from a GameSnapshot, the faction's
 * home and the day's counted events. DaySummary writes a heading, then appends the player lines,
 * the planet lines, the territory size and the event lines, in that order. Each scan walks record
 * numbers from 1 up to both the configured maximum and the number of records actually in the file.
 * Names are trimmed, padded to a column width and converted from code page 437.
 */
#include "tools/twsummary/day_summary.h"

#include "core/faction/faction_data.h"
#include "core/faction/faction_player.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/ship_types.h"
#include "core/runtime/cp437.h"
#include "core/runtime/dates.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// Trims the trailing padding of a fixed-width name and pads it to the column width before
// converting to UTF-8, so the width counts code page 437 characters of one byte each.
std::string Name(const std::string& cp437, int width) {
  return Cp437ToUtf8(PadText(TrimRight(cp437), width, true));
}

// Writes the number in decimal, padded to the column width so the columns line up.
std::string Number(int64_t value, int width) {
  return PadText(std::to_string(value), width, false);
}

// One line per faction player in use, after a "Players" heading.
std::vector<std::string> PlayerLines(const GameSnapshot& game, const FactionHome& faction) {
  std::vector<std::string> lines{"  Players"};
  // Stops at whichever comes first, the configured user count or the end of the user file, so a
  // short file or a small configuration ends the scan.
  for (int32_t n = 1; n <= game.config.MaxUsers() && n < game.users.Count(); ++n) {
    const UserRecord user = game.User(n);
    if (!UserInUse(user) || !IsFactionPlayer(user, static_cast<uint16_t>(faction.corporation))) {
      continue;
    }
    std::string ship = "-";
    // A ship number of 0 means the user has no ship, shown as "-".
    if (user.ShipNumber() != 0) {
      const ShipRecord record = game.Ship(user.ShipNumber());
      ship = Cp437ToUtf8(TrimRight(record.ShipName())) + ", " +
             std::string(ShipTypeName(record.ShipClass()));
    }
    lines.push_back("    " + Name(user.TraderName(), 18) + " sector " + Number(user.Sector(), 4) +
                    "  turns " + Number(user.Turns(), 5) + "  " +
                    PlayerState(user, faction.home_sector, game.config.CurrentDay()) + "  (" +
                    ship + ")");
  }
  // Only the heading was added, so "none" is shown rather than an empty section.
  if (lines.size() == 1) lines.push_back("    none");
  return lines;
}

// The planet lines are gathered first so the heading can give their count above them.
std::vector<std::string> PlanetLines(const GameSnapshot& game, OwnerCode faction) {
  std::vector<std::string> planets;
  for (int32_t n = 1; n <= game.config.MaxPlanets() && n < game.planets.Count(); ++n) {
    const PlanetRecord planet = game.Planet(n);
    // Only planets in use and owned by the faction's corporation code are listed.
    if (!PlanetInUse(planet) || planet.Owner() != faction) continue;
    planets.push_back("    " + Name(planet.PlanetName(), 22) + " sector " +
                      Number(planet.Sector(), 4) + "  citadel " +
                      std::to_string(planet.CitadelLevel()));
  }
  std::vector<std::string> lines{"  Planets: " + std::to_string(planets.size())};
  lines.insert(lines.end(), planets.begin(), planets.end());
  return lines;
}

// Counts the faction's territory as the sectors whose nebula name equals the home nebula name,
// within the configured sector count and the sector file.
int TerritorySize(const GameSnapshot& game) {
  int size = 0;
  for (int32_t n = 1; n <= game.config.MaxSectors() && n < game.sectors.Count(); ++n) {
    if (game.Sector(n).NebulaName() == kHomeNebulaName) ++size;
  }
  return size;
}

std::vector<std::string> EventLines(const DayEvents& e) {
  // When the log held no run, the report says so instead of printing zero counts.
  if (!e.found) return {"  Today: no run in the log"};
  return {"  Today: enemy ships destroyed " + std::to_string(e.enemy_ships_destroyed) +
              ", faction ships lost " + std::to_string(e.faction_ships_lost) +
              ", ports destroyed " + std::to_string(e.ports_destroyed),
          "         planets claimed " + std::to_string(e.planets_claimed) + ", destroyed " +
              std::to_string(e.planets_destroyed) + ", created " +
              std::to_string(e.planets_created) + "; citadels upgraded " +
              std::to_string(e.citadels_upgraded) + "; sectors annexed " +
              std::to_string(e.sectors_annexed)};
}

}  // namespace

// The states are checked in order, and the first that applies wins. A LastDay after the current
// day means the player is out of the game; for example, LastDay 12002 on day 12000 gives "out of
// the game for 2 days". Only then are a missing ship, no turns left (0 or fewer) and the sector
// compared with the home sector considered.
std::string PlayerState(const UserRecord& user, int home_sector, int16_t current_day) {
  if (user.LastDay() > current_day) {
    const int days = user.LastDay() - current_day;
    return "out of the game for " + std::to_string(days) + (days == 1 ? " day" : " days");
  }
  if (user.ShipNumber() == 0) return "no ship";
  if (user.Turns() <= 0) return "out of turns";
  return user.Sector() == home_sector ? "at home" : "in space";
}

std::vector<std::string> DaySummary(const GameSnapshot& game, const FactionHome& faction,
                                    const DayEvents& events) {
  // The corporation number becomes an owner code so it can be compared directly with planet
  // owners.
  const OwnerCode owner = CorporationOwnerCode(static_cast<uint16_t>(faction.corporation));
  std::vector<std::string> lines{"Game day " + std::to_string(game.config.CurrentDay()) + " (" +
                                 GameDateText(static_cast<uint16_t>(game.config.CurrentDay())) +
                                 "): " + std::string(kFactionCorpName) + ", corporation " +
                                 std::to_string(faction.corporation) + ", home sector " +
                                 std::to_string(faction.home_sector)};
  // The player and planet sections are built in full before being appended, keeping their order in
  // the report.
  for (auto part : {PlayerLines(game, faction), PlanetLines(game, owner)}) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  lines.push_back("  Territory: " + std::to_string(TerritorySize(game)) + " sectors");
  const std::vector<std::string> today = EventLines(events);
  lines.insert(lines.end(), today.begin(), today.end());
  return lines;
}

}  // namespace zorv
