#ifndef ZORV_TOOLS_UNIVERSE_NAME_MAKER_H_
#define ZORV_TOOLS_UNIVERSE_NAME_MAKER_H_

// Names for the things of a generated universe, drawn from word lists and syllables. Player,
// login and corporation names are unique within a universe; none contains "ZOVIRIRADO", the
// mark of the faction's own players.

#include <set>
#include <string>

#include "core/runtime/random.h"

namespace zorv {

class NameMaker {
 public:
  explicit NameMaker(Random& rng) : rng_(rng) {}

  std::string TraderName();       // "Kira Vance"
  std::string LoginName();        // "SilverFox"
  std::string CorporationName();  // "The Crimson Syndicate"
  std::string ShipName();         // "Night Runner"
  std::string PlanetName();       // "Vorana IV"
  std::string PortName();         // "Tessaly Prime"
  std::string Password();         // 4 to 8 capital letters
  std::string Beacon(const std::string& owner);

 private:
  std::string Syllables(int count);
  // The name, or the name with a number behind it when it was given before.
  std::string Unique(std::string name, std::set<std::string>& used);

  Random& rng_;
  std::set<std::string> traders_;
  std::set<std::string> logins_;
  std::set<std::string> corporations_;
};

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_NAME_MAKER_H_
