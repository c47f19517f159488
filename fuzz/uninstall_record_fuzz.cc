// ZORVASHI.UI with any content, read line by line as the uninstaller reads it against a universe
// of any size: every line is whole and at most 255 characters, its sector is the number of its
// first four columns, only a sector of the universe would be restored, and the name it gets back
// fits the sector record's field and reads back from it unchanged, the record's other bytes kept.
// A line the installer could have written reads back as the sector and name it was written from.
//
// Input: bytes 0 and 1 the universe's MaxSectors (1 to 5000), then the file's bytes.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/faction/uninstall_record.h"
#include "core/hostdata/sector_record.h"
#include "core/runtime/io_error.h"
#include "core/runtime/text.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace zorv;

void CheckRestoredName(const UninstallEntry& entry, const uint8_t* filler) {
  const std::string restored = NebulaNameToRestore(entry.name);
  fuzz::Require(restored.size() <= SectorRecord::kNebulaNameCapacity);
  fuzz::Require(restored.empty() || entry.name.front() != '*');
  SectorRecord sector;
  std::memcpy(sector.data(), filler, SectorRecord::kSize);
  SectorRecord before = sector;
  sector.SetNebulaName(restored);
  fuzz::Require(sector.NebulaName() == restored);
  const std::size_t field_end = SectorRecord::kNebulaName + 1 + SectorRecord::kNebulaNameCapacity;
  fuzz::Require(std::equal(sector.data() + field_end, sector.data() + SectorRecord::kSize,
                           before.data() + field_end));
}

// The line the installer writes for the entry's sector and name reads back as the same entry.
void CheckLineRoundTrip(const UninstallEntry& entry) {
  if (entry.sector < 1 || entry.sector > kHighestRecordedSector) return;
  const std::string line = UninstallLine(entry.sector, entry.name);
  const UninstallEntry again = ParseUninstallLine(line.substr(0, line.size() - 2));
  fuzz::Require(again.sector == entry.sector);
  fuzz::Require(again.name == entry.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const uint16_t max_sectors = static_cast<uint16_t>((data[0] | (data[1] << 8)) % 5000 + 1);
  const std::string path = fuzz::ScratchFile(std::string(kUninstallFileName), data + 2, size - 2);
  // Bytes of no meaning around the name field, to see that restoring keeps them.
  uint8_t filler[SectorRecord::kSize];
  for (std::size_t i = 0; i < sizeof filler; ++i) filler[i] = static_cast<uint8_t>(i * 37 + size);

  UninstallReader reader;
  fuzz::Require(reader.Open(path) == io_error::kNone);
  UninstallEntry entry;
  std::size_t lines = 0;
  while (reader.Next(entry)) {
    ++lines;
    fuzz::Require(lines <= size - 1);
    fuzz::Require(entry.line.size() <= 255);
    fuzz::Require(entry.line.find_first_of("\r\n") == std::string::npos);
    fuzz::Require(entry.sector == TextToNumber(std::string_view(entry.line).substr(0, 4)));
    fuzz::Require(entry.line.size() <= 4 ? entry.name.empty() : entry.name == entry.line.substr(4));
    if (!IsUniverseSector(entry.sector, max_sectors)) continue;
    fuzz::Require(entry.sector >= 1 && entry.sector <= max_sectors);
    CheckRestoredName(entry, filler);
    CheckLineRoundTrip(entry);
  }
  reader.Close();
  return 0;
}
