#include "core/nav/course_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/nav/warp_array.h"
#include "tests/core/nav/literal_search.h"

namespace zorv {
namespace {

using testing::LiteralSearchPath;
using testing::LiteralSearchResult;

struct Outcome {
  bool found = false;
  PathSectorArray sectors{};
  uint16_t hops = 0;
};

Outcome Fast(CourseSearch& search, uint16_t from, uint16_t to, uint16_t limit) {
  Outcome o;
  o.found = search.Search(from, to, limit, o.sectors, o.hops);
  return o;
}

std::string Describe(const WarpArray& warps, uint16_t from, uint16_t to, uint16_t limit) {
  std::string text = "from " + std::to_string(from) + " to " + std::to_string(to) + " limit " +
                     std::to_string(limit) + "; warps:";
  for (uint32_t s = 1; s <= warps.size(); ++s) {
    text += " " + std::to_string(s) + "->";
    for (uint16_t w : warps.Warps(s)) text += std::to_string(w) + ",";
  }
  return text;
}

// The fast search must give exactly the literal search's answer: found or not, the length, and
// the very sectors of the course; behind the destination it leaves zeros.
void ExpectSameAsLiteral(CourseSearch& search, const WarpArray& warps, uint16_t from, uint16_t to,
                         uint16_t limit, const LiteralSearchResult& literal) {
  const Outcome fast = Fast(search, from, to, limit);
  SCOPED_TRACE(Describe(warps, from, to, limit));
  ASSERT_EQ(fast.found, literal.found);
  ASSERT_EQ(fast.hops, literal.hops);
  const int end = fast.found ? fast.hops + 1 : 0;
  for (int i = 1; i <= end; ++i) ASSERT_EQ(fast.sectors[i], literal.sectors[i]) << "sector " << i;
  for (int i = end + 1; i <= kMaxPathSectors; ++i) ASSERT_EQ(fast.sectors[i], 0) << "index " << i;
}

// What the random cases went through, so that the test fails when they stop covering the cases
// that matter.
struct Coverage {
  int cases = 0;
  int found = 0;
  int ties = 0;
  int closed = 0;    // From equal to To, found
  int at_limit = 0;  // found with exactly the limit
  int one_over = 0;  // not found at the limit, found one hop further
  int outside = 0;   // From or To outside the universe
};

SectorWarps RandomWarps(std::mt19937& rng, int sectors, int empty_percent) {
  std::uniform_int_distribution<int> percent(1, 100);
  std::uniform_int_distribution<int> sector(1, sectors);
  SectorWarps warps{};
  for (uint16_t& w : warps) w = percent(rng) <= empty_percent ? 0 : sector(rng);
  return warps;
}

TEST(CourseSearchTest, AgreesWithTheLiteralSearchOnRandomSmallUniverses) {
  std::mt19937 rng(20240611);
  // One table refilled for every universe: the search must follow every change.
  WarpArray warps;
  CourseSearch search(warps);
  Coverage seen;
  for (int universe = 0; universe < 600; ++universe) {
    const int n = 2 + universe % 8;  // 2 to 9 sectors
    const int empty_percent = 35 + (universe % 5) * 10;
    warps.Clear();
    for (int s = 1; s <= n; ++s) warps.SetWarps(s, RandomWarps(rng, n, empty_percent));
    std::uniform_int_distribution<int> any_limit(1, n + 1);
    const uint16_t limits[] = {1, 2, static_cast<uint16_t>(any_limit(rng)), 255};
    // Sector 0 and the sector above the universe take part as From and To.
    for (uint16_t from = 0; from <= n + 1; ++from) {
      for (uint16_t to = 1; to <= n + 1; ++to) {
        const LiteralSearchResult unbounded = LiteralSearchPath(warps, from, to, 255);
        for (uint16_t limit : limits) {
          const LiteralSearchResult literal =
              limit == 255 ? unbounded : LiteralSearchPath(warps, from, to, limit);
          ExpectSameAsLiteral(search, warps, from, to, limit, literal);
          if (::testing::Test::HasFatalFailure()) return;
          ++seen.cases;
          seen.found += literal.found;
          seen.ties += literal.found && literal.shortest_records > 1;
          seen.closed += literal.found && from == to;
          seen.at_limit += literal.found && literal.hops == limit;
          seen.outside += from == 0 || from > n || to > n;
        }
        // Exactly the length found, and one hop short of it.
        if (unbounded.found && unbounded.hops > 1) {
          const auto exact = unbounded.hops;
          const auto short_by_one = static_cast<uint16_t>(exact - 1);
          ExpectSameAsLiteral(search, warps, from, to, exact,
                              LiteralSearchPath(warps, from, to, exact));
          ExpectSameAsLiteral(search, warps, from, to, short_by_one,
                              LiteralSearchPath(warps, from, to, short_by_one));
          if (::testing::Test::HasFatalFailure()) return;
          seen.cases += 2;
          ++seen.one_over;
        }
      }
    }
  }
  EXPECT_GT(seen.cases, 50000);
  EXPECT_GT(seen.found, 10000);
  EXPECT_GT(seen.ties, 1000);
  EXPECT_GT(seen.closed, 1000);
  EXPECT_GT(seen.at_limit, 1000);
  EXPECT_GT(seen.one_over, 1000);
  EXPECT_GT(seen.outside, 1000);
}

// Larger universes shaped like the game's (mostly two-way warps, two to six a sector), with
// limits small enough for the literal search to finish.
TEST(CourseSearchTest, AgreesWithTheLiteralSearchOnLargerUniversesAtSmallLimits) {
  std::mt19937 rng(7);
  WarpArray warps;
  CourseSearch search(warps);
  int found = 0;
  for (int universe = 0; universe < 40; ++universe) {
    const int n = 40 + universe * 4;
    std::vector<SectorWarps> table(n + 1);
    std::vector<int> used(n + 1, 0);
    auto add = [&](int a, int b) {
      if (used[a] < kWarpSlots) table[a][used[a]++] = static_cast<uint16_t>(b);
    };
    std::uniform_int_distribution<int> sector(1, n);
    std::uniform_int_distribution<int> percent(1, 100);
    for (int link = 0; link < n * 3 / 2; ++link) {
      const int a = sector(rng);
      const int b = sector(rng);
      add(a, b);
      if (percent(rng) <= 85) add(b, a);  // a few one-way warps
    }
    warps.Clear();
    for (int s = 1; s <= n; ++s) {
      // Scatter the empty slots so that slot order matters.
      std::shuffle(table[s].begin(), table[s].end(), rng);
      warps.SetWarps(s, table[s]);
    }
    for (int pair = 0; pair < 60; ++pair) {
      const auto from = static_cast<uint16_t>(sector(rng));
      const auto to = static_cast<uint16_t>(pair % 10 == 0 ? from : sector(rng));
      const auto limit = static_cast<uint16_t>(1 + pair % 7);
      const LiteralSearchResult literal = LiteralSearchPath(warps, from, to, limit);
      ExpectSameAsLiteral(search, warps, from, to, limit, literal);
      if (::testing::Test::HasFatalFailure()) return;
      found += literal.found;
    }
  }
  EXPECT_GT(found, 300);
}

// The cases named one by one, each on a small table.
class CourseSearchCaseTest : public ::testing::Test {
 protected:
  void Set(uint16_t sector, SectorWarps w) { warps_.SetWarps(sector, w); }
  Outcome Run(uint16_t from, uint16_t to, uint16_t limit = 255) {
    return Fast(search_, from, to, limit);
  }
  static std::vector<uint16_t> Sectors(const Outcome& o) {
    return {o.sectors.begin() + 1, o.sectors.begin() + 2 + (o.found ? o.hops : -1)};
  }

