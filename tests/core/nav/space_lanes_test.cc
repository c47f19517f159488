/*
 * Tests SpaceLanes, a set of the sectors added with Add: each one, including 65535, counts as a
 * lane until Clear empties the set, while adding 0 changes nothing.
 */
#include "core/nav/space_lanes.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(SpaceLanesTest, EverySectorAddedIsALaneUntilCleared) {
  SpaceLanes lanes;
  EXPECT_FALSE(lanes.IsSpaceLane(0));
  // Far more than the 300 an old list held.
  for (uint16_t s = 11; s <= 1010; ++s) lanes.Add(s);
  lanes.Add(0);  // no sector
  lanes.Add(65535);
  // The 1000 sectors from the loop plus 65535; the 0 is not counted.
  EXPECT_EQ(lanes.count(), 1001u);
  EXPECT_TRUE(lanes.IsSpaceLane(11));
  EXPECT_TRUE(lanes.IsSpaceLane(1010));
  EXPECT_TRUE(lanes.IsSpaceLane(65535));
  EXPECT_FALSE(lanes.IsSpaceLane(10));
  EXPECT_FALSE(lanes.IsSpaceLane(1011));
  EXPECT_FALSE(lanes.IsSpaceLane(0));
  EXPECT_FALSE(lanes.IsSpaceLane(65536));
  lanes.Clear();
  EXPECT_EQ(lanes.count(), 0u);
  EXPECT_FALSE(lanes.IsSpaceLane(11));
}

}  // namespace
}  // namespace zorv
