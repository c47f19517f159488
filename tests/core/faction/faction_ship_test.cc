/*
 * Tests the faction ship routines: BuildFactionShip writes a whole daily-run ship from a class
 * number and the context, while RestockFactionShip refills only the class values of an existing
 * ship, using a Random alone. Both return false for a number that is not a class. The cloak is a
 * Chance(50) draw, predicted through `twin`.
 */
#include "core/faction/faction_ship.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/faction/faction_fixture.h"

namespace zorv::testing {
namespace {

using FactionShipTest = FactionTest;

TEST_F(FactionShipTest, ADailyRunShipIsBuiltToItsClass) {
  Open();
  ShipRecord ship = FilledRecord<ShipRecord>();
  ASSERT_TRUE(BuildFactionShip(Context(), 16, ship));

  // Name, sector and owner are the caller's; every other byte is written.
  ExpectedBytes<ShipRecord::kSize> expected;
  expected.PutText(46, kTestDate + " " + std::string(kTestTime));
  expected.PutText(77, "51804937");
  expected.Put(88, {1});
  PutU32(expected, 89, 4000);    // shields
  PutU32(expected, 93, 100000);  // fighters
  expected.Put(97, {40, 40, 0, 0, 0});
  expected.Put(104, {0, 0});
  expected.Zero(108, 4);
  expected.Put(112, {16, 6, 0, 5});  // class, 6, no transwarp, 5
  expected.Put(116, {twin.Chance(50) ? uint8_t{1} : uint8_t{0}});
  expected.Put(117, {2, 20, 200, 200});  // scanner, torpedoes, armid and limpet mines
  expected.Zero(121, 6);
  expected.Put(127, {0, 0});
  PutU16(expected, 129, 100);  // beacons
  expected.Put(131, {0, 5});
  PutU16(expected, 133, 1000);
  expected.Put(135, {0, 0});
  PutU16(expected, 137, 5);
  expected.Put(139, {1, 1, 0});
  expected.Put(142, {0, 0});
  expected.Zero(144, 8);
  expected.Put(152, {1});  // the interdictor class
  expected.Zero(153, 3);
  EXPECT_EQ(expected.Differences(ship.bytes()), NoOffsets());
}

// The image names only class values, so the name, date, password, sector and owner bytes must keep
// their 0xAA filler; byte 117, which the build image sets to the scanner, is absent here too, so
// the restock must leave it.
TEST_F(FactionShipTest, ARestockFillsTheClassValuesAndKeepsAScannerTheClassLacks) {
  Open();
  ShipRecord ship = FilledRecord<ShipRecord>();
  // Missile Frigate: no long-range scanner, a photon missile, no planet scanner.
  ASSERT_TRUE(RestockFactionShip(random, 3, ship));

  ExpectedBytes<ShipRecord::kSize> expected;
  PutU32(expected, 89, 400);
  PutU32(expected, 93, 5000);
  expected.Put(97, {60, 60, 0, 0, 0});
  expected.Put(115, {5, twin.Chance(50) ? uint8_t{1} : uint8_t{0}});
  expected.Put(118, {0, 5, 5});
  PutU16(expected, 129, 5);
  expected.Put(131, {1, 5});
  PutU16(expected, 133, 1000);
  expected.Put(135, {0, 0});
  PutU16(expected, 137, 5);
  expected.Put(139, {1, 0});
  expected.Put(142, {0, 0});
  expected.Put(152, {0});
  EXPECT_EQ(expected.Differences(ship.bytes()), NoOffsets());
}

// With `random` seeded at 7 the count is fixed from run to run; the 400..600 band checks that it
// lies near half of the thousand restocks.
TEST_F(FactionShipTest, CloakingIsAnEvenChance) {
  ShipRecord ship;
  int cloaked = 0;
  for (int i = 0; i < 1000; ++i) {
    RestockFactionShip(random, 10, ship);
    cloaked += ship.Cloaked();
  }
  EXPECT_GT(cloaked, 400);
  EXPECT_LT(cloaked, 600);
}

// Class 20 for a build and 255 for a restock both return false and leave every byte of the filled
// record as it was.
TEST_F(FactionShipTest, ANumberThatIsNoClassChangesNothing) {
  Open();
  const ShipRecord before = FilledRecord<ShipRecord>();
  ShipRecord ship = before;
  EXPECT_FALSE(BuildFactionShip(Context(), 20, ship));
  EXPECT_FALSE(RestockFactionShip(random, 255, ship));
  EXPECT_EQ(DifferingOffsets(ship.bytes(), before.bytes()), NoOffsets());
}

}  // namespace
}  // namespace zorv::testing
