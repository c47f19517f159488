#ifndef ZORV_TOOLS_UNIVERSE_UNIVERSE_OPTIONS_H_
#define ZORV_TOOLS_UNIVERSE_UNIVERSE_OPTIONS_H_

// What a generated universe looks like: its seed and size, and the record counts of its files.
// Counts left unset follow from the sector count the way real games are set up.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace zorv {

// Ten FedSpace sectors, three special-port sectors and one nebula of at least three sectors.
inline constexpr int kMinUniverseSectors = 16;
// The visited bits of a user record and the warp table end here.
inline constexpr int kMaxGeneratedSectors = 5000;
// Owner codes are 16-bit signed, so larger user numbers could not own anything.
inline constexpr int kMaxGeneratedRecords = 32767;
// The game keeps 50 corporations.
inline constexpr int kGeneratedCorpRecords = 50;

struct UniverseOptions {
  uint64_t seed = 1;
  int sectors = 1000;
  std::optional<int> users;    // MaxUsers
  std::optional<int> ships;    // MaxShips
  std::optional<int> planets;  // MaxPlanets
  std::optional<int> ports;    // MaxPorts
  std::optional<int> players;  // human players in the game, each with a ship
  std::optional<int> corporations;
};

// Every count settled; see ResolveCounts.
struct UniverseCounts {
  int sectors = 0;
  int users = 0;
  int ships = 0;
  int planets = 0;
  int ports = 0;
  int players = 0;
  int corporations = 0;
  bool operator==(const UniverseCounts&) const = default;
};

// Options that no universe can satisfy.
class UniverseOptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The counts of the options, each unset one derived from the sector count: ports for 40% of the
// sectors, a planet record for every fifth sector, user records for every eighth (10 to 400), a
// quarter of the users playing, two ship records per user, a corporation per four players (at
// most 20). Throws UniverseOptionsError naming the first count out of range.
UniverseCounts ResolveCounts(const UniverseOptions& options);

// Ports placed: 40% of the sectors, within MaxPorts, and never fewer than the three special ports.
int PortsToPlace(const UniverseCounts& counts);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_UNIVERSE_OPTIONS_H_
