// Hunting: the random warp, the choice of its target and the way home after it. Routes where
// every sector has one warp make the hunt's course certain; the choice itself is tested on
// sectors built in memory.

#include <set>

#include "core/hostdata/records.h"
#include "daily/choose_warp.h"
#include "daily/movement.h"
#include "tests/daily/players_fixture.h"

namespace zorv::daily {
namespace {

using testing::At;
using testing::kVek;
using testing::Lines;
using testing::PlayersFixture;
using testing::ReadFile;
using testing::RecordCountOf;
using testing::WriteFile;

using HuntTest = PlayersFixture;

// Home 15 on a one-way ring 15-16-17-18-19-20-15. 30 turns at 3 a warp: 10 - 6 = 4 steps of
// hunting, then the way home along the ring.
TEST_F(HuntTest, HuntsAlongAForcedRouteAndComesHome) {
  ClearWarps();
  OneWayRoute({15, 16, 17, 18, 19, 20}, true);
  MarkSectorVisited(AddFactionPlayer(1, 3, 4, 15, 30), 17, 20);
  Open();
  PlayerInPlay player = Player(3);

  Hunt(run(), player);

  EXPECT_EQ(ReportLines(), (Lines{
                               At(0, kVek + " goes hunting..."),
                               At(1, kVek + " selects a warp:  (16)"),
                               At(2, kVek + " warps to sector 16, 27 turns left..."),
                               At(1, kVek + " selects a warp:  17"),
                               At(2, kVek + " warps to sector 17, 24 turns left..."),
                               At(1, kVek + " selects a warp:  (18)"),
                               At(2, kVek + " warps to sector 18, 21 turns left..."),
                               At(1, kVek + " selects a warp:  (19)"),
                               At(2, kVek + " warps to sector 19, 18 turns left..."),
                               At(1, kVek + " has 18 turns left;  Attempting to get home..."),
                               At(2, kVek + " warps to sector 20, 15 turns left..."),
                               At(2, kVek + " warps to sector 15, 12 turns left..."),
                           }));
  const UserRecord user = User(3);
  EXPECT_EQ(user.Sector(), 15);
  EXPECT_EQ(user.Turns(), 12);
  for (uint16_t s = 15; s <= 20; ++s) EXPECT_TRUE(SectorVisited(user, s, 20)) << s;
  EXPECT_FALSE(SectorVisited(user, 14, 20));
  EXPECT_EQ(Ship(4).Sector(), 15);
  EXPECT_EQ(Log().find(kVek + " selects a warp:  (16)\r\n") != std::string::npos, true)
      << "the pieces of the choice make one line of the log";
}

// 18 turns at 3 a warp keep all six warps in reserve: no hunting, straight home.
TEST_F(HuntTest, WithSixWarpsOfTurnsGoesStraightHome) {
  AddFactionPlayer(1, 3, 4, 19, 18);
  Open();
  PlayerInPlay player = Player(3);

  Hunt(run(), player);

  EXPECT_EQ(ReportLines(), (Lines{
                               At(0, kVek + " goes hunting..."),
                               At(1, kVek + " has 18 turns left;  Attempting to get home..."),
                               At(2, kVek + " warps to sector 18, 15 turns left..."),
                               At(2, kVek + " warps to sector 17, 12 turns left..."),
                               At(2, kVek + " warps to sector 16, 9 turns left..."),
                               At(2, kVek + " warps to sector 15, 6 turns left..."),
                           }));
}

// At home after hunting, or without turns, there is no way home to walk.
TEST_F(HuntTest, AtHomeWithTurnsLeftWalksNoFurther) {
  ClearWarps();
  OneWayRoute({15, 16, 17, 18, 19, 20, 14}, true);
  AddFactionPlayer(1, 3, 4, 20, 27);    // 3 steps: 14, 15 and 16
  universe.sectors[15].SetWarp(1, 15);  // but from 15 only back to itself
  Open();
  PlayerInPlay player = Player(3);

  Hunt(run(), player);

  EXPECT_EQ(WarpsOf(kVek), (std::vector<uint16_t>{14, 15}));
  EXPECT_TRUE(HasLine(At(2, kVek + " finds no sector to warp to and stays in sector 15...")));
  EXPECT_TRUE(LinesWith("Attempting to get home").empty());
  EXPECT_EQ(User(3).Turns(), 21);
}

// A sector whose only warp leads back to itself: every choice is the sector he stands in, and
// the step gives up with the ship where it is and nothing written.
TEST_F(HuntTest, AStepThatFindsNoOtherSectorStays) {
  ClearWarps();
  universe.LinkOneWay(15, 15);
  AddFactionPlayer(1, 3, 4, 15, 30);
  Open();
  const std::string users = ReadFile(GameFile("TWUSER.DAT"));
  PlayerInPlay player = Player(3);

  EXPECT_FALSE(WarpStep(run(), player));

  EXPECT_EQ(ReportLines(),
            (Lines{At(1, kVek + " selects a warp:  (15)"),
                   At(2, kVek + " finds no sector to warp to and stays in sector 15...")}));
  EXPECT_EQ(ReadFile(GameFile("TWUSER.DAT")), users);
}

class ChooseWarpTest : public PlayersFixture {
 protected:
  // Lanes on 16 and 17; FedSpace is 1 to 13 (the special ports are 11, 12 and 13).
  void OpenWithLanes(bool allow_fed_space) {
    settings.AllowFedSpace = allow_fed_space;
    WriteFile(RunFile("FEDSPACE.DAT"), "16\r\n17\r\n");
    AddFactionPlayer(1, 3, 4, 15, 100);
    Open();
  }
  static SectorRecord WithWarps(const std::vector<uint16_t>& warps) {
    SectorRecord sector;
    for (std::size_t i = 0; i < warps.size(); ++i) {
      sector.SetWarp(static_cast<int>(i) + 1, warps[i]);
    }
    return sector;
  }
  // The targets of many choices from the sector.
  std::multiset<uint16_t> Choices(const PlayerInPlay& player, const SectorRecord& here,
                                  int times = 200) {
    std::multiset<uint16_t> targets;
    for (int i = 0; i < times; ++i) targets.insert(ChooseWarp(run(), player, here));
    return targets;
  }
};

TEST_F(ChooseWarpTest, ALoneWarpIsTakenWhateverItIs) {
  OpenWithLanes(false);
  PlayerInPlay player = Player(3);
  MarkSectorVisited(player.user, 5, 20);
  EXPECT_EQ(ChooseWarp(run(), player, WithWarps({5})), 5);
  EXPECT_EQ(ChooseWarp(run(), player, WithWarps({16})), 16);
}

TEST_F(ChooseWarpTest, PrefersTheNeighboursHeHasNotSeen) {
  OpenWithLanes(true);
  PlayerInPlay player = Player(3);
  MarkSectorVisited(player.user, 14, 20);
  MarkSectorVisited(player.user, 18, 20);
  const auto targets = Choices(player, WithWarps({14, 19, 18}));
  EXPECT_EQ(targets.count(19), targets.size());
}

TEST_F(ChooseWarpTest, KeepsOutOfFedSpaceAndLanesUnlessAllowed) {
  OpenWithLanes(false);
  PlayerInPlay player = Player(3);
  const auto refused = Choices(player, WithWarps({13, 16, 14, 17}));
  EXPECT_EQ(refused.count(14), refused.size());
}

TEST_F(ChooseWarpTest, GoesAnywhereWhenAllowed) {
  OpenWithLanes(true);
  PlayerInPlay player = Player(3);
  const auto targets = Choices(player, WithWarps({13, 16, 14, 17}));
  for (uint16_t s : {13, 14, 16, 17}) EXPECT_GT(targets.count(s), 0u) << s;
}

// All neighbours seen: after the draws at the warps he jumps, never into FedSpace or onto a lane
// when that is not allowed, and never beyond the universe.
TEST_F(ChooseWarpTest, JumpsWhenEveryNeighbourIsSeen) {
  OpenWithLanes(false);
  PlayerInPlay player = Player(3);
  MarkSectorVisited(player.user, 14, 20);
  MarkSectorVisited(player.user, 18, 20);
  const auto targets = Choices(player, WithWarps({14, 18}));
  const std::set<uint16_t> allowed = {14, 15, 18, 19, 20};
  for (uint16_t t : targets) EXPECT_TRUE(allowed.count(t)) << t;
  for (uint16_t s : allowed) EXPECT_GT(targets.count(s), 0u) << s;
}

// Warps above MaxSectors are empty slots; a sector without warps always jumps.
TEST_F(ChooseWarpTest, WarpsBeyondTheUniverseAreNoWarps) {
  OpenWithLanes(true);
  PlayerInPlay player = Player(3);
  for (uint16_t t : Choices(player, WithWarps({999, 21}))) {
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 20);
  }
}

// Nothing he may enter in the whole universe: the jump gives up and the ship stays.
TEST_F(ChooseWarpTest, GivesUpWhenNoSectorMayBeEntered) {
  settings.AllowFedSpace = false;
  WriteFile(RunFile("FEDSPACE.DAT"), "14\r\n15\r\n16\r\n17\r\n18\r\n19\r\n20\r\n");
  AddFactionPlayer(1, 3, 4, 15, 100);
  Open();
  PlayerInPlay player = Player(3);
  MarkSectorVisited(player.user, 14, 20);
  MarkSectorVisited(player.user, 16, 20);
  EXPECT_EQ(ChooseWarp(run(), player, WithWarps({14, 16})), 0);
}

}  // namespace
}  // namespace zorv::daily
