/*
 * Turns the game's record files into text lines, one block per record, for a dump tool. DumpFiles
 * is the table of the nine files with their record sizes and short names, and FindDumpFile maps
 * what a sysop types onto that table. GameFile loads a whole file into memory. AppendFile takes
 * the range of records from the configuration record, or from the file's length for the messages
 * and the journal. It checks that the file holds those records, skips records not in use and
 * renders the rest with RecordBlock. Every problem is thrown as DumpError, which stops the whole
 * dump.
 */
#include "tools/twdump/dump_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/hostdata/data_dir.h"
#include "core/hostdata/records.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// The game keeps 50 corporations, and the visited bits end at sector 5000.
constexpr int kCorporations = 50;
constexpr uint16_t kLargestUniverse = 5000;

struct Alias {
  std::string_view name;
  DumpKind kind;
};
// Other names a sysop may type besides the file name, its stem and the short name.
constexpr std::array<Alias, 14> kAliases = {{
    {"cfg", DumpKind::kConfig},
    {"cfig", DumpKind::kConfig},
    {"sector", DumpKind::kSector},
    {"sectors", DumpKind::kSector},
    {"users", DumpKind::kUser},
    {"ships", DumpKind::kShip},
    {"plan", DumpKind::kPlanet},
    {"planets", DumpKind::kPlanet},
    {"ports", DumpKind::kPort},
    {"corps", DumpKind::kCorp},
    {"smf", DumpKind::kMessage},
    {"message", DumpKind::kMessage},
    {"messages", DumpKind::kMessage},
    {"openg", DumpKind::kJournal},
}};

// Copies exactly Record::kSize bytes, so the caller must already have checked that a whole record
// lies at bytes.
template <typename Record>
Record Copy(const uint8_t* bytes) {
  Record record;
  std::copy(bytes, bytes + Record::kSize, record.bytes().begin());
  return record;
}

Lines Fields(DumpKind kind, const uint8_t* r, uint16_t max_sectors) {
  switch (kind) {
    case DumpKind::kConfig:
      return ConfigFields(Copy<GameConfigRecord>(r));
    case DumpKind::kSector:
      return SectorFields(Copy<SectorRecord>(r));
    case DumpKind::kUser:
      return UserFields(Copy<UserRecord>(r), max_sectors);
    case DumpKind::kShip:
      return ShipFields(Copy<ShipRecord>(r));
    case DumpKind::kPlanet:
      return PlanetFields(Copy<PlanetRecord>(r));
    case DumpKind::kPort:
      return PortFields(Copy<PortRecord>(r));
    case DumpKind::kCorp:
      return CorpFields(Copy<CorpRecord>(r));
    case DumpKind::kMessage:
      return MessageFields(Copy<MessageRecord>(r));
    case DumpKind::kJournal:
      return JournalFields(Copy<JournalRecord>(r));
  }
  return {};
}

// A game file's bytes, found in the directory in any letter case.
class GameFile {
 public:
  // Reads the whole file at construction; an open failure reports errno's text.
  GameFile(const std::string& dir, const DumpFileInfo& info) : info_(info) {
    path_ = ResolveGameFile(NormaliseDataDir(dir), info.file_name);
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw DumpError("cannot open " + path_ + ": " + std::strerror(errno));
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw DumpError("cannot read " + path_);
  }

  // Counts whole records only: 10 bytes of 4-byte records give 2, and HasPartialRecord is then
  // true.
  int32_t RecordCount() const { return static_cast<int32_t>(bytes_.size() / info_.record_size); }
  const uint8_t* Record(int32_t n) const { return bytes_.data() + n * info_.record_size; }
  bool HasPartialRecord() const { return bytes_.size() % info_.record_size != 0; }

