#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/ship_types.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

ShipRecord ShipOf(int ship_class, int32_t fighters, int32_t shields) {
  ShipRecord ship;
  ship.SetShipClass(static_cast<uint8_t>(ship_class));
  ship.SetFighters(fighters);
  ship.SetShields(shields);
  return ship;
}

struct StrengthCase {
  int ship_class;
  int32_t fighters;
  int32_t shields;
  int32_t starting;  // rounded
  int32_t enemy;     // cut toward zero
};

// The odds are the game's 6-byte Reals: 1.3 and 1.4 lie a hair below their written values, so
// a cut strength falls one short where a rounded one does not.
TEST(ShipStrengthTest, RoundsOrCutsTheExactOdds) {
  const StrengthCase cases[] = {
      {1, 500, 100, 600, 600},          // odds 1.0
      {2, 250, 100, 700, 700},          // 2.0
      {3, 1000, 0, 1300, 1299},         // 1.3, a hair below
      {10, 10000, 3000, 15600, 15600},  // 1.2
      {15, 3, 0, 2, 1},                 // 0.5: 1.5 rounds away from zero
      {19, 0, 0, 0, 0},                 // nothing aboard
      {1, -500, 100, 100, 100},         // a negative count holds nothing
      {20, 500, 100, 0, 0},             // not a class of the game: no odds
      {2, kMax, kMax, kMax, kMax},      // beyond 32 bits: held at the top
  };
  for (const StrengthCase& c : cases) {
    const ShipRecord ship = ShipOf(c.ship_class, c.fighters, c.shields);
    EXPECT_EQ(StartingStrength(ship), c.starting) << "class " << c.ship_class;
    EXPECT_EQ(EnemyStrength(ship), c.enemy) << "class " << c.ship_class;
  }
  EXPECT_LT(OffensiveOdds(3), 1.3);
}

PlanetRecord PlanetOf(int32_t fuel_ore, uint8_t sector_percent, uint8_t atmosphere_percent) {
  PlanetRecord planet;
  planet.SetFuelOre(fuel_ore);
  planet.SetQuasarSector(sector_percent);
  planet.SetQuasarAtmosphere(atmosphere_percent);
  return planet;
}

TEST(QuasarBlastTest, SectorThirdAndAtmosphereHalfCutTowardZero) {
  struct Case {
    int32_t fuel_ore;
    uint8_t percent;
    int32_t sector_blast;
    int32_t atmosphere_blast;
  };
  const Case cases[] = {
      {1000, 30, 10000, 15000},  // the formula, not the / 3000 of the example
      {1000, 3, 1000, 1500},
      {995, 30, 9950, 14925},
      {1, 1, 0, 0},
      {7, 1, 2, 3},
      {0, 100, 0, 0},
      {-300, 10, -1000, -1500},  // never fired: the cannons want fuel ore
                                 // above 0
      {kMax, 255, kMax, kMax},   // beyond 32 bits: held at the top
  };
  for (const Case& c : cases) {
    const PlanetRecord planet = PlanetOf(c.fuel_ore, c.percent, c.percent);
    EXPECT_EQ(SectorBlast(planet), c.sector_blast) << c.fuel_ore << " x " << int{c.percent};
    EXPECT_EQ(AtmosphereBlast(planet), c.atmosphere_blast) << c.fuel_ore << " x " << int{c.percent};
  }
}

TEST(FighterKillAlignmentTest, GoodOwnersCostEvilOnesGainTwiceAcrossSides) {
  struct Case {
    int32_t mine;
    int32_t owner;
    int32_t lost;
    int32_t change;
  };
  const Case cases[] = {
      {1, 500, 1000, -50},   // good owner, good player: / 10000
      {0, 500, 1000, -100},  // good owner, player at 0 counts as evil: / 5000
      {-7, 500, 1000, -100}, {1, -500, 1000, 100},  // evil owner, good player: / 5000
      {-1, -500, 1000, 50},                         // both evil: / 10000
      {1, 0, 1000, 0},                              // an owner at 0 is worth nothing
      {1, 9999, 1, 0},                              // cut toward zero
      {-1, -9999, 1, 0},     {5, 1000, 0, 0},       // no fighters lost
      {1, kMin, kMax, kMax},                        // beyond 32 bits: held at the ends
      {1, kMax, kMax, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FighterKillAlignment(c.mine, c.owner, c.lost), c.change)
        << c.mine << " " << c.owner << " " << c.lost;
  }
}

TEST(FieldArithmeticTest, SumsHoldAtTheFieldsEnds) {
  EXPECT_EQ(HeldSum<uint8_t>(250, 25), 255);
  EXPECT_EQ(HeldSum<uint8_t>(3, 1), 4);
  EXPECT_EQ(HeldSum<int16_t>(32000, 1000), 32767);
  EXPECT_EQ(HeldSum<int32_t>(kMin, -1), kMin);
  EXPECT_EQ(HeldInt32(int64_t{1} << 40), kMax);
  EXPECT_EQ(TruncToInt32(-2.9), -2);
  EXPECT_EQ(RoundToInt32(-2.5), -3);
  EXPECT_EQ(RoundToInt32(1e300), kMax);
  EXPECT_EQ(CountOf(-5), 0);
}

}  // namespace
}  // namespace zorv::daily
