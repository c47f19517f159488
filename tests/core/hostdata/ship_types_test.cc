/*
 * Checks the ship type table through FindShipType, OffensiveOdds, IsShipClass and ShipTypeName. A
 * few classes are compared field by field against spot values. Then every class from 0 to
 * kShipClassCount - 1 is checked for a 19-character name, a positive turns per warp, and a zero
 * cost only at class 0 and classes 17 and up. OffensiveOdds is held against written_odds: the two
 * agree within 1e-11, yet they differ enough to change a truncated strength. Class numbers outside
 * the table give no entry, false, an empty name and odds of 0.
 */
#include "core/hostdata/ship_types.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(ShipTypesTest, SpotChecksAgainstTheGame) {
  const ShipType* interdictor = FindShipType(16);
  ASSERT_NE(interdictor, nullptr);
  EXPECT_EQ(interdictor->name, "Interdictor Cruisor");
  EXPECT_EQ(interdictor->fighters, 100000);
  EXPECT_EQ(interdictor->shields, 4000);
  EXPECT_EQ(interdictor->mines, 200);
  EXPECT_EQ(interdictor->turns_per_warp, 15);
  EXPECT_EQ(interdictor->cost, 539000);
  EXPECT_EQ(interdictor->written_odds, 1.2);

  const ShipType* pod = FindShipType(kEscapePodClass);
  ASSERT_NE(pod, nullptr);
  EXPECT_EQ(pod->name, "*** Escape Pod *** ");
  EXPECT_EQ(pod->holds, 1);
  EXPECT_EQ(pod->shields, 30);

  const ShipType* gunstar = FindShipType(10);
  ASSERT_NE(gunstar, nullptr);
  EXPECT_EQ(gunstar->trans_warp, 1);
  EXPECT_EQ(gunstar->planet_scanner, 0);
  EXPECT_EQ(gunstar->beacons, 5);

  const ShipType* frigate = FindShipType(3);
  ASSERT_NE(frigate, nullptr);
  EXPECT_EQ(frigate->photon_missiles, 1);
  EXPECT_EQ(frigate->long_range_scanner, 0);
  EXPECT_EQ(frigate->written_odds, 1.3);

  EXPECT_EQ(FindShipType(15)->written_odds, 0.5);
  EXPECT_EQ(FindShipType(6)->holds, 250);
  EXPECT_EQ(FindShipType(19)->genesis_torpedoes, 6);
}

// The game stores the odds as 6-byte Reals: 1.3 is a hair below 1.3, 1.2 a hair above, and the
// strength of a ship truncates differently for a few percent of fighter and shield counts.
TEST(ShipTypesTest, OffensiveOddsAreTheStoredRealValues) {
  EXPECT_LT(OffensiveOdds(3), 1.3);
  EXPECT_GT(OffensiveOdds(16), 1.2);
  EXPECT_EQ(OffensiveOdds(15), 0.5);  // exact in both forms
  EXPECT_EQ(OffensiveOdds(0), 1.0);
  EXPECT_EQ(OffensiveOdds(20), 0.0);
  // Numbers outside the table, above it or below it, give odds of 0 rather than failing.
  EXPECT_EQ(OffensiveOdds(-1), 0.0);
  // A full Missile Frigate: 5000 fighters and 400 shields.
  const auto strength = [](double odds) { return static_cast<int32_t>(5000 * odds + 400 * odds); };
  // 5400 times the stored odds lands just under 7020 and truncates to 7019, while the written 1.3
  // reaches 7020.
  EXPECT_EQ(strength(OffensiveOdds(3)), 7019);
  EXPECT_EQ(strength(FindShipType(3)->written_odds), 7020);
  for (int c = 0; c < kShipClassCount; ++c) {
    EXPECT_NEAR(OffensiveOdds(c), FindShipType(c)->written_odds, 1e-11) << c;
  }
}

TEST(ShipTypesTest, EveryNameIsPaddedAndTheLastThreeCostNothing) {
  for (int c = 0; c < kShipClassCount; ++c) {
    const ShipType* type = FindShipType(c);
    ASSERT_NE(type, nullptr) << c;
    // 19 is the padded width that ShipTypeName trims for display.
    EXPECT_EQ(type->name.size(), 19u) << c;
    EXPECT_NE(type->name.front(), ' ') << c;
    EXPECT_GT(type->turns_per_warp, 0) << c;
    EXPECT_EQ(type->cost == 0, c == 0 || c >= 17) << c;
  }
}

TEST(ShipTypesTest, ClassBytesOutsideTheTableFindNothing) {
  for (int c : {20, 21, 255, -1}) {
    EXPECT_FALSE(IsShipClass(c)) << c;
    EXPECT_EQ(FindShipType(c), nullptr) << c;
    EXPECT_EQ(ShipTypeName(c), "") << c;
  }
  EXPECT_TRUE(IsShipClass(0));
  EXPECT_TRUE(IsShipClass(19));
}

TEST(ShipTypesTest, ShownNamesAreTrimmed) {
  // The shown name drops the trailing padding that the stored name keeps: Merchant Cruiser is 16
  // characters shown and 19 stored.
  EXPECT_EQ(ShipTypeName(1), "Merchant Cruiser");
  EXPECT_EQ(ShipTypeName(16), "Interdictor Cruisor");
  EXPECT_EQ(ShipTypeName(0), "*** Escape Pod ***");
  EXPECT_EQ(FindShipType(1)->name, "Merchant Cruiser   ");
}

}  // namespace
}  // namespace zorv
