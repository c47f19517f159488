/*
 * Exercises the faction planet routines: BuildFactionPlanet fills a fresh record from the restock
 * settings with a random name and type. RestockFactionPlanet tops up stocks against per-type
 * limits and resets fighters, shields, credits and interdictor by citadel level. Two value helpers
 * clamp shield settings and look up build days. Fixture tests predict the routine's draws by
 * making the same calls on `twin`, so each test's draw order must follow the routine's. The
 * restock and value tests need no files and run without the fixture.
 */
#include "core/faction/faction_planet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/core/faction/faction_fixture.h"

namespace zorv::testing {
namespace {

using FactionPlanetTest = FactionTest;

TEST_F(FactionPlanetTest, ANewPlanetGetsTheRestockAmountsAndARandomName) {
  settings.RestockPlanetColonists = 1500;
  settings.RestockPlanetFuelOre = 1100;
  settings.RestockPlanetOrganics = 1200;
  settings.RestockPlanetEquipment = 1300;
  settings.RestockPlanetFighters = 1400;
  settings.InitialCitadelCredits = 123456;
  Open();
  // Starting from a filled record instead of zeros means a byte the routine leaves alone differs
  // from one it writes as zero, so Differences catches both gaps and stray writes.
  PlanetRecord planet = FilledRecord<PlanetRecord>();
  BuildFactionPlanet(Context(), planet);

  std::string name;
  // Letters are 'B' plus a draw below 25, so B to Z; digits are '1' plus a draw below 9, so 1 to
  // 9; the type draw below 7 comes last, giving 0 to 6.
  for (int i = 0; i < 3; ++i) name += static_cast<char>('B' + twin.Next(25));
  name += '-';
  for (int i = 0; i < 3; ++i) name += static_cast<char>('1' + twin.Next(9));
  const uint8_t type = static_cast<uint8_t>(twin.Next(7));

  // Sector and owner are the caller's; every other byte is written.
  ExpectedBytes<PlanetRecord::kSize> expected;
  expected.PutText(0, name);
  expected.PutText(42, "");  // no creator until the caller names one
  PutU16(expected, 84, static_cast<uint16_t>(kTestDay));
  PutU16(expected, 86, static_cast<uint16_t>(kTestDay));
  PutU32(expected, 88, 1500);  // colonists in the first group only
  PutU32(expected, 92, 0);
  PutU32(expected, 96, 0);
  PutU32(expected, 100, 1100);
  PutU32(expected, 104, 1200);
  PutU32(expected, 108, 1300);
  expected.Put(112, {0, 0, 0, type});
  PutU32(expected, 116, 1400);
  // Offsets 121-122 and 126-127 are not named, so what the filled record held there must stay in
  // place; the home planet test writes the home sector at 121.
  expected.Put(120, {0});
  expected.Put(123, {1, 0, 0});
  expected.Put(128, {0, 0});
  PutDouble(expected, 130, 123456.0);
  expected.Put(138, {0, 0, 0});
  expected.Zero(141, 31);
  EXPECT_EQ(expected.Differences(planet.bytes()), NoOffsets());
}

// Three hundred builds into one record check every name's shape and the type range, then the
// joined names must contain both ends of each range, B and Z, 1 and 9, so an off-by-one at either
// end fails.
TEST_F(FactionPlanetTest, NamesRunFromBToZAndFrom1To9) {
  Open();
  std::string seen;
  PlanetRecord planet;
  for (int i = 0; i < 300; ++i) {
    BuildFactionPlanet(Context(), planet);
    const std::string name = planet.PlanetName();
    ASSERT_EQ(name.size(), 7u);
    for (int at : {0, 1, 2}) ASSERT_TRUE(name[at] >= 'B' && name[at] <= 'Z') << name;
    ASSERT_EQ(name[3], '-');
    for (int at : {4, 5, 6}) ASSERT_TRUE(name[at] >= '1' && name[at] <= '9') << name;
    ASSERT_LE(planet.PlanetType(), 6);
    seen += name;
  }
  for (char end : {'B', 'Z', '1', '9'}) EXPECT_NE(seen.find(end), std::string::npos) << end;
}

// The limits of each planet type: colonists of the three groups, then fuel ore, organics and
// equipment.
constexpr std::array<std::array<int32_t, 6>, 7> kLimits = {{
    {30000, 30000, 30000, 100000, 100000, 100000},
    {40000, 40000, 40000, 200000, 50000, 10000},
    {200000, 200000, 200000, 100000, 1000000, 100000},
    {40000, 40000, 40000, 200000, 200000, 100000},
    {100000, 100000, 100000, 20000, 50000, 10000},
    {100000, 0, 100000, 1000000, 10000, 100000},
    {3000, 3000, 3000, 10000, 10000, 10000},
}};

// The 3000 colonists split into 1000 per group. For type 0, 29990 colonists plus 1000 would be
// 30990, cut to the limit 30000; type 5's second group starts at -10 and ends at its limit 0.
TEST(RestockFactionPlanetTest, EachGroupIsCutToTheLimitOfItsOwnKind) {
  ModuleSettings settings;
  settings.RestockPlanetColonists = 3000;  // a third to each group
  settings.RestockPlanetFuelOre = 1000;
  settings.RestockPlanetOrganics = 1000;
  settings.RestockPlanetEquipment = 1000;
  for (int type = 0; type < 7; ++type) {
    SCOPED_TRACE(::testing::Message() << "type " << type);
    const auto& limit = kLimits[type];
    PlanetRecord planet;
    planet.SetPlanetType(static_cast<uint8_t>(type));
    // Below each limit by less than the restock: every group ends at its limit.
    planet.SetColonistsFuelOre(limit[0] - 10);
    planet.SetColonistsOrganics(limit[1] - 10);
    planet.SetColonistsEquipment(limit[2] - 10);
    planet.SetFuelOre(limit[3] - 10);
    planet.SetOrganics(limit[4] - 10);
    planet.SetEquipment(limit[5] - 10);
    RestockFactionPlanet(settings, planet);
    EXPECT_EQ(planet.ColonistsFuelOre(), limit[0]);
    EXPECT_EQ(planet.ColonistsOrganics(), limit[1]);
    EXPECT_EQ(planet.ColonistsEquipment(), limit[2]);
    EXPECT_EQ(planet.FuelOre(), limit[3]);
    EXPECT_EQ(planet.Organics(), limit[4]);
    EXPECT_EQ(planet.Equipment(), limit[5]);

    // Far below: the restock is added whole.
    planet.SetColonistsFuelOre(0);
    planet.SetFuelOre(0);
    RestockFactionPlanet(settings, planet);
    // Every type's first-group limit is at least 3000, so the first group always gains the whole
    // 1000 from zero.
    EXPECT_EQ(planet.ColonistsFuelOre(), std::min(1000, limit[0]));
    EXPECT_EQ(planet.FuelOre(), 1000);
  }
}

TEST(RestockFactionPlanetTest, FightersShieldsCreditsAndInterdictor) {
  ModuleSettings settings;
  settings.RestockPlanetFighters = 1000;
  settings.RestockPlanetShields = 5000;
  settings.InitialCitadelCredits = 100000;
  struct Case {
    uint8_t level;
    int32_t fighters;
    uint16_t shields;
    int32_t fighters_after;
    uint16_t shields_after;
    uint8_t interdictor_after;
  };
  // Worked cases: 999500+1000 is cut to the fighter cap of 1000000; at level 6, 48000+5000 and
  // 60000+5000 both become 50000 while 1000+5000 stays 6000; only level 7 sets the interdictor.
  const Case cases[] = {
      {5, 999500, 48000, 1000000, 48000, 0},  // shields only from level 6
      {6, 0, 48000, 1000, 50000, 0},
      {6, 0, 60000, 1000, 50000, 0},  // the smaller of the sum and 50000, even below the start
      {6, 0, 1000, 1000, 6000, 0},
      {7, 0, 0, 1000, 5000, 1},
      {7, std::numeric_limits<int32_t>::max() - 10, 0, 1000000, 5000, 1},  // no wrap past 2^31
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << int{c.level} << " fighters " << c.fighters);
    PlanetRecord planet;
    planet.SetCitadelLevel(c.level);
    planet.SetFighters(c.fighters);
    planet.SetPlanetaryShields(c.shields);
    planet.SetCitadelCredits(5.0);
    RestockFactionPlanet(settings, planet);
    EXPECT_EQ(planet.Fighters(), c.fighters_after);
    EXPECT_EQ(planet.PlanetaryShields(), c.shields_after);
    EXPECT_EQ(planet.Interdictor(), c.interdictor_after);
    EXPECT_EQ(planet.CitadelCredits(), 100000.0);  // set, not added
  }
}

// Adding 700000000 per colonist group to 2147483642, and 2100000000 to 1000000000, both pass
// 2^31-1; the results are the type 0 limits 30000 and 100000, not wrapped negatives.
TEST(RestockFactionPlanetTest, SumsDoNotWrap) {
  ModuleSettings settings;
  settings.RestockPlanetColonists = 2100000000;
  settings.RestockPlanetFuelOre = 2100000000;
  PlanetRecord planet;
  planet.SetPlanetType(0);
  planet.SetColonistsFuelOre(std::numeric_limits<int32_t>::max() - 5);
  planet.SetFuelOre(1000000000);
  RestockFactionPlanet(settings, planet);
  EXPECT_EQ(planet.ColonistsFuelOre(), 30000);
  EXPECT_EQ(planet.FuelOre(), 100000);
}

// Type 9 has no row in the limits, so the stocks stay as they were, yet the fighter reset still
// runs and sets the default restock amount.
TEST(RestockFactionPlanetTest, ADamagedPlanetTypeKeepsItsColonistsAndStocks) {
  ModuleSettings settings;
  PlanetRecord planet;
  planet.SetPlanetType(9);
  planet.SetColonistsFuelOre(5);
  planet.SetFuelOre(7);
  RestockFactionPlanet(settings, planet);
  EXPECT_EQ(planet.ColonistsFuelOre(), 5);
  EXPECT_EQ(planet.FuelOre(), 7);
  EXPECT_EQ(planet.Fighters(), settings.RestockPlanetFighters);
}

// The setting is clamped into 0..65535 instead of being cut to its low 16 bits, so 65536 gives
// 65535, not 0.
TEST(FactionPlanetValuesTest, ShieldSettingsFitTheSixteenBitField) {
  EXPECT_EQ(PlanetShieldsFromSetting(50000), 50000);
  EXPECT_EQ(PlanetShieldsFromSetting(65535), 65535);
  EXPECT_EQ(PlanetShieldsFromSetting(65536), 65535);
  EXPECT_EQ(PlanetShieldsFromSetting(500000), 65535);
  EXPECT_EQ(PlanetShieldsFromSetting(-5), 0);
}

// Levels 0, 7 and 200 give 0 days, while every type 0..6 at levels 1..6 has a positive entry; type
// 0 at level 1 takes 4.
TEST(FactionPlanetValuesTest, BuildingDaysComeFromTheTablesOnlyForLevelsOneToSix) {
  EXPECT_EQ(CitadelBuildDaysFor(0, 1), 4);
  EXPECT_EQ(CitadelBuildDaysFor(0, 0), 0);
  EXPECT_EQ(CitadelBuildDaysFor(0, 7), 0);
  EXPECT_EQ(CitadelBuildDaysFor(3, 200), 0);
  for (int type = 0; type < 7; ++type) {
    for (int level = 1; level <= 6; ++level) {
      EXPECT_GT(CitadelBuildDaysFor(type, level), 0) << type << " " << level;
    }
  }
}

}  // namespace
}  // namespace zorv::testing
