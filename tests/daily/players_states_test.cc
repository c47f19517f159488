// Every state of a faction player from day to day, over several days with the turns reset by
// hand in between: resting, out of turns, in an escape pod, without a ship, playing; and the
// users that are not the faction's.

#include "core/faction/faction_data.h"
#include "tests/daily/players_day_fixture.h"

namespace zorv::daily {
namespace {

using testing::At;
using testing::Lines;
using testing::PlayersDayFixture;
using testing::ReadFile;

class PlayerStatesTest : public PlayersDayFixture {
 protected:
  PlayerStatesTest() {
    settings.TurnsPerDay = 30;
    AddFactionPlayer(1, 1, 1, 15).SetLastDay(13903);  // resting three more days
    AddFactionPlayer(2, 2, 2, 15, 0);                 // out of turns
    AddFactionPlayer(3, 3, 3, 15);                    // in an escape pod
    universe.ships[3].SetShipClass(0);
    AddFactionPlayer(4, 4, 4, 15);  // without a ship
    universe.users[4].SetShipNumber(0);
    universe.ships[4] = ShipRecord();
    AddFactionPlayer(5, 5, 5, 15);  // playing
    // A human who picked a faction login, and a member of the corporation whose name holds the
    // word but whose login does not.
    AddFactionPlayer(1, 6, 6, 16).SetCorporation(2);
    universe.users[6].SetTraderName("Mimic");
    AddFactionPlayer(1, 7, 7, 17).SetLoginName("FAN");
    universe.users[7].SetTraderName("ZOVIRIRADO FAN");
  }
  static std::string Name(int p) { return std::string(kFactionLeaders.at(p - 1)); }
};

TEST_F(PlayerStatesTest, EachStateOverFourDays) {
  Open();
  const UserRecord resting = User(1);
  const UserRecord out_of_turns = User(2);
  const UserRecord mimic = User(6);
  const UserRecord fan = User(7);

  // Day 1.
  Lines day = PlayOn(13900, false);
  EXPECT_TRUE(Has(day, At(0, Name(1) + " cannot play for 3 days...")));
  EXPECT_TRUE(Has(day, At(0, Name(2) + " is out of turns for today...")));
  EXPECT_TRUE(
      Has(day, At(0, Name(3) + "'s in an Escape Pod, [3], Initiating Self Destruct Sequence...")));
  EXPECT_TRUE(Has(day, At(0, Name(4) + "'s Ship was destroyed...")));
  EXPECT_TRUE(Has(day, At(1, "Creating a new ship, [3] for " + Name(4) + "...")))
      << "the escape pod's record, cleared just before, is the first free one";
  EXPECT_TRUE(Has(day, At(0, Name(4) + " begins his rounds with 30 turns...")));
  EXPECT_TRUE(Has(day, At(0, Name(5) + " begins his rounds with 30 turns...")));
  EXPECT_TRUE(Has(day, At(0, "Upgrading " + Name(5) + "'s Ship...")));
  EXPECT_FALSE(Has(day, At(0, "Upgrading " + Name(4) + "'s Ship...")));
  EXPECT_EQ(CountWith(day, "Mimic") + CountWith(day, "FAN"), 0);
  EXPECT_EQ(CountWith(day, "returns to his home sector"), 0) << "all start at home";
  EXPECT_EQ(CountWith(day, "begins his rounds"), 2);

  EXPECT_EQ(User(1), resting) << "nothing written for a resting player";
  EXPECT_EQ(User(2), out_of_turns) << "nor for one out of turns, whose turns stay at 0";
  const UserRecord pod = User(3);
  EXPECT_EQ(pod.KilledBy(), -2);
  EXPECT_EQ(pod.TimesKilled(), 1);
  EXPECT_EQ(pod.LastDay(), 13902) << "the death delay is 2 days";
  EXPECT_EQ(pod.Turns(), 0);
  EXPECT_EQ(pod.ShipNumber(), 0);
  EXPECT_EQ(pod.Sector(), 15);
  const UserRecord rebuilt = User(4);
  EXPECT_EQ(rebuilt.ShipNumber(), 3);
  EXPECT_EQ(rebuilt.KilledBy(), 0);
  EXPECT_EQ(rebuilt.LastDay(), 13900);
  const ShipRecord built = Ship(3);
  EXPECT_EQ(built.ShipName(), "Kesta-3");
  EXPECT_EQ(built.ShipClass(), 10) << "a ship built today keeps the initial class";
  EXPECT_EQ(built.Owner(), -11);
  EXPECT_EQ(built.InUse(), 1);
  EXPECT_EQ(built.Sector(), rebuilt.Sector());
  EXPECT_EQ(Ship(5).ShipClass(), 16);
  EXPECT_EQ(User(5).LastDay(), 13900);
  EXPECT_EQ(User(6), mimic);
  EXPECT_EQ(User(7), fan);
  const std::vector<std::string> journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find("self-destructed"), std::string::npos);

  // Day 2: the pod's player rests, the player out of turns plays, yesterday's new ship is
  // upgraded.
  day = PlayOn(13901);
  EXPECT_TRUE(Has(day, At(0, Name(1) + " cannot play for 2 days...")));
  EXPECT_TRUE(Has(day, At(0, Name(2) + " begins his rounds with 30 turns...")));
  EXPECT_TRUE(Has(day, At(0, Name(3) + " cannot play for 1 days...")));
  EXPECT_TRUE(Has(day, At(0, "Upgrading " + Name(4) + "'s Ship...")));
  EXPECT_FALSE(Has(day, At(0, "Upgrading " + Name(5) + "'s Ship...")));
  EXPECT_EQ(Ship(3).ShipClass(), 16);
  EXPECT_EQ(User(3).LastDay(), 13902);

  // Day 3: his death delay over, the pod's player gets a new ship and plays at once.
  day = PlayOn(13902);
  EXPECT_TRUE(Has(day, At(0, Name(1) + " cannot play for 1 days...")));
  EXPECT_TRUE(Has(day, At(0, Name(3) + "'s Ship was destroyed...")));
  EXPECT_TRUE(Has(day, At(1, "Creating a new ship, [4] for " + Name(3) + "...")));
  EXPECT_TRUE(Has(day, At(0, Name(3) + " begins his rounds with 30 turns...")));
  EXPECT_EQ(User(3).ShipNumber(), 4);
  EXPECT_EQ(Ship(4).ShipName(), "Kesta-4");

  // Day 4: everyone plays.
  day = PlayOn(13903);
  EXPECT_EQ(CountWith(day, "begins his rounds with 30 turns"), 5);
  EXPECT_EQ(User(6), mimic);
  EXPECT_EQ(User(7), fan);
}

// A second run on the same day goes on with the turns that are left.
TEST_F(PlayerStatesTest, ASecondRunOfTheDayKeepsTheTurnsLeft) {
  universe.users[5].SetLastDay(13900);
  universe.users[5].SetTurns(40);
  Open();
  const Lines day = PlayOn(13900, false);
  EXPECT_TRUE(Has(day, At(0, Name(5) + " begins his rounds with 40 turns...")));
}

}  // namespace
}  // namespace zorv::daily
