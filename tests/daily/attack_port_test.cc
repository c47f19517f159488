#include <gtest/gtest.h>

#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using AttackPortTest = testing::SectorScene;

TEST_F(AttackPortTest, APortFallsOutsideTheTerritory) {
  Here().SetPortNumber(4);
  universe.ports.at(4).SetPortName("Sol");
  universe.ports.at(4).SetInUse(1);
  settings.DestroyPortOdds = 100;
  Meet();
  EXPECT_EQ(lines().at(0), "      \xAF Vek Halkor DESTROYS Starport Sol, [4]...");
  EXPECT_EQ(lines().at(1), "      \xAF Writing Port Destroyed Message to Daily Journal...");
  EXPECT_EQ(Port(4).InUse(), 0);
  EXPECT_EQ(Port(4).PortName(), "Sol");
  EXPECT_EQ(Sector(kSector).PortNumber(), -2);
  EXPECT_EQ(Sector(kSector).NavHazard(), 25);
  EXPECT_EQ(player.user.Alignment(), -50);
  EXPECT_EQ(player.user.Experience(), 25);
}

// The hazard is a byte with no cap: a wreck in a sector at 250 leaves 19, as the game's field
// wraps (the same rule as a destroyed planet's +20 on a restock day).
TEST_F(AttackPortTest, TheWrecksHazardWrapsLikeTheGamesByte) {
  Here().SetPortNumber(4);
  Here().SetNavHazard(250);
  universe.ports.at(4).SetPortName("Sol");
  universe.ports.at(4).SetInUse(1);
  settings.DestroyPortOdds = 100;
  Meet();
  EXPECT_EQ(Sector(kSector).NavHazard(), 19);
}

// Inside the territory, with odds of 0, or with a port number beyond MaxPorts, no port falls.
TEST_F(AttackPortTest, APortStandsWhereItMay) {
  struct Case {
    const char* what;
    bool territory;
    uint8_t odds;
    int16_t port;
  };
  const Case cases[] = {{"territory", true, 100, 4},
                        {"odds 0", false, 0, 4},
                        {"beyond MaxPorts", false, 100, 11},
                        {"destroyed", false, 100, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Here().SetNebulaName(c.territory ? "Vosskendar C-5 Nebulae" : "");
    Here().SetPortNumber(c.port);
    universe.ports.at(4).SetInUse(1);
    settings.DestroyPortOdds = c.odds;
    Meet();
    EXPECT_EQ(Port(4).InUse(), 1);
    EXPECT_EQ(Sector(kSector).PortNumber(), c.port);
  }
}

}  // namespace
}  // namespace zorv::daily
