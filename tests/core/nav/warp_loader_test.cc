/*
 * Tests LoadWarpArray, which copies every sector's six warp slots from host files opened by the
 * HostFilesTest fixture into a WarpArray. It drops any warp outside the universe and prints four
 * progress lines in magenta, with the system name in light magenta. The universe is built before
 * Open, and each test loads into a fresh table.
 */
#include "core/nav/warp_loader.h"

#include <gtest/gtest.h>

#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "tests/core/hostdata/host_files_fixture.h"

namespace zorv {
namespace {

using testing::HostFilesTest;
using testing::Lines;

class WarpLoaderTest : public HostFilesTest {};

TEST_F(WarpLoaderTest, CopiesTheWarpsOfEverySectorWithItsProgressLines) {
  universe.Link(1, 2);
  universe.LinkOneWay(2, 20);
  // Only slot 6 of sector 3 is set, and the loaded table keeps the 7 in slot 6.
  universe.sectors[3].SetWarp(6, 7);  // slots keep their places
  HostFiles& files = Open();
  // Light gray is set first, so the check at the end shows that the loader leaves magenta as the
  // current attribute.
  runtime_->console.SetTextColor(kLightGray);
  WarpArray warps;
  // After loading, this entry is empty and size() is 20: a load replaces the whole table, not only
  // the sectors it writes.
  warps.SetWarps(4999, {1, 0, 0, 0, 0, 0});  // left from an earlier load
  LoadWarpArray(warps, files, runtime_->out);

  EXPECT_EQ(warps.Warps(1), (SectorWarps{2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(warps.Warps(2), (SectorWarps{1, 20, 0, 0, 0, 0}));
  EXPECT_EQ(warps.Warps(3), (SectorWarps{0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(warps.Warps(4999), SectorWarps{});
  EXPECT_EQ(warps.size(), 20);
  EXPECT_EQ(lines(), (Lines{
                         "Interlink established with ZOVIRIRADO Navigation system...",
                         "Sector transit information being downloaded.",
                         "",
                         "Transmission complete, ready for warp calculations.",
                     }));
  const Screen& screen = runtime_->console.screen();
  EXPECT_EQ(screen.cell(1, 1).attr, kMagenta);
  EXPECT_EQ(screen.cell(28, 1).attr, kLightMagenta);  // "ZOVIRIRADO"
  EXPECT_EQ(screen.cell(38, 1).attr, kMagenta);
  EXPECT_EQ(runtime_->console.TextAttr(), kMagenta);
}

TEST_F(WarpLoaderTest, AWarpOutOfTheUniverseIsNoWarp) {
  // 21 and 65535 lie beyond the 20 sectors of this universe and become 0 in their own slots, while
  // the 6 in slot 2 stays where it was.
  universe.sectors[5].SetWarp(1, 21);
  universe.sectors[5].SetWarp(2, 6);
  universe.sectors[5].SetWarp(3, 65535);
  HostFiles& files = Open();
  WarpArray warps;
  LoadWarpArray(warps, files, runtime_->out);
  EXPECT_EQ(warps.Warps(5), (SectorWarps{0, 6, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zorv
