/*
 * Tests citadel building on a planet record. CitadelCostOf looks up the resources, colonists and
 * build days for a planet type and citadel level, and CitadelReady checks a planet against the
 * cost of its next level. UpgradeCitadel pays that cost and starts construction, and
 * ApplyCitadelSettings forces planet settings according to the citadel level. Each test builds its
 * own PlanetRecord, so no state passes between tests.
 */
#include "core/hostdata/citadel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zorv {
namespace {

// A type-0 planet at level 0 with exactly the cost of level 1 (300, 200, 250, colonists 1000).
PlanetRecord ReadyEarthPlanet() {
  // The three colonist groups add up to 400 + 300 + 300 = 1000, which is what level 1 needs, so
  // every requirement is met exactly.
  PlanetRecord planet;
  planet.SetPlanetType(0);
  planet.SetCitadelLevel(0);
  planet.SetFuelOre(300);
  planet.SetOrganics(200);
  planet.SetEquipment(250);
  planet.SetColonistsFuelOre(400);
  planet.SetColonistsOrganics(300);
  planet.SetColonistsEquipment(300);
  return planet;
}

TEST(CitadelTest, TablesGiveTheGameValues) {
  // These are sample rows of the cost tables; each field is checked separately so that a failure
  // names it.
  const struct {
    int type, level;
    CitadelCost cost;
  } cases[] = {
      {0, 1, {300, 200, 250, 1000, 4}},     {3, 1, {150, 100, 150, 400, 2}},
      {6, 1, {1200, 400, 2500, 3000, 8}},   {1, 6, {700, 900, 1600, 7000, 8}},
      {5, 5, {3000, 1200, 2000, 10000, 5}}, {5, 6, {2000, 2000, 5000, 7000, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " level " << c.level);
    const auto cost = CitadelCostOf(c.type, c.level);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(cost->fuel_ore, c.cost.fuel_ore);
    EXPECT_EQ(cost->organics, c.cost.organics);
    EXPECT_EQ(cost->equipment, c.cost.equipment);
    EXPECT_EQ(cost->colonists, c.cost.colonists);
    EXPECT_EQ(cost->build_days, c.cost.build_days);
  }
}

TEST(CitadelTest, NoCostOutsideTheTables) {
  // Costs exist only for types 0 to 6 and levels 1 to 6; level 0, level 7, type 7 and negative or
  // large types give no value.
  EXPECT_FALSE(CitadelCostOf(0, 0));
  EXPECT_FALSE(CitadelCostOf(0, 7));
  EXPECT_FALSE(CitadelCostOf(7, 1));
  EXPECT_FALSE(CitadelCostOf(255, 1));
  EXPECT_FALSE(CitadelCostOf(-1, 1));
  EXPECT_TRUE(CitadelCostOf(6, 6));
}

TEST(CitadelTest, ExactCostIsReadyAndUpgradeTakesIt) {
  PlanetRecord planet = ReadyEarthPlanet();
  EXPECT_TRUE(CitadelReady(planet));
  EXPECT_TRUE(UpgradeCitadel(planet));
  EXPECT_EQ(planet.CitadelLevel(), 1);
  // Upgrading sets the new level and its build days and pays the resources down to zero, while the
  // colonists are only counted, never taken.
  EXPECT_EQ(planet.CitadelBuildDays(), 4);
  EXPECT_EQ(planet.FuelOre(), 0);
  EXPECT_EQ(planet.Organics(), 0);
  EXPECT_EQ(planet.Equipment(), 0);
  EXPECT_EQ(planet.ColonistsFuelOre(), 400);  // colonists stay
  EXPECT_EQ(planet.ColonistsOrganics(), 300);
  EXPECT_EQ(planet.ColonistsEquipment(), 300);
  EXPECT_FALSE(CitadelReady(planet));  // now under construction
}

TEST(CitadelTest, ConstructionUnderWayIsNeverReady) {
  PlanetRecord planet = ReadyEarthPlanet();
  planet.SetFuelOre(1000000);
  // Any nonzero build-day count, positive or negative, counts as construction in progress, however
  // much stock the planet has.
  planet.SetCitadelBuildDays(1);
  EXPECT_FALSE(CitadelReady(planet));
  planet.SetCitadelBuildDays(-1);
  EXPECT_FALSE(CitadelReady(planet));
}

TEST(CitadelTest, AnyShortfallIsNotReady) {
  const struct {
    const char* what;
    void (*take_one)(PlanetRecord&);
  } cases[] = {
      {"fuel ore", [](PlanetRecord& p) { p.SetFuelOre(p.FuelOre() - 1); }},
      {"organics", [](PlanetRecord& p) { p.SetOrganics(p.Organics() - 1); }},
      {"equipment", [](PlanetRecord& p) { p.SetEquipment(p.Equipment() - 1); }},
      {"colonists", [](PlanetRecord& p) { p.SetColonistsOrganics(p.ColonistsOrganics() - 1); }},
      {"negative stock", [](PlanetRecord& p) { p.SetFuelOre(-300); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlanetRecord planet = ReadyEarthPlanet();
    // One unit short in any single stock, or one colonist short of the total, is enough to fail.
    c.take_one(planet);
    EXPECT_FALSE(CitadelReady(planet));
  }
}

TEST(CitadelTest, UpgradeNeverLeavesAStockBelowZero) {
  PlanetRecord planet = ReadyEarthPlanet();
  planet.SetFuelOre(200);  // 100 short
  planet.SetOrganics(std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(CitadelReady(planet));
  // UpgradeCitadel does not require readiness: it pays what it can and clamps each stock at zero,
  // even one starting at the most negative int32.
  EXPECT_TRUE(UpgradeCitadel(planet));
  EXPECT_EQ(planet.FuelOre(), 0);
  EXPECT_EQ(planet.Organics(), 0);
  EXPECT_EQ(planet.Equipment(), 0);
}

TEST(CitadelTest, HugeColonistGroupsDoNotWrap) {
  PlanetRecord planet = ReadyEarthPlanet();
  const int32_t most = std::numeric_limits<int32_t>::max();
  planet.SetColonistsFuelOre(most);
  planet.SetColonistsOrganics(most);
  planet.SetColonistsEquipment(most);
  // Three groups at the largest int32 sum past that type's range, and readiness must still hold,
  // so the total must not wrap to a negative value.
  EXPECT_TRUE(CitadelReady(planet));
}

TEST(CitadelTest, LevelsBeyondTheTablesAndUnknownTypesStayAsTheyAre) {
  // Type 0 at level 6 has no next level in the tables, levels 7 and 255 have none at all, and
  // types 7 and 255 are unknown, so neither readiness nor upgrade may touch the record.
  const struct { uint8_t type, level; } cases[] = {{0, 6}, {3, 7}, {0, 255}, {7, 0}, {255, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << int{c.type} << " level " << int{c.level});
    PlanetRecord planet = ReadyEarthPlanet();
    planet.SetFuelOre(1000000);
    planet.SetOrganics(1000000);
    planet.SetEquipment(1000000);
    planet.SetColonistsFuelOre(1000000);
    planet.SetPlanetType(c.type);
    planet.SetCitadelLevel(c.level);
    const PlanetRecord before = planet;
    EXPECT_FALSE(CitadelReady(planet));
    EXPECT_FALSE(UpgradeCitadel(planet));
    // Comparing the whole record shows that not a single field changed.
    EXPECT_EQ(planet, before);
  }
}

PlanetRecord PlanetWithSettings(uint8_t level) {
  PlanetRecord planet;
  planet.SetCitadelLevel(level);
  planet.SetMilitaryReaction(50);
  planet.SetQuasarAtmosphere(20);
  planet.SetQuasarSector(30);
  return planet;
}

TEST(CitadelTest, SettingsFollowTheLevel) {
  // Levels 0 to 2 and any level above 7 change nothing.
  for (uint8_t level : {0, 1, 2, 8, 255}) {
    PlanetRecord planet = PlanetWithSettings(level);
    const PlanetRecord before = planet;
    ApplyCitadelSettings(planet);
    EXPECT_EQ(planet, before) << int{level};
  }

  PlanetRecord level3 = PlanetWithSettings(3);
  ApplyCitadelSettings(level3);
  // At level 3, only the military reaction is zeroed.
  EXPECT_EQ(level3.MilitaryReaction(), 0);
  EXPECT_EQ(level3.QuasarAtmosphere(), 20);
  EXPECT_EQ(level3.QuasarSector(), 30);

  // From level 4 to 7, the reaction, quasar atmosphere and quasar sector are forced to 0, 100 and
  // 0 on every call, and the interdictor is set only at level 7.
  for (uint8_t level : {4, 5, 6, 7}) {
    PlanetRecord planet = PlanetWithSettings(level);
    for (int run = 0; run < 2; ++run) {  // every run resets what a player changed
      ApplyCitadelSettings(planet);
      EXPECT_EQ(planet.MilitaryReaction(), 0);
      EXPECT_EQ(planet.QuasarAtmosphere(), 100);
      EXPECT_EQ(planet.QuasarSector(), 0);
      EXPECT_EQ(planet.Interdictor(), level == 7 ? 1 : 0) << int{level};
      planet.SetQuasarAtmosphere(10);
      planet.SetQuasarSector(90);
    }
  }
}

}  // namespace
}  // namespace zorv
