/*
 * Tests Random: that Next(n) stays below n and spreads evenly, that the same seed gives the same
 * draws, how Chance treats out-of-range percentages, and how the seed is taken from ZORVASHI_SEED.
 */
#include "core/runtime/random.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <vector>

namespace zorv {
namespace {

TEST(RandomTest, NextOfZeroIsZero) {
  Random random(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Next(0), 0u);
}

TEST(RandomTest, NextStaysInItsRangeAndReachesEveryValue) {
  Random random(7);
  for (uint32_t n : {1u, 2u, 7u, 100u, 1000u, 0xFFFFFFFFu}) {
    // 0xFFFFFFFF tests the top of the 32-bit range.
    for (int i = 0; i < 2000; ++i) ASSERT_LT(random.Next(n), n) << n;
  }
  std::vector<int> seen(10, 0);
  // 10000 draws over 10 values give about 1000 each. The 800 to 1200 bounds allow for chance but
  // still catch a skewed spread.
  for (int i = 0; i < 10000; ++i) ++seen[random.Next(10)];
  for (int v = 0; v < 10; ++v) {
    EXPECT_GT(seen[v], 800) << v;  // 1000 expected
    EXPECT_LT(seen[v], 1200) << v;
  }
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.Next(1000000);
    EXPECT_EQ(x, b.Next(1000000));
    differs = differs || x != c.Next(1000000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, ChanceOfZeroNeverAndOfHundredAlways) {
  Random random(3);
  int half = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(random.Chance(0));
    // Values at or below 0 act as 0 percent, and values at or above 100 act as 100.
    EXPECT_FALSE(random.Chance(-5));
    EXPECT_TRUE(random.Chance(100));
    EXPECT_TRUE(random.Chance(150));
    half += random.Chance(50) ? 1 : 0;
  }
  EXPECT_GT(half, 850);
  EXPECT_LT(half, 1150);
}

TEST(RandomTest, SeedComesFromZorvashiSeedWhenItIsANumber) {
  ::setenv("ZORVASHI_SEED", "123456789", 1);
  EXPECT_EQ(SeedFromEnvironmentOrClock(), 123456789u);
  ::setenv("ZORVASHI_SEED", "12x", 1);
  // Text with non-digits is not taken as a number, so the seed comes from the clock. The test can
  // only check that the seed is not 12.
  EXPECT_NE(SeedFromEnvironmentOrClock(), 12u);
  ::unsetenv("ZORVASHI_SEED");
}

}  // namespace
}  // namespace zorv
