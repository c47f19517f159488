/*
 * Turns the lane courses' sectors into the FEDSPACE.DAT list by dropping 0 and FedSpace sectors,
 * then sorting, then removing repeats.
 */
#include "core/nav/lane_sectors.h"

#include <algorithm>

#include "core/hostdata/records.h"

namespace zorv {

std::vector<uint16_t> LaneFileSectors(const std::vector<uint16_t>& course_sectors,
                                      const GameConfigRecord& config) {
  std::vector<uint16_t> sectors;
  sectors.reserve(course_sectors.size());
  for (uint16_t s : course_sectors) {
    if (s != 0 && !IsFedSpace(s, config)) sectors.push_back(s);
  }
  std::sort(sectors.begin(), sectors.end());
  // unique removes only adjacent repeats, so it needs the sort: {1, 40, 23, 40} gives {23, 40}.
  sectors.erase(std::unique(sectors.begin(), sectors.end()), sectors.end());
  return sectors;
}

}  // namespace zorv
