#include <gtest/gtest.h>

#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using testing::Lines;

class AttackShipsTest : public testing::SectorScene {
 protected:
  // Zed (user 3) flies ship 2, a Merchant Cruiser of 500 fighters and 100 shields: a blow of 600.
  ShipRecord& AddZed() {
    UserRecord& zed = AddHuman(3, "Zed", 2);
    zed.SetAlignment(-400);
    zed.SetExperience(1000);
    return AddShip(2, 3, 1, 500, 100);
  }
};

// The ship wins against a found pilot: his standing passes in part to the player, he rests for
// the death delay, his ship is cleared and the player's kill counted, damage and all.
TEST_F(AttackShipsTest, AWonFightKillsThePilotAndClearsHisShip) {
  AddZed().SetCorbomiteDevices(2);
  Meet();
  EXPECT_EQ(lines().at(0), "      \xAF Vek Halkor attacks Zed's, [3] Merchant Cruiser, [2]...");
  EXPECT_EQ(lines().at(1), "      \xAF Writing Ship Attack Message to Daily Journal...");
  EXPECT_EQ(lines().at(2), "        \xAF Vek Halkor receives 600 damage from the attack...");
  EXPECT_EQ(lines().at(3), "      \xAF Enemy ship booby-trapped with Corbomite devices...");
  EXPECT_EQ(lines().at(4), "      \xAF Writing Radiation Damage Message to Daily Journal...");
  EXPECT_EQ(lines().at(5), "      \xAF Sending Destroyed Ship Message to Ship Owner...");
  EXPECT_EQ(player.user.Alignment(), 100);
  EXPECT_EQ(player.user.Experience(), 500);
  const UserRecord zed = User(3);
  EXPECT_EQ(zed.Sector(), 0);
  EXPECT_EQ(zed.LastDay(), 13902);
  EXPECT_EQ(zed.Turns(), 0);
  EXPECT_EQ(zed.KilledBy(), kUser);
  EXPECT_EQ(zed.TimesKilled(), 1);
  EXPECT_EQ(zed.ShipNumber(), 2);
  EXPECT_EQ(Ship(2).InUse(), 0);
  EXPECT_EQ(Ship(2).Owner(), 0);
  const ShipRecord own = Ship(kShip);
  EXPECT_EQ(own.Kills(), 1);
  EXPECT_EQ(own.Fighters(), 9400);
  EXPECT_EQ(own.Shields(), 2400);
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_NE(journal[1].find("took radiation damage attacking"), std::string::npos);
  EXPECT_NE(journal[1].find("Zed"), std::string::npos);
}

TEST_F(AttackShipsTest, WithoutDeathDelayThePilotWakesInSectorOne) {
  AddZed();
  settings.UseDeathDelay = false;
  Meet();
  EXPECT_EQ(User(3).Sector(), 1);
  EXPECT_EQ(User(3).Turns(), 50);
  EXPECT_EQ(User(3).TimesKilled(), 1);
}

// A corporation's ship that nobody flies: the owner code stands in the brackets, and the
// destroyed ship is named without a space before its class.
TEST_F(AttackShipsTest, AShipWithoutAPilotIsDestroyedInItsOwnersName) {
  AddCorporation(2, "RAIDERS");
  AddHuman(4, "Ann", 0, 2);
  AddShip(2, -12, 1, 500, 100);
  Meet();
  EXPECT_EQ(lines().at(0),
            "      \xAF Vek Halkor attacks RAIDERS's, [-12] Merchant Cruiser, [2]...");
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor DESTROYS RAIDERS's, [-12]Merchant Cruiser, [2]..."));
  EXPECT_EQ(player.user.Alignment(), 0);
  EXPECT_EQ(Messages().at(0).Recipient(), 4);
  EXPECT_EQ(Ship(2).InUse(), 0);
}

// The enemy's blow is more than the strength: the enemy loses what the faction ship had before
// the blow, and its owner kills the player.
TEST_F(AttackShipsTest, ALostFightWearsDownTheEnemy) {
  AddZed().SetFighters(100000);
  Meet();
  const ShipRecord enemy = Ship(2);
  EXPECT_EQ(enemy.InUse(), 1);
  EXPECT_EQ(enemy.Fighters(), 90000);
  EXPECT_EQ(enemy.Shields(), 0);
  EXPECT_TRUE(HasLine("      \xAF Sending Ship Destroyed Message to Ship Owner..."));
  EXPECT_EQ(User(kUser).KilledBy(), 3);
  EXPECT_EQ(User(3).TimesKilled(), 0);
  EXPECT_EQ(Ship(kShip).Sector(), 0);
}

// A destroyed ship that carried photon missiles takes the player's turns and ends the
// encounter: the next ship and the port are left alone.
TEST_F(AttackShipsTest, APhotonDetonationEndsTheEncounter) {
  AddZed().SetPhotonMissiles(1);
  AddShip(3, 0, 1, 10, 10);
  Here().SetPortNumber(1);
  universe.ports.at(1).SetInUse(1);
  settings.DestroyPortOdds = 100;
  Meet();
  EXPECT_TRUE(
      HasLine("      \xAF Photon Detonation on Enemy Ship! Vek Halkor looses remaining "
              "turns..."));
  EXPECT_EQ(User(kUser).Turns(), 0);
  EXPECT_EQ(Ship(2).InUse(), 0);
  EXPECT_EQ(Ship(3).InUse(), 1);
  EXPECT_EQ(Port(1).InUse(), 1);
}

// Which ships are attacked: cloaked ones only when found, sheltered ones never, nor ships whose
// owner or class no game record holds.
TEST_F(AttackShipsTest, OnlyShipsInOpenSpaceThatAreFoundAreAttacked) {
  struct Case {
    const char* what;
    uint8_t cloaked;
    int16_t shelter;
    uint8_t odds;
    OwnerCode owner;
    uint8_t ship_class;
    bool attacked;
  };
  const Case cases[] = {
      {"visible", 0, 0, 0, 3, 1, true},
      {"cloaked, found", 1, 0, 100, 3, 1, true},
      {"cloaked, not found", 1, 0, 0, 3, 1, false},
      {"cloak 2", 2, 0, 100, 3, 1, false},
      {"sheltered", 0, 1, 0, 3, 1, false},
      {"own corporation", 0, 0, 0, -11, 1, false},
      {"unowned", 0, 0, 0, 0, 1, true},
      {"owner beyond MaxUsers", 0, 0, 0, 11, 1, false},
      {"corporation beyond 50", 0, 0, 0, -61, 1, false},
      {"class beyond the table", 0, 0, 0, 3, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddHuman(3, "Zed");
    ShipRecord& ship = AddShip(2, c.owner, c.ship_class, 10, 10);
    ship.SetCloaked(c.cloaked);
    ship.SetShelter(c.shelter);
    settings.FindCloakedPlayerOdds = c.odds;
    Meet();
    EXPECT_EQ(Ship(2).InUse() == 0, c.attacked);
    EXPECT_EQ(HasLinePart("damage from the attack"), c.attacked);
  }
}

}  // namespace
}  // namespace zorv::daily
