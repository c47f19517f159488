/*
 * Builds a small game universe in memory as vectors of fixed-size records, writes each vector to
 * its game file, and reads single records back by their offset. The constructor sizes each vector
 * and fills in the game configuration. Link, LinkOneWay and LinkChain then add warps between
 * sectors. Write puts every file on disk at once.
 */
#include "tests/support/mini_universe.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zorv::testing {
namespace {

// Writes each record's kSize raw bytes back to back with no header, so record n sits at byte
// n*kSize; an existing file is truncated first.
template <typename Record>
void WriteRecords(const std::string& path, const std::vector<Record>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  for (const Record& r : records) {
    out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.kSize));
  }
}

// Fills the first empty warp slot of the six, where a value of 0 marks a slot as empty; a seventh
// link throws instead of overwriting a warp.
void AddWarp(SectorRecord& sector, uint16_t to) {
  for (int slot = 1; slot <= 6; ++slot) {
    if (sector.Warp(slot) == 0) {
      sector.SetWarp(slot, to);
      return;
    }
  }
  throw std::logic_error("sector has six warps already");
}

}  // namespace

// Each vector holds one record more than its count, so numbers 1..count index it directly and
// record 0 is written too; the configuration's maxima keep the counts without that extra record.
MiniUniverse::MiniUniverse(MiniUniverseSize size)
    : users(size.users + 1u),
      ships(size.ships + 1u),
      planets(size.planets + 1u),
      ports(size.ports + 1u),
      sectors(size.sectors + 1u),
      corps(51),
      messages(1) {
  config.SetMaxSectors(size.sectors);
  config.SetMaxUsers(size.users);
  config.SetMaxShips(size.ships);
  config.SetMaxPlanets(size.planets);
  config.SetMaxPorts(size.ports);
  config.SetStartDay(13000);
  config.SetCurrentDay(13900);  // as a game some years old keeps it
  config.SetGameTurnsPerDay(250);
  config.SetMaxPlanetsPerSector(5);
  config.SetMaxCorpMembers(5);
  config.SetDeathDelay(2);
  for (int i = 1; i <= 3; ++i) {
    // Special port i is sector 10+i only when the universe reaches that sector; e.g. 12 sectors
    // gives ports 11, 12 and 0.
    config.SetSpecialPort(i, size.sectors >= 10 + i ? static_cast<uint16_t>(10 + i) : 0);
  }
  messages[0].SetRecipient(1);
  messages[0].SetTime("07:05:09 PM");
  messages[0].SetDate("01/21/38");
}

void MiniUniverse::Link(uint16_t a, uint16_t b) {
  AddWarp(sectors.at(a), b);
  AddWarp(sectors.at(b), a);
}

void MiniUniverse::LinkOneWay(uint16_t a, uint16_t b) { AddWarp(sectors.at(a), b); }

void MiniUniverse::LinkChain() {
  // Links 1 and 2, then 2 and 3, and so on up to the last sector, both ways; sector 0 gets no
  // warps.
  for (std::size_t s = 1; s + 1 < sectors.size(); ++s) {
    Link(static_cast<uint16_t>(s), static_cast<uint16_t>(s + 1));
  }
}

void MiniUniverse::Write(const std::string& dir) const {
  // Accepts a folder with or without a trailing slash.
  const std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  WriteRecords(d + "TWCFIG.DAT", std::vector<GameConfigRecord>{config});
  WriteRecords(d + "TWUSER.DAT", users);
  WriteRecords(d + "TWSHIP.DAT", ships);
  WriteRecords(d + "TWPLAN.DAT", planets);
  WriteRecords(d + "TWPORT.DAT", ports);
  WriteRecords(d + "TWSECT.DAT", sectors);
  WriteRecords(d + "TWCORP.DAT", corps);
  WriteRecords(d + "TWSMF.DAT", messages);
  WriteRecords(d + "TWOPENG.DAT", journal);
}

std::vector<uint8_t> ReadRawRecord(const std::string& path, std::size_t record_size, int n) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(record_size) * n);
  std::vector<uint8_t> bytes(record_size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(record_size));
  // Throws when the file is missing or ends before record n is complete, since gcount then falls
  // short.
  if (in.gcount() != static_cast<std::streamsize>(record_size)) {
    throw std::runtime_error("no record " + std::to_string(n) + " in " + path);
  }
  return bytes;
}

int RecordCountOf(const std::string& path, std::size_t record_size) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Returns -1 for a file that cannot be opened; a trailing partial record is dropped by the
  // integer division, e.g. 250 bytes at a record size of 100 gives 2.
  if (!in) return -1;
  return static_cast<int>(static_cast<std::size_t>(in.tellg()) / record_size);
}

}  // namespace zorv::testing
