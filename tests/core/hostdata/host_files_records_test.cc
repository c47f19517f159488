// Record reads and writes by number through the file layer.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/hostdata/host_files.h"
#include "core/runtime/break_guard.h"
#include "core/runtime/exit_codes.h"
#include "tests/core/hostdata/host_files_fixture.h"
#include "tests/support/file_size_limit.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ExitCodeOf;
using testing::Lines;
using testing::ReadFile;
using testing::ReadRecordAt;
using testing::RecordCountOf;

// Every byte different from its neighbours, so that a shifted or partial record shows.
template <typename Record>
Record Patterned(uint8_t seed) {
  Record record;
  for (std::size_t i = 0; i < Record::kSize; ++i) {
    // Byte i gets (seed + 13 * i) mod 256; seed 1 gives 1, 14, 27 and on, so neighbouring bytes
    // always differ by 13.
    record.bytes()[i] = static_cast<uint8_t>(seed + i * 13);
  }
  return record;
}

// Adds to HostFilesTest one helper that checks a write and a read of the same record number
// against each other and against the file itself.
class RecordIoTest : public testing::HostFilesTest {
 protected:
  // Writes a patterned record 3 and checks it back through the layer and on disk.
  template <typename Record>
  void ExpectRoundTrip(const char* name, void (HostFiles::*write)(int32_t, const Record&),
                       void (HostFiles::*read)(int32_t, Record&)) {
    SCOPED_TRACE(name);
    // The seed is the record size cut to a byte, so each record type gets a pattern of its own.
    const Record record = Patterned<Record>(static_cast<uint8_t>(Record::kSize));
    (files_.get()->*write)(3, record);
    Record back;
    (files_.get()->*read)(3, back);
    EXPECT_EQ(back, record);
    // The layer's answer alone could come from memory; reading record 3 straight from the file
    // shows the write reached the disk at the right offset.
    EXPECT_EQ(ReadRecordAt<Record>(PathOf(name), 3), record);
    EXPECT_EQ(ReadRecordAt<Record>(PathOf(name), 2), Record());  // its neighbours untouched
    EXPECT_EQ(ReadRecordAt<Record>(PathOf(name), 4), Record());
  }
};

TEST_F(RecordIoTest, EveryRecordTypeRoundTripsThroughItsFile) {
  // Six messages make records 0 to 5, so the message file has a record 4 for the neighbour check.
  universe.messages.resize(6);
  Open();
  ExpectRoundTrip<UserRecord>("TWUSER.DAT", &HostFiles::WriteUser, &HostFiles::ReadUser);
  ExpectRoundTrip<ShipRecord>("TWSHIP.DAT", &HostFiles::WriteShip, &HostFiles::ReadShip);
  ExpectRoundTrip<PlanetRecord>("TWPLAN.DAT", &HostFiles::WritePlanet, &HostFiles::ReadPlanet);
  ExpectRoundTrip<PortRecord>("TWPORT.DAT", &HostFiles::WritePort, &HostFiles::ReadPort);
  ExpectRoundTrip<SectorRecord>("TWSECT.DAT", &HostFiles::WriteSector, &HostFiles::ReadSector);
  ExpectRoundTrip<CorpRecord>("TWCORP.DAT", &HostFiles::WriteCorp, &HostFiles::ReadCorp);
  ExpectRoundTrip<MessageRecord>("TWSMF.DAT", &HostFiles::WriteMessage, &HostFiles::ReadMessage);
  // No lines means none of the seven round trips reported an error.
  EXPECT_TRUE(lines().empty());
}

TEST_F(RecordIoTest, AWriteKeepsEveryByteTheSystemDoesNotName) {
  // Each user is patterned from its own index, so bytes that no field names hold values a rewrite
  // would have to keep.
  for (std::size_t n = 0; n < universe.users.size(); ++n) {
    universe.users[n] = Patterned<UserRecord>(static_cast<uint8_t>(n));
  }
  HostFiles& files = Open();
  const std::string before = ReadFile(PathOf("TWUSER.DAT"));

  UserRecord user;
  // Reading record 4 and writing it back unchanged must leave the file identical byte for byte,
  // which fails if the write rebuilds the record from its named fields alone.
  files.ReadUser(4, user);
  files.WriteUser(4, user);
  EXPECT_EQ(ReadFile(PathOf("TWUSER.DAT")), before);

  user.SetTurns(-2);
  files.WriteUser(4, user);
  std::string expected = before;
  // SetTurns(-2) stores 0xFFFE little-endian, so at 4 * kSize + kTurns the low byte 0xFE comes
  // first and 0xFF follows; no other byte of the file changes.
  const std::size_t turns = 4 * UserRecord::kSize + UserRecord::kTurns;
  expected[turns] = '\xFE';
  expected[turns + 1] = '\xFF';
  EXPECT_EQ(ReadFile(PathOf("TWUSER.DAT")), expected);
}