  [[noreturn]] void ThrowShort(int32_t needed) const {
    throw DumpError(path_ + " is short: it holds " + std::to_string(bytes_.size()) +
                    " bytes, where " + std::to_string(needed) + " records of " +
                    std::to_string(info_.record_size) + " bytes are needed");
  }
  void RequireRecords(int32_t needed) const {
    if (RecordCount() < needed) ThrowShort(needed);
  }

 private:
  // A reference, so the info must outlive the file; the entries of DumpFiles' static table do.
  const DumpFileInfo& info_;
  std::string path_;
  std::vector<uint8_t> bytes_;
};

// Falls back to the first entry, the configuration file, when no entry has the kind.
const DumpFileInfo& InfoOf(DumpKind kind) {
  for (const DumpFileInfo& info : DumpFiles()) {
    if (info.kind == kind) return info;
  }
  return DumpFiles().front();
}

GameConfigRecord ReadConfig(const std::string& dir) {
  const GameFile file(dir, InfoOf(DumpKind::kConfig));
  file.RequireRecords(1);
  return Copy<GameConfigRecord>(file.Record(0));
}

// The records that a whole-file dump looks at: first and last.
std::pair<int32_t, int32_t> ListedRange(const DumpFileInfo& info, const GameConfigRecord& c,
                                        const GameFile& file) {
  // Sectors, users, ships, planets, ports, corporations and messages are listed from 1. The
  // configuration is record 0 alone, and the journal starts at 0.
  switch (info.kind) {
    case DumpKind::kConfig:
      return {0, 0};
    case DumpKind::kSector:
      return {1, c.MaxSectors()};
    case DumpKind::kUser:
      return {1, c.MaxUsers()};
    case DumpKind::kShip:
      return {1, c.MaxShips()};
    case DumpKind::kPlanet:
      return {1, c.MaxPlanets()};
    case DumpKind::kPort:
      return {1, c.MaxPorts()};
    case DumpKind::kCorp:
      return {1, kCorporations};
    case DumpKind::kMessage:
      // For an empty message file this gives 1 to -1, which is an empty range.
      return {1, file.RecordCount() - 1};
    case DumpKind::kJournal:
      return {0, file.RecordCount() - 1};
  }
  return {1, 0};
}

// An empty line separates blocks, with none before the first.
void AppendBlock(Lines& out, Lines block) {
  if (!out.empty()) out.emplace_back();
  std::move(block.begin(), block.end(), std::back_inserter(out));
}

void AppendFile(Lines& out, const std::string& dir, const DumpFileInfo& info,
                const GameConfigRecord& config) {
  const GameFile file(dir, info);
  const auto [first, last] = ListedRange(info, config, file);
  // Records count from 0, so listing up to last needs last + 1 of them; MaxSectors 1000 needs 1001
  // sector records.
  file.RequireRecords(last + 1);
  // A trailing partial record is an error only for the message file and the journal, whose range
  // comes from their length.
  if (file.HasPartialRecord() &&
      (info.kind == DumpKind::kMessage || info.kind == DumpKind::kJournal)) {
    file.ThrowShort(file.RecordCount() + 1);
  }
  const uint16_t max_sectors = std::min(config.MaxSectors(), kLargestUniverse);
  for (int32_t n = first; n <= last; ++n) {
    if (RecordInUse(info.kind, file.Record(n))) {
      AppendBlock(out, RecordBlock(info, n, file.Record(n), max_sectors));
    }
  }
}

}  // namespace

const std::vector<DumpFileInfo>& DumpFiles() {
  static const std::vector<DumpFileInfo> files = {
      {DumpKind::kConfig, "TWCFIG.DAT", "config", GameConfigRecord::kSize},
      {DumpKind::kSector, "TWSECT.DAT", "sect", SectorRecord::kSize},
      {DumpKind::kUser, "TWUSER.DAT", "user", UserRecord::kSize},
      {DumpKind::kShip, "TWSHIP.DAT", "ship", ShipRecord::kSize},
      {DumpKind::kPlanet, "TWPLAN.DAT", "planet", PlanetRecord::kSize},
      {DumpKind::kPort, "TWPORT.DAT", "port", PortRecord::kSize},
      {DumpKind::kCorp, "TWCORP.DAT", "corp", CorpRecord::kSize},
      {DumpKind::kMessage, "TWSMF.DAT", "msg", MessageRecord::kSize},
      {DumpKind::kJournal, "TWOPENG.DAT", "journal", JournalRecord::kSize},
  };
  return files;
}

