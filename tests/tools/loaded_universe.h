/*
 * Reads a generated directory back into records. Load reads each file by its fixed upper-case
 * name, and ReadRecords cuts one file into records of Record::kSize bytes. The configuration keeps
 * its raw bytes next to the decoded record, so tests can check the file's length. The journal is
 * kept as raw bytes only. OwnerValid checks an owner code against the users and corporations that
 * were loaded.
 */
#ifndef ZORV_TESTS_TOOLS_LOADED_UNIVERSE_H_
#define ZORV_TESTS_TOOLS_LOADED_UNIVERSE_H_

// A generated data directory read back from the disk, record by record, for the tests that check
// what the generator wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/records.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"
#include "tests/support/temp_dir.h"

namespace zorv::testing {

// Every file of a generated directory, read back from the disk.
struct Loaded {
  // The whole of TWCFIG.DAT; config holds only its first kSize bytes.
  std::string config_bytes;
  GameConfigRecord config;
  std::vector<SectorRecord> sectors;
  std::vector<UserRecord> users;
  std::vector<ShipRecord> ships;
  std::vector<PlanetRecord> planets;
  std::vector<PortRecord> ports;
  std::vector<CorpRecord> corps;
  std::vector<MessageRecord> messages;
  std::string journal_bytes;

  int MaxSectors() const { return config.MaxSectors(); }
  // A user code must index the users read and be in use. Any other code counts only if it is a
  // corporation code whose number is from 1 up to the last corporation record and that corporation
  // is in use. A code that is neither gives corp 0, so the result is false.
  bool OwnerValid(OwnerCode code) const {
    if (IsUserOwner(code)) {
      return code < static_cast<int>(users.size()) && UserInUse(users[code]);
    }
    const int corp = IsCorporationOwner(code) ? CorporationOfOwner(code) : 0;
    return corp >= 1 && corp < static_cast<int>(corps.size()) && CorpInUse(corps[corp]);
  }
};

template <typename Record>
inline std::vector<Record> ReadRecords(const std::string& path) {
  const std::string bytes = ReadFile(path);
  // EXPECT rather than ASSERT keeps the test going. Any partial record at the end is dropped by
  // the division below.
  EXPECT_EQ(bytes.size() % Record::kSize, 0u) << path;
  std::vector<Record> records(bytes.size() / Record::kSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * Record::kSize), Record::kSize,
                records[i].bytes().begin());
  }
  return records;
}

inline Loaded Load(const std::string& dir) {
  Loaded u;
  u.config_bytes = ReadFile(dir + "/TWCFIG.DAT");
  // The min keeps a short file from being read past its end; the rest of the record keeps its
  // default bytes.
  std::copy_n(u.config_bytes.begin(), std::min(u.config_bytes.size(), GameConfigRecord::kSize),
              u.config.bytes().begin());
  // A missing file reads as empty and gives no records, rather than failing here.
  u.sectors = ReadRecords<SectorRecord>(dir + "/TWSECT.DAT");
  u.users = ReadRecords<UserRecord>(dir + "/TWUSER.DAT");
  u.ships = ReadRecords<ShipRecord>(dir + "/TWSHIP.DAT");
  u.planets = ReadRecords<PlanetRecord>(dir + "/TWPLAN.DAT");
  u.ports = ReadRecords<PortRecord>(dir + "/TWPORT.DAT");
  u.corps = ReadRecords<CorpRecord>(dir + "/TWCORP.DAT");
  u.messages = ReadRecords<MessageRecord>(dir + "/TWSMF.DAT");
  u.journal_bytes = ReadFile(dir + "/TWOPENG.DAT");
  return u;
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_TOOLS_LOADED_UNIVERSE_H_
