#include <gtest/gtest.h>

#include "core/runtime/ansi.h"
#include "core/runtime/random.h"
#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using testing::Lines;

class AttackPlanetsTest : public testing::SectorScene {
 protected:
  // Zed's planet 3, HOSTILE, with the shields given and no other defence.
  PlanetRecord& AddHostile(uint16_t shields = 0) {
    AddHuman(3, "Zed");
    PlanetRecord& planet = AddPlanet(3, 3, "HOSTILE");
    planet.SetPlanetaryShields(shields);
    return planet;
  }
  void ExpectHome() {
    EXPECT_EQ(User(kUser).Sector(), home_sector);
    EXPECT_EQ(Ship(kShip).Sector(), home_sector);
    EXPECT_EQ(Ship(kShip).Fighters(), 0);
  }
};

// 40,000 fighters take down 3,000 shield points and keep 10,000; the planet is claimed and the
// ship goes home without fighters.
TEST_F(AttackPlanetsTest, ShieldsDownThenThePlanetIsClaimed) {
  AddHostile(3000);
  OwnShip().SetFighters(40000);
  Meet();
  EXPECT_EQ(
      lines(),
      (Lines{"      \xAF Vek Halkor attacks planet HOSTILE, [3]...",
             "      \xAF Sending Planet Attack Message to Planet Owner...",
             "      \xAF Writing Planet Attack Message to Daily Journal...",
             "      \xAF Vek Halkor attacks HOSTILE's, [3] planetary shielding...",
             "      \xAF Sending Planetary Shields Destroyed Message to Planet Owner...",
             "      \xAF Vek Halkor Claims ownership of planet HOSTILE, [3]...",
             "      \xAF Sending Message to PREVIOUS Planet Owner...",
             "      \xAF Writing Message to Daily Journal...",
             "      \xAF Vek Halkor Captured  planet HOSTILE, [3]; returning to home sector..."}));
  const PlanetRecord planet = Planet(3);
  EXPECT_EQ(planet.PlanetaryShields(), 0);
  EXPECT_EQ(planet.Owner(), -11);
  EXPECT_EQ(planet.CreatorName(), "SOMEONE");
  EXPECT_NE(Messages().at(1).Text().find("3,000"), std::string::npos);  // shields destroyed
  ExpectHome();
}

// Attack words light red, planet names magenta, numbers yellow.
TEST_F(AttackPlanetsTest, AttackLinesCarryTheirColours) {
  AddHostile();
  settings.ANSIInLog = true;
  Meet();
  EXPECT_NE(
      Log().find(AnsiGreen() + "      \xAF " + AnsiLightCyan() + "Vek Halkor" + AnsiLightRed() +
                 " attacks " + AnsiGreen() + "planet " + AnsiMagenta() + "HOSTILE" + AnsiGreen() +
                 ", [" + AnsiYellow() + "3" + AnsiGreen() + "]" + AnsiGreen() + "... "),
      std::string::npos);
  EXPECT_NE(Log().find(AnsiLightRed() + " Captured " + AnsiGreen() + " planet " + AnsiMagenta() +
                       "HOSTILE"),
            std::string::npos);
}

// Too few fighters for the shields: the ship retreats home and the encounter ends.
TEST_F(AttackPlanetsTest, TooFewFightersRetreatFromTheShields) {
  struct Case {
    int32_t fighters;
    uint16_t shields_left;
  };
  for (const Case c : {Case{20000, 1000}, Case{2000, 2800}}) {
    SCOPED_TRACE(c.fighters);
    AddHostile(3000);
    OwnShip().SetFighters(c.fighters);
    settings.FighterDropOdds = 100;
    Meet();
    EXPECT_EQ(Planet(3).PlanetaryShields(), c.shields_left);
    EXPECT_EQ(Planet(3).Owner(), 3);
    EXPECT_TRUE(
        HasLine("      \xAF Insufficient Fighters to destroy all shields; returning to "
                "home sector..."));
    EXPECT_EQ(lines().back(), "      \xAF Writing Retreat Message to Daily Journal...");
    EXPECT_EQ(Sector(kSector).FighterOwner(), 0);  // no drop after an early end
    ExpectHome();
  }
}

