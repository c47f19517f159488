/*
 * Draws the landmarks before any warp exists: three special-port sectors past FedSpace, then the
 * nebulae. NebulaSizes sets the sizes with the first the largest. ChooseSectorLayout fills each
 * nebula with the next slice of the shuffled candidate list, so nebulae never overlap, and takes
 * names in shuffled order. nebula_of maps each sector to its nebula index for the lookups in
 * InKeptFreeNebula.
 */
#include "tools/universe/sector_layout.h"

#include <algorithm>
#include <string>

#include "core/faction/nebula_names.h"
#include "tools/universe/draws.h"

namespace zorv {
namespace {

// The sectors outside FedSpace that are not special ports, in random order.
std::vector<uint16_t> NebulaCandidates(int sectors, const SectorLayout& layout, Random& rng) {
  std::vector<uint16_t> candidates;
  for (int s = kFedSpaceSectors + 1; s <= sectors; ++s) {
    if (!layout.IsSpecialPort(s)) candidates.push_back(static_cast<uint16_t>(s));
  }
  Shuffle(candidates, rng);
  return candidates;
}

// The largest nebula's size: a third of the budget, within 3 to 40, a little less at random.
int LargestNebulaSize(int budget, Random& rng) {
  // A budget of 200 gives a cap of 40 (66 clamped) and a size from 33 to 40. A budget of 5 gives
  // exactly 3.
  const int cap = std::clamp(budget / 3, kMinNebulaSize, kMaxNebulaSize);
  return cap - Between(rng, 0, (cap - kMinNebulaSize) / 5);
}

// Sizes of the nebulae: the first is the largest, every other one strictly smaller.
std::vector<int> NebulaSizes(int sectors, int candidates, Random& rng) {
  // For 1000 sectors there are 987 candidates, so the budget is 246 and up to 21 nebulae are
  // wanted, capped by the name count.
  int budget = std::max(kMinNebulaSize, candidates / 4);
  const int wanted = std::clamp(1 + sectors / 50, 1, static_cast<int>(kNebulaNameCount));
  std::vector<int> sizes = {LargestNebulaSize(budget, rng)};
  budget -= sizes[0];
  // Stops when enough sizes are drawn, when the largest is 3 (nothing strictly smaller is allowed)
  // or when the budget is under 3.
  while (static_cast<int>(sizes.size()) < wanted && sizes[0] > kMinNebulaSize &&
         budget >= kMinNebulaSize) {
    // Capping by budget keeps the total within the budget. Since the budget is at least 3 here,
    // every size is at least 3.
    const int size = std::min(Between(rng, kMinNebulaSize, sizes[0] - 1), budget);
    sizes.push_back(size);
    budget -= size;
  }
  return sizes;
}

}  // namespace

bool SectorLayout::IsSpecialPort(int sector) const {
  return std::find(special_ports.begin(), special_ports.end(), sector) != special_ports.end();
}

bool SectorLayout::InKeptFreeNebula(int sector) const {
  // at() throws for a sector beyond the map. A -1 means the sector is in no nebula.
  const int index = nebula_of.at(static_cast<std::size_t>(sector));
  return index >= 0 && nebulae[static_cast<std::size_t>(index)].kept_free;
}

SectorLayout ChooseSectorLayout(int sectors, Random& rng) {
  SectorLayout layout;
  // Ascending, so special_ports[0] is the lowest.
  const std::vector<int> ports = PickDistinctSorted(3, kFedSpaceSectors + 1, sectors, rng);
  for (std::size_t i = 0; i < ports.size(); ++i) {
    layout.special_ports[i] = static_cast<uint16_t>(ports[i]);
  }
  // Sized to the sector count plus one, so sector numbers index it directly.
  layout.nebula_of.assign(static_cast<std::size_t>(sectors) + 1, -1);

  const std::vector<uint16_t> candidates = NebulaCandidates(sectors, layout, rng);
  const std::vector<int> sizes = NebulaSizes(sectors, static_cast<int>(candidates.size()), rng);
  std::vector<int> name_order(kNebulaNameCount);
  for (std::size_t i = 0; i < name_order.size(); ++i) name_order[i] = static_cast<int>(i);
  Shuffle(name_order, rng);

  std::size_t next = 0;
  for (std::size_t n = 0; n < sizes.size(); ++n) {
    Nebula nebula;
    nebula.name = std::string(kNebulaNames[static_cast<std::size_t>(name_order[n])]);
    nebula.kept_free = n == 0;
    for (int i = 0; i < sizes[n]; ++i) {
      // Sizes never total more than the budget. With 16 sectors or more the budget does not exceed
      // the candidates (16 sectors give 3 and 3), so next stays in range.
      const uint16_t sector = candidates[next++];
      nebula.sectors.push_back(sector);
      layout.nebula_of[sector] = static_cast<int>(n);
    }
    layout.nebulae.push_back(std::move(nebula));
  }
  return layout;
}

}  // namespace zorv
