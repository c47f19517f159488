/*
 * Tests the record scans over a small universe that the HostFilesTest fixture writes to disk.
 * FindEmpty* returns the first free record from 1 up to a kind's limit, or 0 when none is free,
 * and CountFree* counts the free ones in that range. The Kind table lets one loop run the same
 * cases over users, ships, planets and corporations. When a file is shorter than its limit, a scan
 * that reads past the end prints a disk read error naming the record and file, and exits with that
 * file's code. The Clear* functions are checked against the matching Clear*Fields and for writing
 * only the chosen record.
 */
#include "core/hostdata/record_scans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/hostdata/records.h"
#include "core/runtime/exit_codes.h"
#include "tests/core/hostdata/host_files_fixture.h"

namespace zorv {
namespace {

using testing::ExitCodeOf;
using testing::Lines;
using testing::MiniUniverse;
using testing::MiniUniverseSize;
using testing::ReadFile;
using testing::ReadRecordAt;

// The limit of 4 that kKinds gives users, ships and planets matches these counts.
constexpr MiniUniverseSize kSmall{.sectors = 20, .users = 4, .ships = 4, .planets = 4};

// One kind of record that the scans search: how to make a record of it in use or free, and the
// search and the count over its file.
struct Kind {
  const char* name;
  int limit;
  // Marks record n in use or free and also fills whatever else that kind needs to count as in use,
  // such as both names for users or a nonzero sector for ships.
  std::function<void(MiniUniverse&, int, bool)> set_in_use;
  std::function<void(MiniUniverse&, int)> resize;
  std::function<uint16_t(HostFiles&)> find;
  std::function<uint16_t(HostFiles&)> count;
};

const Kind kKinds[] = {
    {"users", 4,
     [](MiniUniverse& u, int n, bool in_use) {
       u.users[n].SetInUse(in_use ? 1 : 0);
       u.users[n].SetTraderName("Trader");
       u.users[n].SetLoginName("LOGIN");
     },
     [](MiniUniverse& u, int size) { u.users.resize(size); }, FindEmptyUser, CountFreeUsers},
    {"ships", 4,
     [](MiniUniverse& u, int n, bool in_use) {
       u.ships[n].SetInUse(in_use ? 1 : 0);
       u.ships[n].SetSector(3);
     },
     [](MiniUniverse& u, int size) { u.ships.resize(size); }, FindEmptyShip, CountFreeShips},
    {"planets", 4,
     [](MiniUniverse& u, int n, bool in_use) {
       u.planets[n].SetInUse(in_use ? 1 : 0);
       u.planets[n].SetSector(3);
     },
     [](MiniUniverse& u, int size) { u.planets.resize(size); }, FindEmptyPlanet, CountFreePlanets},
    {"corporations", 50,
     [](MiniUniverse& u, int n, bool in_use) {
       u.corps[n].SetCorpName("CORP");
       // A corporation counts as in use only when it has a CEO name, so the free case keeps the
       // corporation name and blanks the CEO.
       u.corps[n].SetCeoName(in_use ? "Chief" : "");
     },
     [](MiniUniverse& u, int size) { u.corps.resize(size); }, FindEmptyCorp, CountFreeCorps},
};

class RecordScansTest : public testing::HostFilesTest {
 protected:
  RecordScansTest() { universe = MiniUniverse(kSmall); }
};

TEST_F(RecordScansTest, SearchesAndCountsCoverRecordsOneToTheLimit) {
  // Record 0 and the record past the limit are free in every case and never count.
  const struct {
    std::set<int> free;
    int first;
  } cases[] = {{{}, 0}, {{1}, 1}, {{2, 4}, 2}, {{1, 2, 3, 4}, 1}};
  for (const Kind& kind : kKinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << kind.name << ", first free " << c.first);
      universe = MiniUniverse(kSmall);
      // Resizing to limit + 2 gives records 0 to limit + 1, so one record lies beyond the scanned
      // range.
      kind.resize(universe, kind.limit + 2);
      for (int n = 1; n <= kind.limit; ++n) kind.set_in_use(universe, n, c.free.count(n) == 0);
      HostFiles& files = Open();
      EXPECT_EQ(kind.find(files), c.first);
      // Only free records from 1 to the limit count, so the count equals the size of the free set
      // even though the records outside that range are free too.
      EXPECT_EQ(kind.count(files), c.free.size());
      EXPECT_EQ(lines(), Lines{});
    }
  }
}

TEST_F(RecordScansTest, HalfClearedUsersAndDestroyedShipsAreFree) {
  for (int n = 1; n <= 4; ++n) {
    kKinds[0].set_in_use(universe, n, true);
    kKinds[1].set_in_use(universe, n, true);
  }
  universe.users[3].SetLoginName("");  // the flag is still set
  universe.ships[2].SetSector(0);
  HostFiles& files = Open();
  EXPECT_EQ(FindEmptyUser(files), 3);
  EXPECT_EQ(CountFreeUsers(files), 1);
  EXPECT_EQ(FindEmptyShip(files), 2);
  EXPECT_EQ(CountFreeShips(files), 1);
}

