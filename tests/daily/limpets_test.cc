// The limpet sweep of the player's own ship and the chase of the ships that carry the faction's
// limpets. Marked ships sit sheltered, so that the encounter in their sector leaves them alone.

#include "daily/limpets.h"

#include "core/hostdata/host_color.h"
#include "tests/daily/players_fixture.h"

namespace zorv::daily {
namespace {

using testing::At;
using testing::kVek;
using testing::Lines;
using testing::PlayersFixture;
using testing::ReadFile;
using testing::RecordCountOf;
using testing::WriteFile;

// SweepLimpets always prints this line first, whether or not a limpet is found.
const std::string kScanOwn = At(0, "Scanning " + kVek + "'s Ship for ENEMY Limpet Mines...");
// ChaseActivatedLimpets always prints this line first, even when no ship qualifies.
const std::string kScanOthers =
    At(0, "Scanning for Activated Limpets belonging to THE ZOVIRIRADO UNION");

class LimpetsTest : public PlayersFixture {
 protected:
  // Faction player 1: user 3 with ship 4, at home in 15.
  void AddVek(int16_t turns = 100) { AddFactionPlayer(1, 3, 4, 15, turns); }
  // A human's ship in the sector, carrying a limpet of the owner code.
  void AddMarkedShip(uint16_t number, uint16_t sector, OwnerCode limpet, OwnerCode owner = 7) {
    // Uses at(), so a ship number past the records throws instead of writing out of range.
    ShipRecord& ship = universe.ships.at(number);
    ship.SetShipName("Target");
    ship.SetInUse(1);
    ship.SetShipClass(1);
    ship.SetSector(sector);
    ship.SetOwner(owner);
    ship.SetLimpetOwner(limpet);
    ship.SetShelter(1);
  }
};

TEST_F(LimpetsTest, ACleanShipIsOnlyScanned) {
  AddVek();
  Open();
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));
  PlayerInPlay player = Player(3);
  SweepLimpets(run(), player);
  EXPECT_EQ(ReportLines(), Lines{kScanOwn});
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
  // No message is added: the message file still holds its single record.
  EXPECT_EQ(RecordCountOf(GameFile("TWSMF.DAT"), MessageRecord::kSize), 1);
}

TEST_F(LimpetsTest, ALimpetIsRemovedAndItsOwnerTaunted) {
  AddVek();
  universe.ships[4].SetLimpetOwner(17);
  Open();
  PlayerInPlay player = Player(3);
  SweepLimpets(run(), player);

  EXPECT_EQ(ReportLines(),
            (Lines{kScanOwn, At(1, "Removing Limpet Mine from " + kVek + "'s Ship..."),
                   At(1, "Sending Message to Limpet Owner...")}));
  EXPECT_EQ(Ship(4).LimpetOwner(), 0);
  const MessageRecord message = Message(1);
  // The recipient is the limpet's owner code, and the sender is Vek's user number, 3.
  EXPECT_EQ(message.Recipient(), 17);
  EXPECT_EQ(message.Sender(), 3);
  EXPECT_EQ(message.Date(), "01/21/38");
  EXPECT_EQ(message.Time(), "07:05:09 PM");
  const std::string blue = HostColor(9, 0);
  const std::string first =
      "Nice try human, but did you really think that with all of our technological";
  const std::string second =
      "superiorities, we could not detect one of your lousy Limpet tracking mines?";
  const std::string text = message.Text();
  // Two 80-byte message lines, each meant to start with the blue colour code. The first takes
  // blue.size() + 80 bytes, so the second keeps only 80 − blue.size() bytes and loses its tail.
  // With a 3-byte colour code, that is 83 bytes and then 77.
  ASSERT_EQ(text.size(), 160u);
  EXPECT_EQ(text.substr(0, blue.size() + 80), blue + first + std::string(80 - first.size(), ' '));
  EXPECT_EQ(text.substr(blue.size() + 80),
            (blue + second + std::string(80, ' ')).substr(0, 80 - blue.size()));
}

TEST_F(LimpetsTest, ACorporationsLimpetTauntsTheCorporation) {
  AddVek();
  // Corporation 2's owner code. The taunt goes to −12, and the limpet is cleared as for a
  // player's.
  universe.ships[4].SetLimpetOwner(CorporationOwnerCode(2));
  Open();
  PlayerInPlay player = Player(3);
  SweepLimpets(run(), player);
  EXPECT_EQ(Message(1).Recipient(), -12);
  EXPECT_EQ(Ship(4).LimpetOwner(), 0);
}

// Limpets of other owners, ships of the faction itself and free records are not his to chase.
TEST_F(LimpetsTest, OnlyOthersShipsWithTheFactionsLimpetsAreChased) {
  AddVek();
  // The limpet codes 3 (Vek's user number) and −11 both count as the faction's, as the chase tests
  // below show. Owner code 9 does not.
  AddMarkedShip(5, 18, 9);         // another player's limpet
  AddMarkedShip(6, 18, -11, -11);  // the faction's own ship
  AddMarkedShip(7, 18, 3, 3);      // his own
  AddMarkedShip(8, 18, 3);         // ...
  universe.ships[8].SetInUse(0);   // ... on a free record
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);
  EXPECT_EQ(ReportLines(), Lines{kScanOthers});
  // No ship was chased, so no turns were spent.
  EXPECT_EQ(User(3).Turns(), 100);
}

