/*
 * Settles every count, filling unset ones from the sector count and checking each in turn. The
 * order matters because later limits use earlier counts: ports are bounded by sectors, players by
 * users and ships, and corporations by players. The first count out of range throws
 * UniverseOptionsError.
 */
#include "tools/universe/universe_options.h"

#include <algorithm>

namespace zorv {
namespace {

constexpr int kSpecialPorts = 3;

// 1000 sectors give 125 users.
int DefaultUsers(int sectors) { return std::clamp(sectors / 8, 10, 400); }
// The plus 2 rounds to nearest. 1000 sectors give 400 ports and 16 sectors give 6.
int DefaultPorts(int sectors) { return std::max(kSpecialPorts, (2 * sectors + 2) / 5); }
int DefaultPlanets(int sectors) { return std::max(10, sectors / 5); }
int DefaultPlayers(int users, int ships) {
  // 125 users and 250 ships give 31 players. 1 user and 2 ships give 1.
  return std::min({users, ships, std::max(2, users / 4)});
}
int DefaultCorporations(int players) {
  // With fewer than two players there are no corporations. 31 players give 7.
  if (players < 2) return 0;
  return std::clamp(players / 4, 1, 20);
}

// The range is inclusive. The message names the count, the range and the value, then the reason if
// one is given.
void CheckRange(const char* what, int value, int low, int high, const std::string& why = "") {
  if (value >= low && value <= high) return;
  std::string message = std::string(what) + " must be " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not " + std::to_string(value);
  if (!why.empty()) message += " (" + why + ")";
  throw UniverseOptionsError(message);
}

}  // namespace

UniverseCounts ResolveCounts(const UniverseOptions& options) {
  UniverseCounts c;
  c.sectors = options.sectors;
  CheckRange("sectors", c.sectors, kMinUniverseSectors, kMaxGeneratedSectors,
             "10 FedSpace sectors, 3 special ports and a nebula of 3 need 16");
  c.users = options.users.value_or(DefaultUsers(c.sectors));
  CheckRange("users", c.users, 1, kMaxGeneratedRecords);
  // The default is two ship records per user.
  c.ships = options.ships.value_or(std::max(2 * c.users, 1));
  CheckRange("ships", c.ships, 1, kMaxGeneratedRecords);
  c.planets = options.planets.value_or(DefaultPlanets(c.sectors));
  CheckRange("planets", c.planets, 0, kMaxGeneratedRecords);
  c.ports = options.ports.value_or(DefaultPorts(c.sectors));
  CheckRange("ports", c.ports, kSpecialPorts, c.sectors,
             "the special ports need 3, and a sector holds one port");
  c.players = options.players.value_or(DefaultPlayers(c.users, c.ships));
  CheckRange("players", c.players, 0, std::min(c.users, c.ships),
             "each player needs a user record and a ship record");
  c.corporations = options.corporations.value_or(DefaultCorporations(c.players));
  CheckRange("corporations", c.corporations, 0, std::min(kGeneratedCorpRecords, c.players),
             "each corporation needs a player as its chief");
  return c;
}

int PortsToPlace(const UniverseCounts& counts) {
  // counts.ports is checked to be at least 3, so the clamp's bounds are in order. 1000 sectors
  // with 100 ports give 100.
  return std::clamp((2 * counts.sectors + 2) / 5, kSpecialPorts, counts.ports);
}

}  // namespace zorv
