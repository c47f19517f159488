#ifndef ZORV_TOOLS_UNIVERSE_POPULATE_H_
#define ZORV_TOOLS_UNIVERSE_POPULATE_H_

// The steps that fill a universe whose configuration, sectors and warps are drawn: ports,
// players with their ships and corporations, planets, and what lies in the sectors.

#include <cstdint>
#include <string>
#include <vector>

#include "core/hostdata/owner_code.h"
#include "core/runtime/random.h"
#include "tools/universe/name_maker.h"
#include "tools/universe/universe.h"

namespace zorv {

// Ports on about 40% of the sectors, the special-port sectors among them, numbered in the order
// of their sectors.
void PlacePorts(Universe& universe, NameMaker& names, Random& rng);

// The human players, each a user record with a ship of class 1 to 19 in his sector; then the
// corporations, each led by one of them; then the limpets on the hulls and the killers of the
// dead. Returns the players' user numbers in ascending order.
std::vector<uint16_t> PlacePlayers(Universe& universe, NameMaker& names, Random& rng);

// About half the planet records, owned by players or their corporations, never in FedSpace, a
// special-port sector or the kept-free nebula, and no more per sector than the configuration
// allows.
void PlacePlanets(Universe& universe, const std::vector<uint16_t>& players, NameMaker& names,
                  Random& rng);

// Deployed fighters and mines, navigational hazards and player beacons in some sectors outside
// FedSpace and the special-port sectors.
void DeploySectorContents(Universe& universe, const std::vector<uint16_t>& players,
                          NameMaker& names, Random& rng);

// Who owns something a player put down: the player, or now and then his corporation.
struct DrawnOwner {
  OwnerCode code = kNoOwner;
  std::string name;  // the trader's or the corporation's
};
DrawnOwner DrawOwner(const Universe& universe, const std::vector<uint16_t>& players, Random& rng);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_POPULATE_H_
