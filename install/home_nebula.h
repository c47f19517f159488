#ifndef ZORV_INSTALL_HOME_NEBULA_H_
#define ZORV_INSTALL_HOME_NEBULA_H_

// Where the faction settles: the largest of the game's named nebulae that holds no planet and
// touches neither FedSpace nor a major space lane, and in it the lowest sector with the fewest
// warps.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorv {
class HostFiles;
class Reporter;
class SpaceLanes;
}  // namespace zorv

namespace zorv::install {

struct NebulaSize {
  std::string_view name;
  // Counted in full: the largest nebulae of big universes pass 255 sectors.
  int32_t sectors = 0;
  bool operator==(const NebulaSize&) const = default;
};

// The sectors 1 to MaxSectors carrying each name of the table, in table order, one report line
// each and an empty line after the last.
std::vector<NebulaSize> CalculateNebulaSizes(HostFiles& files, Reporter& out);

// Ascending by size; equal sizes keep their table order (the order a bubble sort that swaps only
// a smaller later entry leaves them in).
void SortNebulae(std::vector<NebulaSize>& nebulae);

// Looks at the sorted entries from the largest down and returns the first whose sectors hold no
// planet in use, no FedSpace and no lane sector, after its report lines. A nebula without a
// sector is never chosen: the search ends at the first one. Nothing found: the CANNOT INSTALL
// report is the caller's (NoNebulaReport).
std::optional<NebulaSize> SearchNebulae(HostFiles& files, Reporter& out, const SpaceLanes& lanes,
                                        const std::vector<NebulaSize>& sorted);

// The lines that explain why no nebula could be taken.
void ReportNoNebula(Reporter& out);

// The lowest sector of the nebula with one warp, else two, and so on up to six warps (a warp
// beyond the universe is none). A nebula whose sectors have no warp at all gets its lowest
// sector, reported as a search for 0 warps. 0 when the nebula has no sector.
uint16_t ChooseHomeSector(HostFiles& files, Reporter& out, std::string_view nebula);

}  // namespace zorv::install

#endif  // ZORV_INSTALL_HOME_NEBULA_H_
