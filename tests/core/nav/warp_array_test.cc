/*
 * Tests WarpArray, a table of six warp slots for each sector from 1 to 5000. It also tests
 * AllocateWarpArray, which builds an empty table or, when allocation throws, prints a report and
 * throws Stop with exit code kFailure. Changes move a generation counter, and reads outside the
 * table give no warps.
 */
#include "core/nav/warp_array.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

TEST(WarpArrayTest, HoldsSixSlotsForEachSectorUpTo5000) {
  WarpArray warps;
  // size() is 0 on a new table and reads 5000 once sector 5000 is set, though only two sectors
  // hold warps.
  EXPECT_EQ(warps.size(), 0);
  warps.SetWarps(5000, {1, 2, 3, 4, 5, 4999});
  warps.SetWarps(7, {0, 0, 9, 0, 0, 0});
  // Slots are numbered 1 to 6, so slot 6 is the last entry of the list given to SetWarps.
  EXPECT_EQ(warps.Warp(5000, 6), 4999);
  EXPECT_EQ(warps.Warp(7, 3), 9);
  EXPECT_EQ(warps.Warps(8), SectorWarps{});
  EXPECT_EQ(warps.size(), 5000);
  // Sectors the table does not hold have no warps and cannot be given any.
  EXPECT_EQ(warps.Warps(0), SectorWarps{});
  EXPECT_EQ(warps.Warps(5001), SectorWarps{});
  // A write outside 1 to 5000 throws, while a read there only gives empty warps.
  EXPECT_THROW(warps.SetWarps(0, {1, 0, 0, 0, 0, 0}), std::out_of_range);
  EXPECT_THROW(warps.SetWarps(5001, {1, 0, 0, 0, 0, 0}), std::out_of_range);
  warps.Clear();
  EXPECT_EQ(warps.Warps(5000), SectorWarps{});
  EXPECT_EQ(warps.size(), 0);
}

TEST(WarpArrayTest, EveryChangeMovesTheGeneration) {
  WarpArray warps;
  const uint64_t start = warps.generation();
  warps.SetWarps(1, {2, 0, 0, 0, 0, 0});
  const uint64_t set = warps.generation();
  warps.Clear();
  // Only a change of value is checked, not its direction.
  EXPECT_NE(set, start);
  EXPECT_NE(warps.generation(), set);
}

TEST(AllocateWarpArrayTest, CreatesAnEmptyTableSilently) {
  testing::TestRuntime rt;
  const auto warps = AllocateWarpArray(rt->out);
  ASSERT_NE(warps, nullptr);
  EXPECT_EQ(warps->Warps(1), SectorWarps{});
  EXPECT_TRUE(rt.lines().empty());
}

TEST(AllocateWarpArrayTest, ReportsExhaustedMemoryAndStopsWithExitCode1) {
  testing::TestRuntime rt;
  rt->log.Configure(true, false);  // the report is for the console alone
  int code = -1;
  try {
    // The factory passed in throws bad_alloc, which the allocator is expected to turn into the two
    // lines and a Stop.
    AllocateWarpArray(rt->out, []() -> std::unique_ptr<WarpArray> { throw std::bad_alloc(); });
  } catch (const Stop& stop) {
    code = stop.exit_code();
  }
  EXPECT_EQ(code, exit_code::kFailure);
  EXPECT_EQ(rt.lines(), (std::vector<std::string>{
                            "Insufficient Memory to create all pointers for WarpArray...",
                            "Last pointer created was #0...",
                        }));
}

}  // namespace
}  // namespace zorv
