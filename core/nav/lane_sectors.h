#ifndef ZORV_CORE_NAV_LANE_SECTORS_H_
#define ZORV_CORE_NAV_LANE_SECTORS_H_

#include <cstdint>
#include <vector>

namespace zorv {

class GameConfigRecord;

// The sectors FEDSPACE.DAT lists for the sectors that the lane courses pass: each sector once,
// without 0 and FedSpace (sectors 1 to 10 and the special ports), in ascending order.
std::vector<uint16_t> LaneFileSectors(const std::vector<uint16_t>& course_sectors,
                                      const GameConfigRecord& config);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_LANE_SECTORS_H_