TEST_F(AttackPlanetsTest, ADestroyedPlanetKeepsItsNameAndSector) {
  AddHostile();
  settings.AllowClaimPlanets = false;
  settings.AllowDestroyPlanets = true;
  Meet();
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor Destroys planet HOSTILE, [3]..."));
  EXPECT_EQ(lines().back(),
            "      \xAF Vek Halkor Destroyed  planet HOSTILE, [3]; returning to home Sector...");
  const PlanetRecord planet = Planet(3);
  EXPECT_EQ(planet.InUse(), 0);
  EXPECT_EQ(planet.Sector(), kSector);
  EXPECT_EQ(planet.PlanetName(), "HOSTILE");
  EXPECT_EQ(Sector(kSector).NavHazard(), 20);
  EXPECT_EQ(User(kUser).Alignment(), -50);
  EXPECT_EQ(User(kUser).Experience(), 25);
  ExpectHome();
}

// Neither claimed nor destroyed: the player goes home, and the next planet is still attacked.
TEST_F(AttackPlanetsTest, NeitherClaimNorDestroyGoesOnToTheNextPlanet) {
  AddHostile();
  AddPlanet(5, 3, "OTHER");
  settings.AllowClaimPlanets = false;
  Meet();
  EXPECT_EQ(CountLines("  \xAF Vek Halkor has done enough destruction for one day; returning to "
                       "home sector..."),
            2);
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor attacks planet OTHER, [5]..."));
  EXPECT_EQ(Planet(3).Owner(), 3);
  ExpectHome();
}

// Both allowed: a draw of 51 and up claims, 50 and below destroys.
TEST_F(AttackPlanetsTest, BothAllowedDrawTheFate) {
  AddHostile();
  settings.AllowDestroyPlanets = true;
  Meet();
  Random replay(1);
  const bool claimed = replay.Next(100) + 1 > 50;
  EXPECT_EQ(Planet(3).Owner() == -11, claimed);
  EXPECT_EQ(Planet(3).InUse() == 0, !claimed);
}

// The Quasar Cannon of a shielded planet fires before the shields and again after them, each
// time with the fuel ore left.
TEST_F(AttackPlanetsTest, AtmosphereBlastsBeforeAndAfterTheShields) {
  PlanetRecord& planet = AddHostile(10);
  planet.SetCitadelLevel(5);
  planet.SetQuasarAtmosphere(1);
  planet.SetFuelOre(1000);
  Meet();
  EXPECT_EQ(lines().at(3),
            "      \xAF Vek Halkor receives 500 damage from HOSTILE's, [3] Atmosphere Level "
            "Quasar Blast...");
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor Received 500 damage from Quasar Cannon..."));
  EXPECT_TRUE(
      HasLine("      \xAF Vek Halkor receives 375 damage from HOSTILE's, [3] Atmosphere "
              "Level Quasar Blast..."));
  EXPECT_EQ(Planet(3).FuelOre(), 563);  // 1000 - 250, then 750 - 187
  EXPECT_EQ(Planet(3).Owner(), -11);
}

// Military reaction: a blow of exactly the strength leaves 0, which survives this step.
TEST_F(AttackPlanetsTest, AStrengthOfZeroSurvivesTheMilitaryReaction) {
  PlanetRecord& planet = AddHostile();
  planet.SetCitadelLevel(2);
  planet.SetMilitaryReaction(1);
  planet.SetFighters(7800);  // 2 x 7,800 = 15,600, the whole strength
  Meet();
  EXPECT_TRUE(
      HasLine("      \xAF Vek Halkor receives 15,600 damage from HOSTILE's, [3] Military "
              "Reaction Fighters..."));
  EXPECT_TRUE(HasLine("      \xAF Sending Fighters Destroyed Message to Planet Owner..."));
  EXPECT_EQ(Planet(3).Fighters(), 0);
  EXPECT_EQ(Planet(3).Owner(), -11);
  EXPECT_EQ(User(kUser).ShipNumber(), kShip);
}

// Remaining fighters hit three times their number; beyond the strength the ship is lost to the
// planet's owner.
TEST_F(AttackPlanetsTest, RemainingFightersKillAWeakShip) {
  PlanetRecord& planet = AddHostile();
  planet.SetCitadelLevel(2);
  planet.SetFighters(10000);
  OwnShip().SetFighters(2000);
  OwnShip().SetShields(0);  // strength 2,400; its fighters strike down 1,000 of the planet's
  Meet();
  EXPECT_TRUE(
      HasLine("      \xAF Vek Halkor receives 27,000 damage from HOSTILE's, [3] remaining "
              "Fighters..."));
  EXPECT_TRUE(HasLine("      \xAF Writing Ship Destroyed Message to Daily Journal..."));
  EXPECT_EQ(User(kUser).KilledBy(), 3);
  EXPECT_EQ(Planet(3).Fighters(), 9000);
  EXPECT_EQ(Planet(3).Owner(), 3);
}

}  // namespace
}  // namespace zorv::daily
