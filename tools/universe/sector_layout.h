#ifndef ZORV_TOOLS_UNIVERSE_SECTOR_LAYOUT_H_
#define ZORV_TOOLS_UNIVERSE_SECTOR_LAYOUT_H_

// Where the universe's landmarks lie before any warp is drawn: the three special-port sectors
// and the sectors of each named nebula.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/random.h"

namespace zorv {

inline constexpr int kFedSpaceSectors = 10;
inline constexpr int kMinNebulaSize = 3;
inline constexpr int kMaxNebulaSize = 40;

struct Nebula {
  std::string name;
  std::vector<uint16_t> sectors;
  // The largest nebula is kept for the faction's installation: no planets, and joined to the
  // rest of the universe by one warp pair only, so that no course between other sectors (and so
  // no space lane) passes through it.
  bool kept_free = false;
};

struct SectorLayout {
  std::array<uint16_t, 3> special_ports{};  // distinct, above 10
  std::vector<Nebula> nebulae;              // [0] is the largest, and strictly so
  // Per sector (index = sector number): the index of its nebula in `nebulae`, or -1.
  std::vector<int> nebula_of;

  bool IsSpecialPort(int sector) const;
  bool InKeptFreeNebula(int sector) const;
};

// About one nebula per 50 sectors (at most one per name), holding up to a quarter of the sectors
// outside FedSpace and the special ports; never in sectors 1 to 10 or a special-port sector.
SectorLayout ChooseSectorLayout(int sectors, Random& rng);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_SECTOR_LAYOUT_H_
