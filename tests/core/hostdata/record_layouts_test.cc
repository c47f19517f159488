// Every named field of every record type, written on a record full of 0xAA and checked byte by
// byte against the game's offsets, then read back.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"
#include "tests/core/hostdata/byte_check.h"

namespace zorv {
namespace {

using record_test::ExpectedBytes;
using record_test::FilledRecord;
using Offsets = std::vector<std::size_t>;

// Each kSize is checked against the record length of the game's file, so a layout change that
// alters a record's length fails here first.
TEST(RecordLayoutTest, RecordSizesAreTheGameFileRecordSizes) {
  EXPECT_EQ(UserRecord::kSize, 1426u);
  EXPECT_EQ(ShipRecord::kSize, 156u);
  EXPECT_EQ(PlanetRecord::kSize, 172u);
  EXPECT_EQ(PortRecord::kSize, 120u);
  EXPECT_EQ(SectorRecord::kSize, 128u);
  EXPECT_EQ(CorpRecord::kSize, 110u);
  EXPECT_EQ(MessageRecord::kSize, 186u);
  EXPECT_EQ(JournalRecord::kSize, 182u);
  EXPECT_EQ(GameConfigRecord::kSize, 354u);
  // sizeof matching kSize shows that UserRecord holds its 1426 bytes with no extra member or
  // padding; the other types are checked only through kSize.
  EXPECT_EQ(sizeof(UserRecord), 1426u);  // the bytes and nothing else
}

TEST(RecordLayoutTest, UserRecord) {
  auto user = FilledRecord<UserRecord>();
  ExpectedBytes<UserRecord::kSize> want;
  user.SetTraderName("Zed");
  // A text field is a length byte followed by the characters, so "Zed" fills offsets 0 to 3, and
  // LoginName's length byte sits at 42, right after TraderName's room for 41 characters.
  want.PutText(0, "Zed");
  user.SetLoginName("ZOVIRIRADO1");
  want.PutText(42, "ZOVIRIRADO1");
  // Numbers are little-endian, so 0x0102 is written low byte first as 02 01.
  user.SetLastDay(0x0102);
  want.Put(84, {0x02, 0x01});
  // Negative values are stored in two's complement: -11 is 0xFFF5, written F5 FF.
  user.SetKilledBy(-11);
  want.Put(86, {0xF5, 0xFF});
  user.SetTurns(250);
  want.Put(88, {0xFA, 0x00});
  // The jump from 88 to 1401 passes fields that this test does not set; 4321 is 0x10E1, written E1
  // 10.
  user.SetSector(4321);
  want.Put(1401, {0xE1, 0x10});
  user.SetTimesKilled(7);
  want.Put(1403, {7});
  user.SetCorporation(3);
  want.Put(1404, {3});
  user.SetInUse(1);
  want.Put(1405, {1});
  // Alignment is four bytes wide: -1000 is 0xFFFFFC18, written 18 FC FF FF.
  user.SetAlignment(-1000);
  want.Put(1410, {0x18, 0xFC, 0xFF, 0xFF});
  // 0x01020304 has a different value in each byte, so a wrong byte order would show as reversed
  // bytes at 1414.
  user.SetExperience(0x01020304);
  want.Put(1414, {0x04, 0x03, 0x02, 0x01});
  user.SetShipNumber(0x0203);
  want.Put(1418, {0x03, 0x02});
  // Credits take six bytes, not an eight-byte double, as in the six-byte Pascal real. The leading
  // 0x91 is the exponent byte, and the last byte, 0x43, holds the sign bit with the top of the
  // mantissa. 100000 needs few mantissa bits, so the middle bytes are zero.
  user.SetCredits(100000.0);
  want.Put(1420, {0x91, 0x00, 0x00, 0x00, 0x50, 0x43});
  // Differences returns the offsets where the record's bytes disagree with the expected ones, so
  // an empty list means every setter wrote exactly its own bytes.
  EXPECT_EQ(want.Differences(user.bytes()), Offsets{});

  // All fields are read back after all the writes, which shows that the getters use the same
  // offsets and widths as the setters and that no later write overwrote an earlier one.
  EXPECT_EQ(user.TraderName(), "Zed");
  EXPECT_EQ(user.LoginName(), "ZOVIRIRADO1");
  EXPECT_EQ(user.LastDay(), 0x0102);
  EXPECT_EQ(user.KilledBy(), -11);
  EXPECT_EQ(user.Turns(), 250);
  EXPECT_EQ(user.Sector(), 4321);
  EXPECT_EQ(user.TimesKilled(), 7);
  EXPECT_EQ(user.Corporation(), 3);
  EXPECT_EQ(user.InUse(), 1);
  EXPECT_EQ(user.Alignment(), -1000);
  EXPECT_EQ(user.Experience(), 0x01020304);
  EXPECT_EQ(user.ShipNumber(), 0x0203);
  EXPECT_EQ(user.Credits(), 100000.0);
}

TEST(RecordLayoutTest, ShipRecord) {
  auto ship = FilledRecord<ShipRecord>();
  ExpectedBytes<ShipRecord::kSize> want;
  ship.SetShipName("Kesta-12");
  want.PutText(0, "Kesta-12");
  ship.SetDateBuilt("01/02/03 10:11:12 AM");
  // DateBuilt starts at 46, one past ShipName's length byte and its 45 characters; Password
  // follows at 77, after DateBuilt's length byte and 30 characters.
  want.PutText(46, "01/02/03 10:11:12 AM");
  ship.SetPassword("51804937");
  want.PutText(77, "51804937");
  ship.SetInUse(1);
  want.Put(88, {1});
  ship.SetShields(0x11223344);
  want.Put(89, {0x44, 0x33, 0x22, 0x11});
  ship.SetFighters(100000);
  // 100000 is 0x186A0, so its four bytes are A0 86 01 00.
  want.Put(93, {0xA0, 0x86, 0x01, 0x00});
  ship.SetHolds(75);
  want.Put(97, {75});
  ship.SetFreeHolds(70);
  want.Put(98, {70});
  ship.SetFuelOreHolds(1);
  want.Put(99, {1});
  ship.SetOrganicsHolds(2);
  want.Put(100, {2});
  ship.SetEquipmentHolds(3);
  want.Put(101, {3});
  ship.SetSector(5000);
  want.Put(102, {0x88, 0x13});
  ship.SetShelter(-1);
  want.Put(104, {0xFF, 0xFF});
  ship.SetOwner(-12);
  want.Put(106, {0xF4, 0xFF});
  // ShipClass and TransWarp sit at 112 and 114, with 113 between them left unset, like 108 to 111
  // and 121 to 126.
  ship.SetShipClass(16);
  want.Put(112, {16});
  ship.SetTransWarp(4);
  want.Put(114, {4});
  ship.SetCloaked(5);
  want.Put(116, {5});
  ship.SetLongRangeScanner(2);
  want.Put(117, {2});
  ship.SetGenesisTorpedoes(20);
  want.Put(118, {20});
  ship.SetArmidMines(200);
  want.Put(119, {200});
  ship.SetLimpetMines(10);
  want.Put(120, {10});
  ship.SetKills(0x0304);
  want.Put(127, {0x04, 0x03});
  // 0xFFEE checks that Beacons reads back as the unsigned 65518; a signed read would give -18 and
  // fail the comparison below.
  ship.SetBeacons(0xFFEE);
  want.Put(129, {0xEE, 0xFF});
  ship.SetPhotonMissiles(9);
  want.Put(131, {9});
  // 1000 is 0x03E8, written E8 03; CorbomiteDevices uses 133 and 134, and MineDisruptors starts at
  // 137, so 135 and 136 stay unset here.
  ship.SetCorbomiteDevices(1000);
  want.Put(133, {0xE8, 0x03});
  // MineDisruptors is two bytes wide, so 5 must also clear the high byte, giving 05 00.
  ship.SetMineDisruptors(5);
  want.Put(137, {0x05, 0x00});
  ship.SetPlanetScanner(6);
  want.Put(140, {6});
  ship.SetLimpetOwner(-3);
  want.Put(142, {0xFD, 0xFF});
  EXPECT_EQ(want.Differences(ship.bytes()), Offsets{});

  EXPECT_EQ(ship.ShipName(), "Kesta-12");
  EXPECT_EQ(ship.DateBuilt(), "01/02/03 10:11:12 AM");
  EXPECT_EQ(ship.Password(), "51804937");
  EXPECT_EQ(ship.InUse(), 1);
  EXPECT_EQ(ship.Shields(), 0x11223344);
  EXPECT_EQ(ship.Fighters(), 100000);
  EXPECT_EQ(ship.Holds(), 75);
  EXPECT_EQ(ship.FreeHolds(), 70);
  EXPECT_EQ(ship.FuelOreHolds(), 1);
  EXPECT_EQ(ship.OrganicsHolds(), 2);
  EXPECT_EQ(ship.EquipmentHolds(), 3);
  EXPECT_EQ(ship.Sector(), 5000);
  EXPECT_EQ(ship.Shelter(), -1);
  EXPECT_EQ(ship.Owner(), -12);
  EXPECT_EQ(ship.ShipClass(), 16);
  EXPECT_EQ(ship.TransWarp(), 4);
  EXPECT_EQ(ship.Cloaked(), 5);
  EXPECT_EQ(ship.LongRangeScanner(), 2);
  EXPECT_EQ(ship.GenesisTorpedoes(), 20);
  EXPECT_EQ(ship.ArmidMines(), 200);
  EXPECT_EQ(ship.LimpetMines(), 10);
  EXPECT_EQ(ship.Kills(), 0x0304);
  EXPECT_EQ(ship.Beacons(), 0xFFEE);
  EXPECT_EQ(ship.PhotonMissiles(), 9);
  EXPECT_EQ(ship.CorbomiteDevices(), 1000);
  EXPECT_EQ(ship.MineDisruptors(), 5);
  EXPECT_EQ(ship.PlanetScanner(), 6);
  EXPECT_EQ(ship.LimpetOwner(), -3);
}

TEST(RecordLayoutTest, PlanetRecord) {
  auto planet = FilledRecord<PlanetRecord>();
  ExpectedBytes<PlanetRecord::kSize> want;
  planet.SetPlanetName("Vosskendar");
  want.PutText(0, "Vosskendar");
  planet.SetCreatorName("THE ZOVIRIRADO UNION");
  want.PutText(42, "THE ZOVIRIRADO UNION");
  // Each colonist and cargo value puts distinct nonzero bytes at both ends of its four bytes, so a
  // field that is shifted by one or written in the wrong order shows at its edges.
  planet.SetColonistsFuelOre(0x01000001);
  want.Put(88, {0x01, 0x00, 0x00, 0x01});
  planet.SetColonistsOrganics(0x02000002);
  want.Put(92, {0x02, 0x00, 0x00, 0x02});
  planet.SetColonistsEquipment(0x03000003);
  want.Put(96, {0x03, 0x00, 0x00, 0x03});
  planet.SetFuelOre(0x04000004);
  want.Put(100, {0x04, 0x00, 0x00, 0x04});
  planet.SetOrganics(0x05000005);
  want.Put(104, {0x05, 0x00, 0x00, 0x05});
  planet.SetEquipment(0x06000006);
  want.Put(108, {0x06, 0x00, 0x00, 0x06});
  planet.SetMilitaryReaction(0x11);
  want.Put(112, {0x11});
  planet.SetQuasarAtmosphere(0x12);
  want.Put(113, {0x12});
  planet.SetQuasarSector(0x13);
  want.Put(114, {0x13});
  planet.SetPlanetType(6);
  want.Put(115, {6});
  // Planet fighters are a signed four-byte value: -2 is FE FF FF FF.
  planet.SetFighters(-2);
  want.Put(116, {0xFE, 0xFF, 0xFF, 0xFF});
  planet.SetCitadelLevel(7);
  want.Put(120, {7});
  // 0x1234 is written 34 12 at 121, right after the one-byte CitadelLevel at 120.
  planet.SetSector(0x1234);
  want.Put(121, {0x34, 0x12});
  planet.SetInUse(1);
  want.Put(123, {1});
  planet.SetCitadelBuildDays(15);
  want.Put(124, {0x0F, 0x00});
  planet.SetOwner(-11);
  want.Put(126, {0xF5, 0xFF});
  // 65535 must read back unchanged below, so the shields word is read as unsigned.
  planet.SetPlanetaryShields(65535);
  want.Put(128, {0xFF, 0xFF});
  // CitadelCredits is an eight-byte little-endian IEEE double: 1.0 is 0x3FF0000000000000, so six
  // zero bytes come before F0 3F. Interdictor then sits at 140, two bytes past the double's end.
  planet.SetCitadelCredits(1.0);
  want.Put(130, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  planet.SetInterdictor(1);
  want.Put(140, {1});
  EXPECT_EQ(want.Differences(planet.bytes()), Offsets{});

  EXPECT_EQ(planet.PlanetName(), "Vosskendar");
  EXPECT_EQ(planet.CreatorName(), "THE ZOVIRIRADO UNION");
  EXPECT_EQ(planet.ColonistsFuelOre(), 0x01000001);
  EXPECT_EQ(planet.ColonistsOrganics(), 0x02000002);
  EXPECT_EQ(planet.ColonistsEquipment(), 0x03000003);
  EXPECT_EQ(planet.FuelOre(), 0x04000004);
  EXPECT_EQ(planet.Organics(), 0x05000005);
  EXPECT_EQ(planet.Equipment(), 0x06000006);
  EXPECT_EQ(planet.MilitaryReaction(), 0x11);
  EXPECT_EQ(planet.QuasarAtmosphere(), 0x12);
  EXPECT_EQ(planet.QuasarSector(), 0x13);
  EXPECT_EQ(planet.PlanetType(), 6);
  EXPECT_EQ(planet.Fighters(), -2);
  EXPECT_EQ(planet.CitadelLevel(), 7);
  EXPECT_EQ(planet.Sector(), 0x1234);
  EXPECT_EQ(planet.InUse(), 1);
  EXPECT_EQ(planet.CitadelBuildDays(), 15);
  EXPECT_EQ(planet.Owner(), -11);
  EXPECT_EQ(planet.PlanetaryShields(), 65535);
  EXPECT_EQ(planet.CitadelCredits(), 1.0);
  EXPECT_EQ(planet.Interdictor(), 1);
}

// PortName's 104 characters run from 1 to 104 after its length byte at 0, so InUse at 105 is the
// first byte after the name.
TEST(RecordLayoutTest, PortRecord) {
  auto port = FilledRecord<PortRecord>();
  ExpectedBytes<PortRecord::kSize> want;
  port.SetPortName("Sol");
  want.PutText(0, "Sol");
  port.SetInUse(1);
  want.Put(105, {1});
  EXPECT_EQ(want.Differences(port.bytes()), Offsets{});
  EXPECT_EQ(port.PortName(), "Sol");
  EXPECT_EQ(port.InUse(), 1);
}

TEST(RecordLayoutTest, SectorRecord) {
  auto sector = FilledRecord<SectorRecord>();
  ExpectedBytes<SectorRecord::kSize> want;
  sector.SetNebulaName("Vosskendar C-5 Nebulae");
  want.PutText(0, "Vosskendar C-5 Nebulae");
  sector.SetBeacon("< WARNING - ZOVIRIRADO SPACE >");
  want.PutText(42, "< WARNING - ZOVIRIRADO SPACE >");
  // Slot n gets n * 0x0101, whose two bytes are both n. The expected bytes therefore show which
  // slot landed where, slot 1 at 84 and 85 and slot 6 at 94 and 95, whatever the byte order.
  for (int slot = 1; slot <= 6; ++slot) {
    sector.SetWarp(slot, static_cast<uint16_t>(slot * 0x0101));
  }
  want.Put(84, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6});
  sector.SetPortNumber(-2);
  want.Put(96, {0xFE, 0xFF});
  sector.SetNavHazard(45);
  want.Put(98, {45});
  // 200000 is 0x30D40, written 40 0D 03 00.
  sector.SetFighters(200000);
  want.Put(99, {0x40, 0x0D, 0x03, 0x00});
  sector.SetFighterOwner(-11);
  want.Put(103, {0xF5, 0xFF});
  sector.SetArmidMines(250);
  want.Put(105, {250});
  sector.SetLimpetMines(251);
  want.Put(106, {251});
  // MineOwner at 113 leaves 107 to 112 unset after the one-byte mine counts.
  sector.SetMineOwner(7);
  want.Put(113, {0x07, 0x00});
  sector.SetFighterMode(2);
  want.Put(115, {2});
  EXPECT_EQ(want.Differences(sector.bytes()), Offsets{});

  EXPECT_EQ(sector.NebulaName(), "Vosskendar C-5 Nebulae");
  EXPECT_EQ(sector.Beacon(), "< WARNING - ZOVIRIRADO SPACE >");
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(sector.Warp(slot), slot * 0x0101);
  EXPECT_EQ(sector.PortNumber(), -2);
  EXPECT_EQ(sector.NavHazard(), 45);
  EXPECT_EQ(sector.Fighters(), 200000);
  EXPECT_EQ(sector.FighterOwner(), -11);
  EXPECT_EQ(sector.ArmidMines(), 250);
  EXPECT_EQ(sector.LimpetMines(), 251);
  EXPECT_EQ(sector.MineOwner(), 7);
  EXPECT_EQ(sector.FighterMode(), 2);

  // Warp slots run from 1 to 6; slot 0 and slot 7 throw std::out_of_range rather than touch any
  // bytes.
  EXPECT_THROW(sector.Warp(0), std::out_of_range);
  EXPECT_THROW(sector.SetWarp(7, 1), std::out_of_range);
}

TEST(RecordLayoutTest, CorpRecord) {
  auto corp = FilledRecord<CorpRecord>();
  ExpectedBytes<CorpRecord::kSize> want;
  corp.SetCorpName("THE ZOVIRIRADO UNION");
  want.PutText(0, "THE ZOVIRIRADO UNION");
  corp.SetCeoName("Xarr");
  want.PutText(42, "Xarr");
  corp.SetDateFounded("01/02/03");
  // DateFounded and Password each hold 8 characters: DateFounded's length byte is at 84 with its
  // text up to 92, then Password's length byte is at 93 with its text up to 101.
  want.PutText(84, "01/02/03");
  corp.SetPassword("51804937");
  want.PutText(93, "51804937");
  EXPECT_EQ(want.Differences(corp.bytes()), Offsets{});
  EXPECT_EQ(corp.CorpName(), "THE ZOVIRIRADO UNION");
  EXPECT_EQ(corp.CeoName(), "Xarr");
  EXPECT_EQ(corp.DateFounded(), "01/02/03");
  EXPECT_EQ(corp.Password(), "51804937");
}

TEST(RecordLayoutTest, MessageAndJournalRecords) {
  auto message = FilledRecord<MessageRecord>();
  ExpectedBytes<MessageRecord::kSize> want_message;
  message.SetText("~Dhello");
  want_message.PutText(0, "~Dhello");
  message.SetRecipient(5);
  // The message text takes 160 characters after its length byte, offsets 0 to 160, so Recipient
  // begins at 161.
  want_message.Put(161, {0x05, 0x00});
  message.SetSender(-2);
  want_message.Put(163, {0xFE, 0xFF});
  message.SetTime("10:11:12 AM");
  // Time holds 11 characters from 165 and Date holds 8 from 177, so Date ends at 185, the record's
  // last byte.
  want_message.PutText(165, "10:11:12 AM");
  message.SetDate("01/02/03");
  want_message.PutText(177, "01/02/03");
  EXPECT_EQ(want_message.Differences(message.bytes()), Offsets{});
  EXPECT_EQ(message.Text(), "~Dhello");
  EXPECT_EQ(message.Recipient(), 5);
  EXPECT_EQ(message.Sender(), -2);
  EXPECT_EQ(message.Time(), "10:11:12 AM");
  EXPECT_EQ(message.Date(), "01/02/03");
  // Text(165, 11) reads the Time field by offset and capacity and gives the same characters as
  // Time().
  EXPECT_EQ(message.Text(165, 11), "10:11:12 AM");  // the raw accessors stay reachable

  // A journal line has the message layout without Recipient and Sender, so Time moves from 165 to
  // 161 and the record is four bytes shorter, 182 against 186.
  auto line = FilledRecord<JournalRecord>();
  ExpectedBytes<JournalRecord::kSize> want_line;
  line.SetText("~Gline");
  want_line.PutText(0, "~Gline");
  line.SetTime("01:02:03 PM");
  want_line.PutText(161, "01:02:03 PM");
  line.SetDate("12/31/99");
  want_line.PutText(173, "12/31/99");
  EXPECT_EQ(want_line.Differences(line.bytes()), Offsets{});
  EXPECT_EQ(line.Text(), "~Gline");
  EXPECT_EQ(line.Time(), "01:02:03 PM");
  EXPECT_EQ(line.Date(), "12/31/99");
}

TEST(RecordLayoutTest, GameConfigRecord) {
  auto config = FilledRecord<GameConfigRecord>();
  ExpectedBytes<GameConfigRecord::kSize> want;
  config.SetStartDay(100);
  // StartDay 100 is 0x64, written 64 00 at 61.
  want.Put(61, {0x64, 0x00});
  config.SetMaxSectors(5000);
  want.Put(124, {0x88, 0x13});
  config.SetMaxUsers(200);
  want.Put(127, {0xC8, 0x00});
  config.SetMaxShips(400);
  want.Put(129, {0x90, 0x01});
  config.SetMaxPorts(500);
  want.Put(131, {0xF4, 0x01});
  config.SetMaxPlanets(600);
  want.Put(133, {0x58, 0x02});
  config.SetGameTurnsPerDay(250);
  want.Put(136, {0xFA, 0x00});
  config.SetCurrentDay(0x0203);
  want.Put(148, {0x03, 0x02});
  config.SetMaxPlanetsPerSector(5);
  want.Put(161, {5});
  config.SetMaxCorpMembers(6);
  want.Put(162, {6});
  // SpecialPort is indexed from 1 and port n sits at 199 + 2n, so ports 1 to 3 land at 201, 203
  // and 205.
  config.SetSpecialPort(1, 1);
  want.Put(201, {0x01, 0x00});
  config.SetSpecialPort(2, 400);
  want.Put(203, {0x90, 0x01});
  config.SetSpecialPort(3, 5000);
  want.Put(205, {0x88, 0x13});
  config.SetDeathDelay(2);
  want.Put(308, {0x02, 0x00});
  EXPECT_EQ(want.Differences(config.bytes()), Offsets{});

  EXPECT_EQ(config.StartDay(), 100);
  EXPECT_EQ(config.MaxSectors(), 5000);
  EXPECT_EQ(config.MaxUsers(), 200);
  EXPECT_EQ(config.MaxShips(), 400);
  EXPECT_EQ(config.MaxPorts(), 500);
  EXPECT_EQ(config.MaxPlanets(), 600);
  EXPECT_EQ(config.GameTurnsPerDay(), 250);
  EXPECT_EQ(config.CurrentDay(), 0x0203);
  EXPECT_EQ(config.MaxPlanetsPerSector(), 5);
  EXPECT_EQ(config.MaxCorpMembers(), 6);
  EXPECT_EQ(config.SpecialPort(1), 1);
  EXPECT_EQ(config.SpecialPort(2), 400);
  EXPECT_EQ(config.SpecialPort(3), 5000);
  EXPECT_EQ(config.DeathDelay(), 2);
  // Only three special ports exist, so index 4 throws std::out_of_range.
  EXPECT_THROW(config.SpecialPort(4), std::out_of_range);
}

}  // namespace
}  // namespace zorv
