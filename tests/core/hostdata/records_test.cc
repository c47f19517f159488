/*
 * Tests the record predicates and helpers: the in-use rule of each record type, warp counting, the
 * visited-sector bitmap in the user record, fed space, and the Clear*Fields functions. Each clear
 * test starts from a filled record and lists through ExpectedBytes every byte the clear must
 * change; Differences then reports any byte changed outside that list or left unchanged inside it.
 */
#include "core/hostdata/records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/core/hostdata/byte_check.h"

namespace zorv {
namespace {

using record_test::ExpectedBytes;
using record_test::FilledRecord;
using Offsets = std::vector<std::size_t>;

UserRecord MakeUser(uint8_t in_use, const char* trader, const char* login) {
  UserRecord user;
  user.SetInUse(in_use);
  user.SetTraderName(trader);
  user.SetLoginName(login);
  return user;
}

TEST(RecordsTest, UserInUseNeedsTheFlagAndBothNames) {
  EXPECT_TRUE(UserInUse(MakeUser(1, "Zed", "ZED")));
  EXPECT_FALSE(UserInUse(MakeUser(1, "Zed", "")));
  EXPECT_FALSE(UserInUse(MakeUser(1, "", "ZED")));
  EXPECT_FALSE(UserInUse(MakeUser(0, "Zed", "ZED")));
  // The flag must be exactly 1; a value of 2 counts as free, just like 0.
  EXPECT_FALSE(UserInUse(MakeUser(2, "Zed", "ZED")));
}

TEST(RecordsTest, ShipsAndPlanetsAreInUseOnlyInASector) {
  struct Case {
    uint8_t in_use;
    uint16_t sector;
    bool in_use_result;
  };
  // Ships and planets follow the same rule: the flag is 1 and the sector is nonzero.
  const Case cases[] = {{1, 5, true}, {1, 0, false}, {0, 5, false}, {2, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "InUse " << int{c.in_use} << " sector " << c.sector);
    ShipRecord ship;
    ship.SetInUse(c.in_use);
    ship.SetSector(c.sector);
    EXPECT_EQ(ShipInUse(ship), c.in_use_result);
    PlanetRecord planet;
    planet.SetInUse(c.in_use);
    planet.SetSector(c.sector);
    EXPECT_EQ(PlanetInUse(planet), c.in_use_result);
  }
}

TEST(RecordsTest, PortAndCorpInUse) {
  PortRecord port;
  port.SetInUse(1);
  EXPECT_TRUE(PortInUse(port));
  port.SetInUse(0);
  EXPECT_FALSE(PortInUse(port));

  CorpRecord corp;
  corp.SetCorpName("THE ZOVIRIRADO UNION");
  EXPECT_FALSE(CorpInUse(corp));  // a name without a chief is free
  corp.SetCeoName("Xarr");
  EXPECT_TRUE(CorpInUse(corp));
}

TEST(RecordsTest, CountWarpsCountsTheFilledSlots) {
  SectorRecord sector;
  EXPECT_EQ(CountWarps(sector), 0);
  sector.SetWarp(1, 3);
  sector.SetWarp(3, 7);
  sector.SetWarp(6, 9);
  EXPECT_EQ(CountWarps(sector), 3);
  // With the universe's size, a warp beyond it is no warp.
  EXPECT_EQ(CountWarps(sector, 8), 2);
  EXPECT_EQ(CountWarps(sector, 9), 3);
}

TEST(RecordsTest, SectorBitsFollowTheGameLayout) {
  UserRecord user = FilledRecord<UserRecord>(0);
  MarkSectorVisited(user, 1, 5000);
  MarkSectorVisited(user, 8, 5000);
  // Bits run from the top of each byte: sector 1 is 0x80 and sector 8 is 0x01 of byte 93, together
  // 0x81.
  EXPECT_EQ(user.U8(93), 0x81);
  EXPECT_EQ(user.U8(94), 0x00);
  EXPECT_TRUE(SectorVisited(user, 1, 5000));
  EXPECT_TRUE(SectorVisited(user, 8, 5000));
  EXPECT_FALSE(SectorVisited(user, 2, 5000));

  user.SetU8(94, 0x80);  // sector 9 is the top bit of the next byte
  EXPECT_TRUE(SectorVisited(user, 9, 5000));
  EXPECT_FALSE(SectorVisited(user, 10, 5000));

  MarkSectorVisited(user, 5000, 5000);  // the last bit of the 625 bytes
  // Sector 5000 falls in byte 93 + (5000 - 1) / 8 = 717, at bit (5000 - 1) % 8 = 7, the lowest
  // bit, hence 0x01.
  EXPECT_EQ(user.U8(93 + 624), 0x01);
  // Byte 718 lies just past the 625-byte bitmap and must stay zero.
  EXPECT_EQ(user.U8(718), 0x00);
  EXPECT_TRUE(SectorVisited(user, 5000, 5000));
}

TEST(RecordsTest, SectorsOutsideTheUniverseAreNeverMarked) {
  UserRecord user = FilledRecord<UserRecord>(0);
  const UserRecord before = user;
  MarkSectorVisited(user, 101, 100);
  MarkSectorVisited(user, 0, 100);
  MarkSectorVisited(user, -1, 100);
  MarkSectorVisited(user, 5001, 6000);  // the bits end at 5000 whatever the game says
  // 70000 is rejected outright; if it were cut to 16 bits it would become 4464 and mark that
  // sector.
  MarkSectorVisited(user, 70000, 65535);
  EXPECT_EQ(user, before);

  // Set bits that lie outside the universe or the bitmap still read as not visited.
  UserRecord all_set = FilledRecord<UserRecord>(0xFF);
  // With every bit set, sector 100 reads as visited but 101, 0 and 5001 do not, so the range is
  // checked before any bit is read.
  EXPECT_TRUE(SectorVisited(all_set, 100, 100));
  EXPECT_FALSE(SectorVisited(all_set, 101, 100));
  EXPECT_FALSE(SectorVisited(all_set, 0, 100));
  EXPECT_FALSE(SectorVisited(all_set, 5001, 6000));
}

TEST(RecordsTest, FedSpaceIsOneToTenAndTheSpecialPorts) {
  GameConfigRecord config;
  config.SetSpecialPort(1, 1);
  config.SetSpecialPort(2, 400);
  config.SetSpecialPort(3, 5000);
  // Sectors 1 to 10 and the three configured special ports are fed space; 11, 401 and 4999 sit
  // next to them and are not.
  for (int sector : {1, 7, 10, 400, 5000}) EXPECT_TRUE(IsFedSpace(sector, config)) << sector;
  for (int sector : {11, 144, 257, 401, 4999}) EXPECT_FALSE(IsFedSpace(sector, config)) << sector;
  // The whole number counts: 400 + 65536 is no special port.
  EXPECT_FALSE(IsFedSpace(400 + 65536, config));
}

TEST(RecordsTest, ClearUserTouchesExactlyItsFields) {
  UserRecord user = FilledRecord<UserRecord>();
  // ClearUserFields zeroes only the length bytes of the two names and leaves their old characters.
  // It writes the start day to LastDay and zeroes every byte from 86 to the end.
  ClearUserFields(user, 0x0102);
  ExpectedBytes<UserRecord::kSize> want;
  want.Zero(0, 1);             // TraderName empty
  want.Zero(42, 1);            // LoginName empty
  want.Put(84, {0x02, 0x01});  // LastDay := start day
  want.Zero(86, 4);            // KilledBy, Turns
  want.Zero(90, 3);
  want.Zero(93, 625);  // SectorsVisited
  want.Zero(718, 625);
  want.Zero(1343, 8);  // double 0.0
  want.Zero(1351, 2);
  want.Zero(1353, 8);
  want.Zero(1361, 2);
  want.Zero(1363, 8);
  want.Zero(1371, 26);
  want.Zero(1397, 1426 - 1397);  // every field from 1397 to the end
  EXPECT_EQ(want.Differences(user.bytes()), Offsets{});
  EXPECT_EQ(user.LastDay(), 0x0102);
  EXPECT_EQ(user.Credits(), 0.0);
  EXPECT_FALSE(UserInUse(user));
}

TEST(RecordsTest, ClearShipTouchesExactlyItsFields) {
  ShipRecord ship = FilledRecord<ShipRecord>();
  // Only the three text length bytes and every byte from 88 to the end are cleared; the name, date
  // and password characters keep the fill.
  ClearShipFields(ship);
  ExpectedBytes<ShipRecord::kSize> want;
  want.Zero(0, 1);   // ShipName
  want.Zero(46, 1);  // DateBuilt
  want.Zero(77, 1);  // Password
  want.Zero(88, 1);  // InUse
  want.Zero(89, 8);  // Shields, Fighters
  want.Zero(97, 5);
  want.Zero(102, 6);  // Sector, Shelter, Owner
  want.Zero(108, 4);
  want.Zero(112, 9);
  want.Zero(121, 6);
  want.Zero(127, 4);  // Kills, the word at 129
  want.Zero(131, 2);
  want.Zero(133, 6);  // the words at 133, 135, 137
  want.Zero(139, 3);
  want.Zero(142, 2);  // LimpetOwner
  want.Zero(144, 8);
  want.Zero(152, 1);
  want.Zero(153, 3);
  EXPECT_EQ(want.Differences(ship.bytes()), Offsets{});
  EXPECT_FALSE(ShipInUse(ship));
}

TEST(RecordsTest, ClearPlanetTouchesExactlyItsFields) {
  PlanetRecord planet = FilledRecord<PlanetRecord>();
  // As with ships, the text fields lose only their length bytes, and every byte from 84 to 171
  // becomes zero.
  ClearPlanetFields(planet);
  ExpectedBytes<PlanetRecord::kSize> want;
  want.Zero(0, 1);          // PlanetName
  want.Zero(42, 1);         // CreatorName
  want.Zero(84, 130 - 84);  // every field from 84 to 129
  want.Zero(130, 8);        // CitadelCredits 0.0
  want.Zero(138, 2);
  want.Zero(140, 1);  // Interdictor
  want.Zero(141, 31);
  EXPECT_EQ(want.Differences(planet.bytes()), Offsets{});
  EXPECT_FALSE(PlanetInUse(planet));
}

TEST(RecordsTest, ClearCorpTouchesExactlyItsFields) {
  CorpRecord corp = FilledRecord<CorpRecord>();
  // Corp clearing empties both names and the password by their length bytes only, resets
  // DateFounded to eight spaces with length 8, and zeroes 102 to 109. The characters of the names
  // and of the password at 94 to 101 keep the fill.
  ClearCorpFields(corp);
  ExpectedBytes<CorpRecord::kSize> want;
  want.Zero(0, 1);               // CorpName
  want.Zero(42, 1);              // CeoName
  want.PutText(84, "        ");  // DateFounded: eight spaces
  want.Zero(93, 1);              // Password
  want.Zero(102, 8);             // the four words at 102 to 108
  EXPECT_EQ(want.Differences(corp.bytes()), Offsets{});
  EXPECT_FALSE(CorpInUse(corp));
}

}  // namespace
}  // namespace zorv
