// Walking a plotted course in its three modes, on the fixture's chain of sectors (quiet sectors,
// so that every encounter passes without a fight). Faction player 1 flies a class of 3 turns a
// warp.

#include "core/hostdata/records.h"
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

struct WalkCase {
  const char* name;
  WalkMode mode;
  int16_t turns;
  bool found;
  std::vector<uint16_t> walked;  // the sectors he warps to
  int16_t turns_left;
  Lines report;  // after the warp lines
  bool set_out;
};
// A failing case shows its name, not its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const std::string kNoWayHome = At(1, kVek + " did not have enough turns to get home...");
const std::string kCannotReach =
    At(1, kVek + " does not have enough turns left to reach sector 20...");

// A course of 5 hops, 15 to 20: the whole course and one warp more cost 18 turns.
const std::vector<WalkCase> kWalkCases = {
    // 20 >= 18 before the first warp; 17 < 18 before the second.
    {"FullCourseStopsPartWay", WalkMode::kFullCourse, 20, true, {16}, 17, {kNoWayHome}, true},
    {"FullCourseWithTurnsForAll",
     WalkMode::kFullCourse,
     40,
     true,
     {16, 17, 18, 19, 20},
     25,
     {},
     true},
    {"PerWarpWhileAWarpIsPaid", WalkMode::kPerWarp, 20, true, {16, 17, 18, 19, 20}, 5, {}, true},
    {"PerWarpRunsOutOnTheWay", WalkMode::kPerWarp, 8, true, {16, 17}, 2, {kNoWayHome}, true},
    {"ChaseWithTurnsForAll", WalkMode::kChase, 18, true, {16, 17, 18, 19, 20}, 3, {}, true},
    {"ChaseShortOfOneTurn", WalkMode::kChase, 17, true, {}, 17, {kCannotReach}, false},
    {"FullCourseWithoutCourse", WalkMode::kFullCourse, 100, false, {}, 100, {kNoWayHome}, true},
    {"PerWarpWithoutCourse", WalkMode::kPerWarp, 100, false, {}, 100, {kNoWayHome}, true},
    {"ChaseWithoutCourse", WalkMode::kChase, 100, false, {}, 100, {kCannotReach}, false},
};

class WalkCourseTest : public PlayersFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkCourseTest, WalksAsFarAsTheModeAllows) {
  const WalkCase& c = GetParam();
  AddFactionPlayer(1, 3, 4, 15, c.turns);
  Open();
  PlayerInPlay player = Player(3);
  const Course course = c.found ? CourseThrough({15, 16, 17, 18, 19, 20}) : NoCourse();

  EXPECT_EQ(WalkCourse(run(), player, c.mode, 20, course), c.set_out);

  EXPECT_EQ(WarpsOf(kVek), c.walked);
  const uint16_t last = c.walked.empty() ? 15 : c.walked.back();
  const UserRecord user = User(3);
  EXPECT_EQ(user.Sector(), last);
  EXPECT_EQ(user.Turns(), c.turns_left);
  EXPECT_EQ(Ship(4).Sector(), last);
  for (uint16_t s : c.walked) EXPECT_TRUE(SectorVisited(user, s, 20)) << s;
  EXPECT_FALSE(SectorVisited(user, 15, 20)) << "the sector he started in is not marked";
  Lines tail = ReportLines();
  tail.erase(tail.begin(), tail.begin() + static_cast<long>(c.walked.size()));
  EXPECT_EQ(tail, c.report);
}

INSTANTIATE_TEST_SUITE_P(Modes, WalkCourseTest, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MakeWarpTest = PlayersFixture;

// One warp: the sector, its visited bit and the turns in his user record, his ship read afresh
// and moved, the report line with the turns left.
TEST_F(MakeWarpTest, WritesTheWarpAndReportsIt) {
  AddFactionPlayer(1, 3, 4, 15, 2);
  Open();
  PlayerInPlay player = Player(3);
  player.ship.SetFighters(1);  // not written: the warp reads the ship afresh

  MakeWarp(run(), player, 16);

  EXPECT_EQ(ReportLines(), Lines{At(2, kVek + " warps to sector 16, 0 turns left...")});
  const UserRecord user = User(3);
  EXPECT_EQ(user.Sector(), 16);
  EXPECT_EQ(user.Turns(), 0) << "2 turns less a warp of 3 is held at 0";
  EXPECT_TRUE(SectorVisited(user, 16, 20));
  EXPECT_EQ(user.U8(UserRecord::kSectorsVisited + 1), 0x01) << "sector 16: the low bit of byte 94";
  EXPECT_EQ(Ship(4).Sector(), 16);
  EXPECT_EQ(Ship(4).Fighters(), 10000);
}

// A player who lost his ship on the way (ship number 0, the wreck in his working record) moves no
// ship: record 0 of the ship file holds none and is never written.
TEST_F(MakeWarpTest, WithoutAShipTouchesNoShipRecord) {
  AddFactionPlayer(1, 3, 4, 15, 30);
  universe.users[3].SetShipNumber(0);
  Open();
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));
  PlayerInPlay player = Player(3);
  player.ship.SetInUse(1);  // a wreck: class 0, in no sector
  player.ship.SetShipClass(0);
  player.ship.SetSector(0);

  EXPECT_TRUE(WalkCourse(run(), player, WalkMode::kPerWarp, 17, CourseThrough({15, 16, 17})));

  EXPECT_EQ(User(3).Sector(), 17);
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
}

// A course of no hops walks nothing and says nothing.
TEST_F(MakeWarpTest, ACourseOfNoHopsWalksNothing) {
  AddFactionPlayer(1, 3, 4, 15, 30);
  Open();
  PlayerInPlay player = Player(3);
  for (WalkMode mode : {WalkMode::kFullCourse, WalkMode::kPerWarp, WalkMode::kChase}) {
    EXPECT_TRUE(WalkCourse(run(), player, mode, 15, CourseThrough({15})));
  }
  EXPECT_TRUE(ReportLines().empty());
  EXPECT_EQ(User(3).Turns(), 30);
}

}  // namespace
}  // namespace zorv::daily