  WarpArray warps_;
  CourseSearch search_{warps_};
};

TEST_F(CourseSearchCaseTest, DirectWarpIsOneHop) {
  Set(1, {5, 2, 0, 0, 0, 0});
  Set(2, {5, 0, 0, 0, 0, 0});
  const Outcome o = Run(1, 5);
  ASSERT_TRUE(o.found);
  EXPECT_EQ(o.hops, 1);
  EXPECT_EQ(Sectors(o), (std::vector<uint16_t>{1, 5}));
}

TEST_F(CourseSearchCaseTest, FromEqualToToIsTheShortestClosedCourse) {
  Set(1, {2, 3, 0, 0, 0, 0});
  Set(2, {4, 0, 0, 0, 0, 0});
  Set(3, {1, 0, 0, 0, 0, 0});
  Set(4, {1, 0, 0, 0, 0, 0});
  const Outcome o = Run(1, 1);
  ASSERT_TRUE(o.found);
  EXPECT_EQ(Sectors(o), (std::vector<uint16_t>{1, 3, 1}));
  // A sector that warps to itself closes the course at once.
  Set(2, {4, 2, 0, 0, 0, 0});
  EXPECT_EQ(Sectors(Run(2, 2)), (std::vector<uint16_t>{2, 2}));
  // Without a way back there is no closed course.
  Set(5, {1, 0, 0, 0, 0, 0});
  EXPECT_FALSE(Run(5, 5).found);
}

TEST_F(CourseSearchCaseTest, AmongEquallyShortCoursesTheLowestSlotWins) {
  // 1 reaches 6 through 2, 3 or 4 in two hops; the enumeration meets slot 1 last.
  Set(1, {3, 0, 2, 4, 0, 0});
  for (uint16_t s : {2, 3, 4}) Set(s, {6, 0, 0, 0, 0, 0});
  EXPECT_EQ(Sectors(Run(1, 6)), (std::vector<uint16_t>{1, 3, 6}));
  // A duplicate warp in a higher slot changes nothing.
  Set(1, {0, 4, 2, 0, 0, 4});
  EXPECT_EQ(Sectors(Run(1, 6)), (std::vector<uint16_t>{1, 4, 6}));
}

TEST_F(CourseSearchCaseTest, TheLimitIsTheLongestCourse) {
  for (uint16_t s = 1; s < 6; ++s) Set(s, {static_cast<uint16_t>(s + 1), 0, 0, 0, 0, 0});
  const Outcome exact = Run(1, 6, 5);
  ASSERT_TRUE(exact.found);
  EXPECT_EQ(exact.hops, 5);
  EXPECT_EQ(Sectors(exact), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
  const Outcome short_by_one = Run(1, 6, 4);
  EXPECT_FALSE(short_by_one.found);
  EXPECT_EQ(short_by_one.hops, 4);
  EXPECT_EQ(short_by_one.sectors, PathSectorArray{});
}

TEST_F(CourseSearchCaseTest, EmptyAndVisitedSlotsAreSkipped) {
  // From 2 the only ways on lead back to 1 or nowhere: the search steps back and goes via 3.
  Set(1, {3, 0, 0, 0, 0, 2});
  Set(2, {0, 1, 0, 2, 0, 0});
  Set(3, {0, 0, 0, 0, 0, 4});
  EXPECT_EQ(Sectors(Run(1, 4)), (std::vector<uint16_t>{1, 3, 4}));
}

TEST_F(CourseSearchCaseTest, OneWayWarpsAreFollowedOnlyForward) {
  Set(1, {2, 0, 0, 0, 0, 0});
  Set(2, {3, 0, 0, 0, 0, 0});
  Set(3, {0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(Run(1, 3).found);
  EXPECT_FALSE(Run(3, 1).found);
}

TEST_F(CourseSearchCaseTest, SectorZeroAndSectorsOutsideTheTableAreNeverReached) {
  // Empty slots are not warps to sector 0.
  Set(1, {2, 0, 0, 0, 0, 0});
  Set(2, {1, 0, 0, 0, 0, 0});
  EXPECT_FALSE(Run(1, 0).found);
  EXPECT_FALSE(Run(0, 1).found);
  EXPECT_FALSE(Run(1, 5001).found);
  EXPECT_FALSE(Run(5001, 1).found);
  // A warp beyond 5000 is stored as none.
  Set(2, {1, 6000, 0, 0, 0, 0});
  EXPECT_EQ(warps_.Warp(2, 2), 0);
}

TEST_F(CourseSearchCaseTest, TheLongestCourseFitsAllItsSectors) {
  for (uint16_t s = 1; s <= 255; ++s) Set(s, {static_cast<uint16_t>(s + 1), 0, 0, 0, 0, 0});
  const Outcome o = Run(1, 256, 255);
  ASSERT_TRUE(o.found);
  EXPECT_EQ(o.hops, 255);
  EXPECT_EQ(o.sectors[1], 1);
  EXPECT_EQ(o.sectors[256], 256);
  EXPECT_FALSE(Run(1, 257, 255).found);
}

TEST_F(CourseSearchCaseTest, AChangedTableIsSearchedAfresh) {
  Set(1, {2, 0, 0, 0, 0, 0});
  EXPECT_FALSE(Run(1, 3).found);
  Set(2, {3, 0, 0, 0, 0, 0});
  EXPECT_TRUE(Run(1, 3).found);
  warps_.Clear();
  EXPECT_FALSE(Run(1, 2).found);
}

}  // namespace
}  // namespace zorv
