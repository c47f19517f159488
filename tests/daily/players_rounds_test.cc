// A faction player's whole day on hand-built routes where every sector has one warp, so that
// each warp is certain: home first, the upkeep of his ship, the hunt and the way home; a player
// who cannot get home; and the end of a day after his ship was lost.

#include "core/hostdata/records.h"
#include "daily/player_rounds.h"
#include "tests/daily/players_day_fixture.h"

namespace zorv::daily {
namespace {

using testing::At;
using testing::kVek;
using testing::Lines;
using testing::PlayersDayFixture;
using testing::ReadFile;

class PlayerRoundsTest : public PlayersDayFixture {
 protected:
  PlayerRoundsTest() { settings.TurnsPerDay = 36; }
  // Faction player 1, user 3 with ship 4, in a Merchant Cruiser (3 turns a warp, and not the
  // initial class, so never upgraded).
  UserRecord& AddVek(uint16_t sector) {
    UserRecord& user = AddFactionPlayer(1, 3, 4, sector);
    universe.ships[4].SetShipClass(1);
    return user;
  }
  static MessageRecord MessageFor(int16_t recipient) {
    MessageRecord message;
    message.SetRecipient(recipient);
    message.SetText("hello");
    return message;
  }
};

// Home 15 on the one-way ring 15-16-17-18-19-20-15; he starts in 17.
TEST_F(PlayerRoundsTest, AWholeDayOnAForcedRoute) {
  ClearWarps();
  OneWayRoute({15, 16, 17, 18, 19, 20}, true);
  AddVek(17);
  universe.ships[4].SetFighters(1);
  settings.KillMessages = true;
  universe.messages.push_back(MessageFor(3));
  universe.messages.push_back(MessageFor(7));
  Open();

  PlayOn(13900, false);

  const Lines expected = {
      At(0, kVek + " begins his rounds with 36 turns..."),
      At(1, kVek + " returns to his home sector..."),
      At(2, kVek + " warps to sector 18, 33 turns left..."),
      At(2, kVek + " warps to sector 19, 30 turns left..."),
      At(2, kVek + " warps to sector 20, 27 turns left..."),
      At(2, kVek + " warps to sector 15, 24 turns left..."),
      At(0, "Deleting " + kVek + "'s Messages..."),
      At(0, "Restocking " + kVek + "'s Ship..."),
      At(0, "Scanning " + kVek + "'s Ship for ENEMY Limpet Mines..."),
      At(0, "Scanning for Activated Limpets belonging to THE ZOVIRIRADO UNION"),
      At(0, kVek + " goes hunting..."),
      At(1, kVek + " selects a warp:  (16)"),
      At(2, kVek + " warps to sector 16, 21 turns left..."),
      At(1, kVek + " selects a warp:  (17)"),
      At(2, kVek + " warps to sector 17, 18 turns left..."),
      At(1, kVek + " has 18 turns left;  Attempting to get home..."),
      At(2, kVek + " warps to sector 18, 15 turns left..."),
      At(2, kVek + " warps to sector 19, 12 turns left..."),
      At(2, kVek + " warps to sector 20, 9 turns left..."),
      At(2, kVek + " warps to sector 15, 6 turns left..."),
  };
  Lines report = ReportLines();
  // The clean-up shows each message it deletes in lines of its own.
  report.erase(std::remove_if(report.begin(), report.end(),
                              [](const std::string& l) {
                                return l.find(kVek) == std::string::npos &&
                                       l.find("Scanning for") == std::string::npos;
                              }),
               report.end());
  EXPECT_EQ(report, expected);

  const UserRecord user = User(3);
  EXPECT_EQ(user.LastDay(), 13900);
  EXPECT_EQ(user.Turns(), 6);
  EXPECT_EQ(user.Sector(), 15);
  for (uint16_t s = 15; s <= 20; ++s) EXPECT_TRUE(SectorVisited(user, s, 20)) << s;
  EXPECT_FALSE(SectorVisited(user, 14, 20));
  const ShipRecord ship = Ship(4);
  EXPECT_EQ(ship.Sector(), 15);
  EXPECT_EQ(ship.ShipClass(), 1);
  EXPECT_EQ(ship.Fighters(), 2500) << "restocked to his class";
  EXPECT_EQ(Message(1).Recipient(), 0) << "his message deleted";
  EXPECT_EQ(Message(2).Recipient(), 7) << "another player's kept";

  // A second run of the day: 6 turns left keep every warp in reserve, and he is at home.
  const Lines again = PlayOn(13900, false);
  EXPECT_TRUE(Has(again, At(0, kVek + " begins his rounds with 6 turns...")));
  EXPECT_EQ(CountWith(again, "warps to sector"), 0);
  EXPECT_EQ(User(3).Turns(), 6);
}

// A limpet that a human stuck to his ship on an earlier day is still on the hull when he sweeps
// it after the restock: removed, and its owner taunted.
TEST_F(PlayerRoundsTest, TheSweepAfterTheRestockFindsTheLimpet) {
  AddVek(15);
  universe.ships[4].SetLimpetOwner(7);
  Open();
  const Lines day = PlayOn(13900, false);
  EXPECT_TRUE(Has(day, At(1, "Removing Limpet Mine from " + kVek + "'s Ship...")));
  EXPECT_EQ(Message(1).Recipient(), 7);
  EXPECT_EQ(Ship(4).LimpetOwner(), 0);
}

// Nothing leads into his home sector: the way home fails at the start of his rounds and after
// the hunt, and the day ends where he is.
TEST_F(PlayerRoundsTest, APlayerWhoCannotGetHome) {
  ClearWarps();
  universe.LinkOneWay(15, 16);
  universe.Link(16, 17);
  AddVek(17);
  settings.TurnsPerDay = 30;
  Open();

  const Lines day = PlayOn(13900, false);

  EXPECT_EQ(CountWith(day, kVek + " did not have enough turns to get home..."), 2);
  EXPECT_TRUE(Has(day, At(1, kVek + " has 18 turns left;  Attempting to get home...")));
  EXPECT_EQ(WarpsOf(kVek), (std::vector<uint16_t>{16, 17, 16, 17}));
  const UserRecord user = User(3);
  EXPECT_EQ(user.Sector(), 17);
  EXPECT_EQ(user.Turns(), 18);
  EXPECT_EQ(user.LastDay(), 13900);
  EXPECT_EQ(Ship(4).Sector(), 17);
}

// A home sector without warps: no hunting warp is to be had there, so he jumps.
TEST_F(PlayerRoundsTest, AHomeWithoutWarpsEndsInJumps) {
  ClearWarps();
  universe.LinkOneWay(14, 15);
  for (uint16_t s = 16; s <= 20; ++s) universe.LinkOneWay(s, 14);
  AddVek(15);
  Open();

  PlayOn(13900, false);

  const std::vector<uint16_t> warps = WarpsOf(kVek);
  ASSERT_FALSE(warps.empty());
  EXPECT_NE(warps.front(), 15);
  EXPECT_GE(User(3).Turns(), 0);
}

// His ship lost before the end of his day (ship number 0, the wreck in his working record): the
// rest of his day writes no ship record, and a later lock-out day stays.
TEST_F(PlayerRoundsTest, AfterTheShipIsLostNoShipRecordIsWritten) {
  AddVek(17);
  universe.users[3].SetShipNumber(0);
  universe.users[3].SetLastDay(13902);
  Open();
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));
  PlayerInPlay player = Player(3);
  player.ship.SetShipClass(0);
  player.ship.SetSector(0);

  EndPlayerDay(run(), player);
  EXPECT_EQ(User(3).LastDay(), 13902);
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);

  player.user.SetTurns(30);
  PlayRounds(run(), player, false);
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
  // The steps of his rounds still run and report (only the ship is not written); the hunt needs
  // a ship.
  EXPECT_EQ(CountWith(ReportLines(), "Restocking"), 1);
  EXPECT_EQ(CountWith(ReportLines(), "Scanning for Activated Limpets"), 1);
  EXPECT_EQ(CountWith(ReportLines(), "goes hunting"), 0);
}

}  // namespace
}  // namespace zorv::daily
