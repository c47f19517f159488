/*
 * Keeps the lane sectors twice: a list in the order they were added, and a bitset that answers the
 * membership test.
 */
#include "core/nav/space_lanes.h"

namespace zorv {

void SpaceLanes::Clear() {
  sectors_.clear();
  member_.reset();
}

void SpaceLanes::Add(uint16_t sector) {
  if (sector == 0 || member_[sector]) return;
  sectors_.push_back(sector);
  member_.set(sector);
}

}  // namespace zorv
