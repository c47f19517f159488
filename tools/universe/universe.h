#ifndef ZORV_TOOLS_UNIVERSE_UNIVERSE_H_
#define ZORV_TOOLS_UNIVERSE_UNIVERSE_H_

// A complete TradeWars 2002 v2 data directory made from a seed, for tests, benchmarks and demos.
// The same options give the same bytes on every machine: nothing depends on the clock or on
// addresses, and every draw comes from one zorv::Random seeded with the options' seed.

#include <string>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"
#include "tools/universe/sector_layout.h"
#include "tools/universe/universe_options.h"

namespace zorv {

// The records of every file, index = record number, record 0 included. Bytes that the generator
// does not set are 0.
struct Universe {
  UniverseCounts counts;
  GameConfigRecord config;
  std::vector<SectorRecord> sectors;  // 0 to MaxSectors
  std::vector<UserRecord> users;      // 0 to MaxUsers
  std::vector<ShipRecord> ships;      // 0 to MaxShips
  std::vector<PlanetRecord> planets;  // 0 to MaxPlanets
  std::vector<PortRecord> ports;      // 0 to MaxPorts
  std::vector<CorpRecord> corps;      // 0 to 50
  MessageRecord message_placeholder;  // record 0 of TWSMF.DAT, its only record
  SectorLayout layout;                // special ports and nebulae, as drawn
};

// A universe that cannot be written to its directory.
class UniverseWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UniverseOptionsError for options that no universe can satisfy.
Universe BuildUniverse(const UniverseOptions& options);

// Creates dir when missing and writes TWCFIG.DAT, TWSECT.DAT, TWUSER.DAT, TWSHIP.DAT, TWPLAN.DAT,
// TWPORT.DAT, TWCORP.DAT, TWSMF.DAT and an empty TWOPENG.DAT, replacing files of those names.
// Throws UniverseWriteError naming the file and the system's reason.
void WriteUniverse(const Universe& universe, const std::string& dir);

// Both of the above. Throws UniverseOptionsError or UniverseWriteError, which are
// std::runtime_errors with a message fit for the user.
void GenerateUniverse(const UniverseOptions& options, const std::string& dir);

// One line with the universe's counts, for the generator's report.
std::string UniverseSummary(const Universe& universe);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_UNIVERSE_H_
