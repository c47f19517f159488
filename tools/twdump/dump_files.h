#ifndef ZORV_TOOLS_TWDUMP_DUMP_FILES_H_
#define ZORV_TOOLS_TWDUMP_DUMP_FILES_H_

// The game files of a data directory as blocks of readable lines: which files there are, which
// of their records are in use, and the dumps of a whole directory, a file or one record.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/twdump/record_text.h"

namespace zorv {

enum class DumpKind { kConfig, kSector, kUser, kShip, kPlanet, kPort, kCorp, kMessage, kJournal };

struct DumpFileInfo {
  DumpKind kind;
  std::string_view file_name;  // as the game names it, "TWSECT.DAT"
  std::string_view alias;      // the short name, "sect"
  std::size_t record_size;
};

// Every file, in the order of a whole-directory dump: the configuration first.
const std::vector<DumpFileInfo>& DumpFiles();
// By file name or short name in any letter case (also "sector", "msg", "cfg" and the like);
// nullptr for a name that is none of them.
const DumpFileInfo* FindDumpFile(std::string_view name);

// A file that is missing, unreadable or shorter than the game configuration says.
class DumpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a whole-file dump shows the record: users, ships, planets, ports and corporations in
// use as the game tests it; every sector, message and journal line.
bool RecordInUse(DumpKind kind, const uint8_t* record);

// "TWSECT.DAT #12" and the record's field lines. The visited bits of a user record are listed up
// to max_sectors.
Lines RecordBlock(const DumpFileInfo& file, int32_t number, const uint8_t* record,
                  uint16_t max_sectors);

// The configuration and every record in use of every file, record 0 left out except for the
// configuration and the journal, whose lines start at 0. Blocks are parted by empty lines.
Lines DumpDirectory(const std::string& dir);
// Every record in use of one file, numbered as above, up to the configuration's count (50
// corporations; every whole record of the message file and the journal).
Lines DumpFileRecords(const std::string& dir, const DumpFileInfo& file);
// One record, in use or not, record 0 included.
Lines DumpOneRecord(const std::string& dir, const DumpFileInfo& file, int32_t number);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWDUMP_DUMP_FILES_H_