// Matching ignores case. The typed name is upper-cased and compared with each file name, its stem
// before the dot and its short name, and then with the aliases; "twsect" matches the stem TWSECT.
const DumpFileInfo* FindDumpFile(std::string_view name) {
  const std::string upper = UpperText(name);
  for (const DumpFileInfo& info : DumpFiles()) {
    const std::string_view stem = info.file_name.substr(0, info.file_name.find('.'));
    if (upper == info.file_name || upper == stem || upper == UpperText(info.alias)) return &info;
  }
  for (const Alias& alias : kAliases) {
    if (upper == UpperText(alias.name)) return &InfoOf(alias.kind);
  }
  return nullptr;
}

// Configuration, sector, message and journal records have no in-use test here and always count as
// in use.
bool RecordInUse(DumpKind kind, const uint8_t* r) {
  switch (kind) {
    case DumpKind::kUser:
      return UserInUse(Copy<UserRecord>(r));
    case DumpKind::kShip:
      return ShipInUse(Copy<ShipRecord>(r));
    case DumpKind::kPlanet:
      return PlanetInUse(Copy<PlanetRecord>(r));
    case DumpKind::kPort:
      return PortInUse(Copy<PortRecord>(r));
    case DumpKind::kCorp:
      return CorpInUse(Copy<CorpRecord>(r));
    default:
      return true;
  }
}

// Starts with a header such as "TWSECT.DAT #12", followed by the record's field lines.
Lines RecordBlock(const DumpFileInfo& file, int32_t number, const uint8_t* record,
                  uint16_t max_sectors) {
  Lines block = {std::string(file.file_name) + " #" + std::to_string(number)};
  Lines fields = Fields(file.kind, record, max_sectors);
  std::move(fields.begin(), fields.end(), std::back_inserter(block));
  return block;
}

// The configuration is read once and bounds every file, and the files are dumped in table order.
Lines DumpDirectory(const std::string& dir) {
  const GameConfigRecord config = ReadConfig(dir);
  Lines out;
  for (const DumpFileInfo& info : DumpFiles()) AppendFile(out, dir, info, config);
  return out;
}

Lines DumpFileRecords(const std::string& dir, const DumpFileInfo& file) {
  Lines out;
  AppendFile(out, dir, file, ReadConfig(dir));
  return out;
}

// Shows any whole record by its index, in use or not and 0 included; only user records need the
// configuration.
Lines DumpOneRecord(const std::string& dir, const DumpFileInfo& info, int32_t number) {
  const GameFile file(dir, info);
  // Asking for record 5 of a file with 3 records reports that it holds records 0 to 2.
  if (number < 0 || number >= file.RecordCount()) {
    throw DumpError(std::string(info.file_name) + " has no record " + std::to_string(number) +
                    (file.RecordCount() > 0
                         ? ": it holds records 0 to " + std::to_string(file.RecordCount() - 1)
                         : ": it holds no whole record"));
  }
  // The visited bits are shown up to the universe's size when the configuration can be read.
  uint16_t max_sectors = kLargestUniverse;
  if (info.kind == DumpKind::kUser) {
    // If the configuration cannot be read, the limit of 5000 stays and the record is still shown.
    try {
      max_sectors = std::min(ReadConfig(dir).MaxSectors(), kLargestUniverse);
    } catch (const DumpError&) {
    }
  }
  return RecordBlock(info, number, file.Record(number), max_sectors);
}

}  // namespace zorv