TEST_F(RecordScansTest, AFileShorterThanItsLimitFailsAtTheFirstMissingRecord) {
  // A search stops at the first free record before the gap; a count goes on into it.
  universe.corps.resize(6);  // records 0 to 5
  for (int n = 1; n <= 5; ++n) kKinds[3].set_in_use(universe, n, n != 4);
  HostFiles& files = Open();
  // Record 4 is free, so the search returns before it would reach the absent record 6.
  EXPECT_EQ(FindEmptyCorp(files), 4);
  const Lines report = {"**ERROR** [100] - Disk read error.",
                        "This error occurred: READING Record #6, " + PathOf("TWCORP.DAT")};
  // The count reads on to record 6, past the file's end; the failure prints the disk read error
  // and ends with the corporation file's exit code.
  EXPECT_EQ(ExitCodeOf([&] { CountFreeCorps(files); }), exit_code::kCorpFile);
  EXPECT_EQ(lines(), report);

  ClearLines();
  CorpRecord corp;
  corp.SetCorpName("CORP");
  corp.SetCeoName("Chief");
  // With record 4 in use, the search finds no free record among 1 to 5 and must read record 6, so
  // it now fails the same way.
  files.WriteCorp(4, corp);
  EXPECT_EQ(ExitCodeOf([&] { FindEmptyCorp(files); }), exit_code::kCorpFile);
  EXPECT_EQ(lines(), report);
}

// A record whose every byte differs from its neighbours, so that any stray write shows.
template <typename Record>
Record Patterned(uint8_t seed) {
  Record record;
  for (std::size_t i = 0; i < Record::kSize; ++i) {
    // Byte i is seed + 11i modulo 256; for seed 3 the bytes run 3, 14, 25 and wrap to 11 at i =
    // 24.
    record.bytes()[i] = static_cast<uint8_t>(seed + i * 11);
  }
  return record;
}

TEST_F(RecordScansTest, ClearUserWritesACopyWithTheStartDay) {
  for (int n = 0; n <= 4; ++n) universe.users[n] = Patterned<UserRecord>(static_cast<uint8_t>(n));
  universe.config.SetStartDay(1234);
  universe.config.SetCurrentDay(4321);
  HostFiles& files = Open();
  const std::string before = ReadFile(PathOf("TWUSER.DAT"));
  UserRecord user;
  files.ReadUser(3, user);

  ClearUser(files, user, 3);
  UserRecord expected = universe.users[3];
  // The expected record is cleared with the start day 1234, not the current day 4321, so the
  // written LastDay must come from the start day.
  ClearUserFields(expected, 1234);
  const UserRecord written = ReadRecordAt<UserRecord>(PathOf("TWUSER.DAT"), 3);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(written.LastDay(), 1234);
  EXPECT_FALSE(UserInUse(written));
  std::string rest = ReadFile(PathOf("TWUSER.DAT"));
  // Copying the original bytes of record 3 back over the new file gives the old file only if the
  // write changed nothing outside record 3.
  rest.replace(3 * UserRecord::kSize, UserRecord::kSize, before, 3 * UserRecord::kSize,
               UserRecord::kSize);
  EXPECT_EQ(rest, before);  // no other record touched
}

TEST_F(RecordScansTest, ClearShipPlanetAndCorpClearTheCallersRecordAndWriteIt) {
  universe.ships[2] = Patterned<ShipRecord>(1);
  universe.planets[2] = Patterned<PlanetRecord>(2);
  universe.corps[2] = Patterned<CorpRecord>(3);
  HostFiles& files = Open();

  ShipRecord ship = universe.ships[2];
  ClearShip(files, ship, 2);
  ShipRecord cleared_ship = universe.ships[2];
  ClearShipFields(cleared_ship);
  // Unlike the ClearUser test, these check that the caller's own record is cleared in place and
  // that the file then holds those same bytes.
  EXPECT_EQ(ship, cleared_ship);
  EXPECT_EQ(ReadRecordAt<ShipRecord>(PathOf("TWSHIP.DAT"), 2), ship);

  PlanetRecord planet = universe.planets[2];
  ClearPlanet(files, planet, 2);
  PlanetRecord cleared_planet = universe.planets[2];
  ClearPlanetFields(cleared_planet);
  EXPECT_EQ(planet, cleared_planet);
  EXPECT_EQ(ReadRecordAt<PlanetRecord>(PathOf("TWPLAN.DAT"), 2), planet);

  CorpRecord corp = universe.corps[2];
  ClearCorp(files, corp, 2);
  CorpRecord cleared_corp = universe.corps[2];
  ClearCorpFields(cleared_corp);
  EXPECT_EQ(corp, cleared_corp);
  EXPECT_EQ(corp.DateFounded(), "        ");
  EXPECT_EQ(ReadRecordAt<CorpRecord>(PathOf("TWCORP.DAT"), 2), corp);

  // The record was written where asked and nowhere else.
  EXPECT_EQ(ReadRecordAt<ShipRecord>(PathOf("TWSHIP.DAT"), 1), ShipRecord());
  EXPECT_EQ(ReadRecordAt<ShipRecord>(PathOf("TWSHIP.DAT"), 3), ShipRecord());
  EXPECT_EQ(lines(), Lines{});
}

}  // namespace
}  // namespace zorv
