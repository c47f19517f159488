#ifndef ZORV_TESTS_SUPPORT_MINI_UNIVERSE_H_
#define ZORV_TESTS_SUPPORT_MINI_UNIVERSE_H_

// A small game data directory built record by record, for tests that need a handful of sectors,
// users or messages set up just so. Each file holds record 0 plus the configured count of
// records; everything starts zeroed, and the test fills what it needs before Write().

#include <cstdint>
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

namespace zorv::testing {

struct MiniUniverseSize {
  uint16_t sectors = 20;
  uint16_t users = 10;
  uint16_t ships = 10;
  uint16_t planets = 10;
  uint16_t ports = 10;
};

class MiniUniverse {
 public:
  // The configuration's counts follow the size; the game started on day 13000 and today is 13900
  // (01/21/38), 250 turns a day, 5 planets a sector, 5 corporation members, special ports 11, 12,
  // 13 where the universe has them (otherwise 0), a death delay of 2 days.
  explicit MiniUniverse(MiniUniverseSize size = {});

  GameConfigRecord config;
  std::vector<UserRecord> users;  // index = record number; [0] is record 0
  std::vector<ShipRecord> ships;
  std::vector<PlanetRecord> planets;
  std::vector<PortRecord> ports;
  std::vector<SectorRecord> sectors;
  std::vector<CorpRecord> corps;        // 51 records
  std::vector<MessageRecord> messages;  // just the placeholder record 0
  std::vector<JournalRecord> journal;   // empty

  // Two-way warps between a and b, in their first empty slots.
  void Link(uint16_t a, uint16_t b);
  // A one-way warp from a to b in a's first empty slot.
  void LinkOneWay(uint16_t a, uint16_t b);
  // Sectors 1-2-3-...-n linked in a two-way chain.
  void LinkChain();

  // Writes every file into dir (which must exist), with upper-case names.
  void Write(const std::string& dir) const;
};

// Record number n of a game file, read straight from the disk, and the number of whole records.
std::vector<uint8_t> ReadRawRecord(const std::string& path, std::size_t record_size, int n);
int RecordCountOf(const std::string& path, std::size_t record_size);

template <typename Record>
Record ReadRecordAt(const std::string& path, int n) {
  Record record;
  const auto bytes = ReadRawRecord(path, Record::kSize, n);
  std::copy(bytes.begin(), bytes.end(), record.bytes().begin());
  return record;
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_MINI_UNIVERSE_H_
