#ifndef ZORV_TOOLS_TWSUMMARY_GAME_SNAPSHOT_H_
#define ZORV_TOOLS_TWSUMMARY_GAME_SNAPSHOT_H_

// A game data directory read whole into memory, for tools that look at it without changing it:
// the configuration and every record of the files the faction lives in.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hostdata/records.h"

namespace zorv {

// A game file that is missing or unreadable.
class SnapshotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of one record file; a record past its end reads as an empty record.
class RecordBlock {
 public:
  RecordBlock() = default;
  RecordBlock(std::string bytes, std::size_t record_size)
      : bytes_(std::move(bytes)), record_size_(record_size) {}

  const std::string& bytes() const { return bytes_; }
  int32_t Count() const { return static_cast<int32_t>(bytes_.size() / record_size_); }

  template <typename Record>
  Record Get(int32_t number) const {
    Record record;
    const std::size_t at = static_cast<std::size_t>(number) * Record::kSize;
    if (number >= 0 && at + Record::kSize <= bytes_.size()) {
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), Record::kSize,
                  record.bytes().begin());
    }
    return record;
  }

 private:
  std::string bytes_;
  std::size_t record_size_ = 1;
};

struct GameSnapshot {
  GameConfigRecord config;
  RecordBlock users, ships, planets, ports, sectors, corps;

  UserRecord User(int32_t n) const { return users.Get<UserRecord>(n); }
  ShipRecord Ship(int32_t n) const { return ships.Get<ShipRecord>(n); }
  PlanetRecord Planet(int32_t n) const { return planets.Get<PlanetRecord>(n); }
  SectorRecord Sector(int32_t n) const { return sectors.Get<SectorRecord>(n); }
  CorpRecord Corp(int32_t n) const { return corps.Get<CorpRecord>(n); }
};

// Reads the directory's files, found in any letter case; throws SnapshotError.
GameSnapshot ReadGameSnapshot(const std::string& dir);

// A whole file's bytes; throws SnapshotError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// ZORVASHI.DAT of a module folder: the home sector and the corporation, 0 when unreadable.
struct FactionHome {
  int home_sector = 0;
  int corporation = 0;
};
FactionHome ReadFactionHome(const std::string& path);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWSUMMARY_GAME_SNAPSHOT_H_