TEST_F(RecordIoTest, WritesPastTheEndExtendAndTheHeldCopyMatchesTheDisk) {
  HostFiles& files = Open();  // ten ships, records 0 to 10
  ShipRecord ship = Patterned<ShipRecord>(1);
  // Record 14 lies past the end, so this write adds records 11 to 14; the next two writes change
  // an existing record and then the new one again.
  files.WriteShip(14, ship);
  ship.SetSector(9);
  files.WriteShip(2, ship);
  files.WriteShip(14, Patterned<ShipRecord>(2));

  // The loop below reads all 15 records, so it must not run against a shorter file.
  ASSERT_EQ(RecordCountOf(PathOf("TWSHIP.DAT"), ShipRecord::kSize), 15);
  for (int n = 0; n < 15; ++n) {
    SCOPED_TRACE(n);
    ShipRecord held;
    files.ReadShip(n, held);
    EXPECT_EQ(held, ReadRecordAt<ShipRecord>(PathOf("TWSHIP.DAT"), n));
  }
  ShipRecord gap;
  files.ReadShip(12, gap);
  EXPECT_EQ(gap, ShipRecord());
  EXPECT_TRUE(lines().empty());
}

// ExitCodeOf gives the code each call stopped with; the report prints the number as passed, so
// INT32_MIN appears in full.
TEST_F(RecordIoTest, ANegativeRecordNumberStopsWithExitCodeOne) {
  HostFiles& files = Open();
  const std::string before = ReadFile(PathOf("TWSHIP.DAT"));
  UserRecord user;
  CorpRecord corp;
  const struct {
    const char* operation;
    std::function<void()> run;
    const char* number;
  } cases[] = {
      {"ReadUser", [&] { files.ReadUser(-1, user); }, "-1"},
      {"WriteShip", [&] { files.WriteShip(-7, ShipRecord()); }, "-7"},
      {"ReadCorp", [&] { files.ReadCorp(INT32_MIN, corp); }, "-2147483648"},
      {"WriteMessage", [&] { files.WriteMessage(-1, MessageRecord()); }, "-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    ClearLines();
    EXPECT_EQ(ExitCodeOf(c.run), exit_code::kFailure);
    EXPECT_EQ(lines(), (Lines{"**ERROR**", std::string("Negative Record Number passed to ") +
                                               c.operation + "() - Record #" + c.number}));
  }
  // The refused WriteShip(-7) left the ship file as it was.
  EXPECT_EQ(ReadFile(PathOf("TWSHIP.DAT")), before);
}

TEST_F(RecordIoTest, AReadPastTheEndStopsWithTheFileExitCode) {
  universe.corps.resize(7);  // records 0 to 6
  HostFiles& files = Open();
  // Each number lies past the end of its file: seven corps end at 6 and 1000 is far beyond the
  // ships. The error number is 100 throughout, but the exit code is the file's own, from 2 for
  // corps to 9 for users.
  const struct {
    const char* name;
    std::function<void()> run;
    int32_t number;
    int exit_code;
  } cases[] = {
      {"TWCORP.DAT",
       [&] {
         CorpRecord r;
         files.ReadCorp(7, r);
       },
       7, 2},
      {"TWSMF.DAT",
       [&] {
         MessageRecord r;
         files.ReadMessage(1, r);
       },
       1, 4},
      {"TWPLAN.DAT",
       [&] {
         PlanetRecord r;
         files.ReadPlanet(11, r);
       },
       11, 5},
      {"TWPORT.DAT",
       [&] {
         PortRecord r;
         files.ReadPort(11, r);
       },
       11, 6},
      {"TWSECT.DAT",
       [&] {
         SectorRecord r;
         files.ReadSector(21, r);
       },
       21, 7},
      {"TWSHIP.DAT",
       [&] {
         ShipRecord r;
         files.ReadShip(1000, r);
       },
       1000, 8},
      {"TWUSER.DAT",
       [&] {
         UserRecord r;
         files.ReadUser(11, r);
       },
       11, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLines();
    EXPECT_EQ(ExitCodeOf(c.run), c.exit_code);
    EXPECT_EQ(lines(), (Lines{"**ERROR** [100] - Disk read error.",
                              "This error occurred: READING Record #" + std::to_string(c.number) +
                                  ", " + PathOf(c.name)}));
  }
}

TEST_F(RecordIoTest, AFailedWriteNamesItsFile) {
  universe.Write(tmp_.path().string());
  HostFiles& files = OpenWritten();
  // While disk_full lives the file size limit is zero; the test relies on that refusing even the
  // in-place write of record 3.
  const testing::FileSizeLimit disk_full(0);
  const std::string write_error = "**ERROR** [101] - Disk write error.";
  EXPECT_EQ(ExitCodeOf([&] { files.WriteShip(3, ShipRecord()); }), exit_code::kShipFile);
  EXPECT_EQ(lines(), (Lines{write_error,
                            "This error occurred: WRITING Record #3, " + PathOf("TWSHIP.DAT")}));
  ClearLines();
  // Unlike the ship report, the message report names the file but not the record number.
  EXPECT_EQ(ExitCodeOf([&] { files.WriteMessage(3, MessageRecord()); }), exit_code::kMessageFile);
  EXPECT_EQ(lines(), (Lines{write_error, "This error occurred: WRITING " + PathOf("TWSMF.DAT")}));
}

TEST_F(RecordIoTest, ABreakStopsBeforeTheNextRecordIsWritten) {
  HostFiles& files = Open();
  const std::string before = ReadFile(PathOf("TWUSER.DAT"));
  UserRecord user;
  user.SetTraderName("Zed");
  // The break is requested before the write, so WriteUser must stop without touching record 1; the
  // flag is cleared before any check so later tests do not inherit it.
  SetBreakRequested(true);
  const int code = ExitCodeOf([&] { files.WriteUser(1, user); });
  SetBreakRequested(false);
  EXPECT_EQ(code, exit_code::kInterrupted);
  EXPECT_EQ(ReadFile(PathOf("TWUSER.DAT")), before);
  EXPECT_EQ(lines(), Lines{"\xAF Interrupted: stopping between records..."});
}

// A scan for one sector passes over the records known to lie elsewhere, and only those: a record
// that would have to be read to tell (past the end of its file) is read, and fails as reads do.
TEST_F(RecordIoTest, RecordsElsewhereAreKnownWithoutAReadAndFollowEveryWrite) {
  universe.ships[3].SetSector(5);
  universe.planets[4].SetSector(5);
  HostFiles& files = Open();
  EXPECT_FALSE(files.ShipElsewhere(3, 5));
  EXPECT_TRUE(files.ShipElsewhere(3, 6));
  EXPECT_FALSE(files.PlanetElsewhere(4, 5));
  EXPECT_TRUE(files.PlanetElsewhere(4, 6));
  EXPECT_TRUE(files.ShipElsewhere(4, 5)) << "an empty record lies in sector 0";

  ShipRecord ship = universe.ships[3];
  ship.SetSector(6);
  // The answer for ship 3 follows its new sector at once, with no reopening in between.
  files.WriteShip(3, ship);
  EXPECT_TRUE(files.ShipElsewhere(3, 5));
  EXPECT_FALSE(files.ShipElsewhere(3, 6));

  const int32_t past_ships = RecordCountOf(PathOf("TWSHIP.DAT"), ShipRecord::kSize);
  const int32_t past_planets = RecordCountOf(PathOf("TWPLAN.DAT"), PlanetRecord::kSize);
  // Sector 0 is included because an empty record lies there: a record past the end must not pass
  // for an empty one, and 65535 is the top of the field. False means the caller must read.
  for (uint16_t sector : {0, 5, 65535}) {
    EXPECT_FALSE(files.ShipElsewhere(past_ships, sector));
    EXPECT_FALSE(files.PlanetElsewhere(past_planets, sector));
    EXPECT_FALSE(files.ShipElsewhere(-1, sector));
  }
}

}  // namespace
}  // namespace zorv
