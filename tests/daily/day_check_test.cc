#include "daily/day_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace zorv::daily {
namespace {

// The first seed whose first two draws of 100 are the given values.
uint64_t SeedDrawing(uint32_t first, uint32_t second) {
  for (uint64_t seed = 1;; ++seed) {
    Random random(seed);
    const uint32_t a = random.Next(100);
    if (a == first && random.Next(100) == second) return seed;
  }
}

// "R" plays when random(100) + 1 is at most 50: a draw of 49 plays, 50 does not.
TEST(DayCheckTest, TheEvenChanceEndsAtFifty) {
  const struct {
    uint32_t draw;
    bool picked;
  } cases[] = {{0, true}, {49, true}, {50, false}, {99, false}};
  for (const auto& c : cases) {
    Random random(SeedDrawing(c.draw, 0));
    EXPECT_EQ(DaysPickToday("R", 3, random), c.picked) << c.draw;
  }
}

// The run's draw comes first, then the restock's; a setting that is not "R" draws nothing.
TEST(DayCheckTest, TheRunDrawsBeforeTheRestock) {
  for (const auto& [first, second] : {std::pair{10u, 90u}, std::pair{90u, 10u}}) {
    Random random(SeedDrawing(first, second));
    const DayFlags flags = CheckDay("R", "R", 3, random);
    EXPECT_EQ(flags.run_today, first < 50);
    EXPECT_EQ(flags.restock_today, second < 50);
  }
  Random random(SeedDrawing(90, 10));
  const DayFlags flags = CheckDay("1234567", "R", 3, random);
  EXPECT_TRUE(flags.run_today);
  EXPECT_FALSE(flags.restock_today) << "the restock took the first draw";
}

TEST(DayCheckTest, DigitsPickTheirWeekdays) {
  Random random(1);
  EXPECT_TRUE(DaysPickToday("7", 7, random));
  EXPECT_FALSE(DaysPickToday("7", 1, random));
  EXPECT_TRUE(DaysPickToday("2,4,6", 4, random));
  EXPECT_FALSE(DaysPickToday("", 4, random));
  EXPECT_FALSE(DaysPickToday("RR", 4, random)) << "only R alone is the draw";
  EXPECT_EQ(PresetDayFlags(6).run_today, true);
  EXPECT_EQ(PresetDayFlags(5).run_today, false);
  EXPECT_TRUE(PresetDayFlags(5).restock_today);
}

}  // namespace
}  // namespace zorv::daily