TEST_F(LimpetsTest, AShipInFedSpaceIsLeftAlone) {
  settings.AllowFedSpace = false;
  AddVek();
  // Sector 5 counts as FedSpace here, so the limpet is found but the ship is skipped, and Vek
  // neither moves nor spends turns.
  AddMarkedShip(6, 5, -11);
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);
  EXPECT_EQ(
      ReportLines(),
      (Lines{kScanOthers, At(1, "Activated Limpet found in Sector 5, on Ship [6]..."),
             At(2, "Lucky for him he's hiding in Fedspace, " + kVek + "~c thinks to himself...")}));
  EXPECT_EQ(User(3).Sector(), 15);
  EXPECT_EQ(User(3).Turns(), 100);
}

TEST_F(LimpetsTest, AShipInFedSpaceIsChasedWhenAllowed) {
  settings.AllowFedSpace = true;
  AddVek();
  AddMarkedShip(6, 5, -11);
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);
  EXPECT_EQ(ReportLines().at(2), At(2, kVek + " plots a course to sector 5..."));
  // Ten hops out from 15 to 5 and ten back. At 3 turns a warp, he has 70 turns left at sector 5
  // and 40 at home.
  EXPECT_EQ(WarpsOf(kVek), (std::vector<uint16_t>{14, 13, 12, 11, 10, 9,  8,  7,  6,  5,
                                                  6,  7,  8,  9,  10, 11, 12, 13, 14, 15}));
  EXPECT_TRUE(HasLine(At(0, kVek + " has 70 turns left;  Attempting to get home...")));
  EXPECT_EQ(User(3).Turns(), 40);
}

// Two marked ships: to the first and home, then to the second and home, turns permitting.
TEST_F(LimpetsTest, ChasesEachMarkedShipAndComesHomeBetween) {
  // Ship 6 carries the limpet code 3 and ship 8 the code −11. Both are chased, in record order.
  AddVek();
  AddMarkedShip(6, 18, 3);
  AddMarkedShip(8, 20, -11);
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);

  EXPECT_EQ(ReportLines(), (Lines{
                               kScanOthers,
                               At(1, "Activated Limpet found in Sector 18, on Ship [6]..."),
                               At(2, kVek + " plots a course to sector 18..."),
                               At(2, kVek + " warps to sector 16, 97 turns left..."),
                               At(2, kVek + " warps to sector 17, 94 turns left..."),
                               At(2, kVek + " warps to sector 18, 91 turns left..."),
                               At(0, kVek + " has 91 turns left;  Attempting to get home..."),
                               At(2, kVek + " warps to sector 17, 88 turns left..."),
                               At(2, kVek + " warps to sector 16, 85 turns left..."),
                               At(2, kVek + " warps to sector 15, 82 turns left..."),
                               At(1, "Activated Limpet found in Sector 20, on Ship [8]..."),
                               At(2, kVek + " plots a course to sector 20..."),
                               At(2, kVek + " warps to sector 16, 79 turns left..."),
                               At(2, kVek + " warps to sector 17, 76 turns left..."),
                               At(2, kVek + " warps to sector 18, 73 turns left..."),
                               At(2, kVek + " warps to sector 19, 70 turns left..."),
                               At(2, kVek + " warps to sector 20, 67 turns left..."),
                               At(0, kVek + " has 67 turns left;  Attempting to get home..."),
                               At(2, kVek + " warps to sector 19, 64 turns left..."),
                               At(2, kVek + " warps to sector 18, 61 turns left..."),
                               At(2, kVek + " warps to sector 17, 58 turns left..."),
                               At(2, kVek + " warps to sector 16, 55 turns left..."),
                               At(2, kVek + " warps to sector 15, 52 turns left..."),
                           }));
  // Reading the chased ship does not clear its limpet.
  EXPECT_EQ(Ship(6).LimpetOwner(), 3) << "the chase never clears the marked ship's limpet";
  EXPECT_EQ(Ship(4).Sector(), 15);
}

// A ship out of reach of his turns is passed over without a way home, and the next one chased.
TEST_F(LimpetsTest, AShipOutOfReachIsPassedOver) {
  // The turns needed appear to be (hops + 1) × 3: 5 hops gives 18 and 1 hop gives 6. So with 10
  // turns, ship 6 is passed over and ship 8 is reached, leaving 10 → 7 → 4.
  AddVek(10);
  AddMarkedShip(6, 20, 3);  // 5 hops: 18 turns
  AddMarkedShip(8, 16, 3);  // 1 hop: 6 turns
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);

  EXPECT_EQ(ReportLines(),
            (Lines{
                kScanOthers,
                At(1, "Activated Limpet found in Sector 20, on Ship [6]..."),
                At(2, kVek + " plots a course to sector 20..."),
                At(1, kVek + " does not have enough turns left to reach sector 20..."),
                At(1, "Activated Limpet found in Sector 16, on Ship [8]..."),
                At(2, kVek + " plots a course to sector 16..."),
                At(2, kVek + " warps to sector 16, 7 turns left..."),
                At(0, kVek + " has 7 turns left;  Attempting to get home..."),
                At(2, kVek + " warps to sector 15, 4 turns left..."),
            }));
}

// The ships scanned never take the place of his ship: what he carries after the scan is his own.
TEST_F(LimpetsTest, HisWorkingShipStaysHisOwn) {
  // With no turns, no chase moves him, so only the scan of ship 10 could change what he carries.
  AddVek(0);
  AddMarkedShip(10, 20, 3);
  Open();
  PlayerInPlay player = Player(3);
  ChaseActivatedLimpets(run(), player);
  // Ship 10 is named "Target". Had the scan loaded it into his working ship, this name would read
  // "Target" instead.
  EXPECT_EQ(player.ship.ShipName(), "Kesta-4");
}

}  // namespace
}  // namespace zorv::daily
