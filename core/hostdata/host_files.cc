#include "core/hostdata/host_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/hostdata/data_dir.h"
#include "core/runtime/ansi.h"
#include "core/runtime/break_guard.h"
#include "core/runtime/clock.h"
#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

constexpr std::string_view kConfigFile = "TWCFIG.DAT";

struct FileFacts {
  std::string_view name;
  std::size_t record_size;
  int exit_code;
};

// Indexed by HostFiles::FileId.
constexpr FileFacts kFiles[] = {
    {"TWUSER.DAT", UserRecord::kSize, exit_code::kUserFile},
    {"TWSHIP.DAT", ShipRecord::kSize, exit_code::kShipFile},
    {"TWSMF.DAT", MessageRecord::kSize, exit_code::kMessageFile},
    {"TWPLAN.DAT", PlanetRecord::kSize, exit_code::kPlanetFile},
    {"TWCORP.DAT", CorpRecord::kSize, exit_code::kCorpFile},
    {"TWPORT.DAT", PortRecord::kSize, exit_code::kPortFile},
    {"TWSECT.DAT", SectorRecord::kSize, exit_code::kSectorFile},
    {"TWOPENG.DAT", JournalRecord::kSize, exit_code::kJournalFile},
};

std::string Number(int64_t n) { return IntToText(n); }

}  // namespace

HostFiles::HostFiles(Reporter& out, const Clock& clock, std::string_view path_to_tw)
    : out_(out),
      clock_(clock),
      path_to_tw_(path_to_tw),
      data_dir_(NormaliseDataDir(path_to_tw)),
      files_{RecordFile(std::string(kFiles[0].name), kFiles[0].record_size),
             RecordFile(std::string(kFiles[1].name), kFiles[1].record_size),
             RecordFile(std::string(kFiles[2].name), kFiles[2].record_size),
             RecordFile(std::string(kFiles[3].name), kFiles[3].record_size),
             RecordFile(std::string(kFiles[4].name), kFiles[4].record_size),
             RecordFile(std::string(kFiles[5].name), kFiles[5].record_size),
             RecordFile(std::string(kFiles[6].name), kFiles[6].record_size),
             RecordFile(std::string(kFiles[7].name), kFiles[7].record_size)} {}

std::string HostFiles::PathOf(FileId id) const {
  const std::string& opened = files_[id].path();
  return opened.empty() ? ResolveGameFile(data_dir_, kFiles[id].name) : opened;
}

void HostFiles::Take(int result) {
  if (pending_io_ == 0) pending_io_ = result;
}

bool HostFiles::CheckIO(std::string_view context) {
  const int result = pending_io_;
  pending_io_ = 0;
  if (result == 0) return false;
  ReportIoError(out_, result, context);
  return true;
}

std::string HostFiles::TimeText() const { return CurrentTimeText(clock_); }

std::string HostFiles::DateText() const {
  return GameDateText(static_cast<uint16_t>(config_.CurrentDay()));
}

// --- The game configuration.

bool HostFiles::ReadGameConfig() {
  data_dir_ = NormaliseDataDir(path_to_tw_);
  const std::string path = ResolveGameFile(data_dir_, kConfigFile);
  RecordFile file(std::string(kConfigFile), GameConfigRecord::kSize);
  if (!Pending()) Take(file.Open(path));
  if (CheckIO("Opening " + path)) return false;
  if (!Pending()) Take(file.Read(0, config_.data()));
  if (CheckIO("Reading " + path)) return false;
  file.Close();
  max_planets_ = config_.MaxPlanets();
  max_ports_ = config_.MaxPorts();
  max_ships_ = config_.MaxShips();
  max_users_ = config_.MaxUsers();
  max_sectors_ = config_.MaxSectors();
  if (max_sectors_ > kMaxUniverseSectors) {
    ReportTooManySectors();
    return false;
  }
  if (config_.CurrentDay() == 0) {
    config_.SetCurrentDay(config_.StartDay());
    WriteGameConfig();
  }
  return true;
}

void HostFiles::ReportTooManySectors() {
  out_.ConsoleLine(AnsiLightRed() + "This universe has " + Number(max_sectors_) +
                   " sectors; at most " + Number(kMaxUniverseSectors) +
                   " are supported.  Unable to continue...");
}

bool HostFiles::WriteGameConfig() {
  // Written in place, one positioned write: the file keeps its owner and permissions (the game
  // may run as another user) and a failure cannot leave it empty.
  const std::string path = ResolveGameFile(data_dir_, kConfigFile);
  RecordFile file(std::string(kConfigFile), GameConfigRecord::kSize);
  if (!Pending()) {
    const int opened = file.Open(path);
    Take(opened == io_error::kFileNotFound ? file.Create(path) : opened);
  }
  if (CheckIO("Creating " + path)) return true;
  if (!Pending()) Take(file.Write(0, config_.data()));
  if (CheckIO("Writing " + path)) return true;
  file.Close();
  return false;
}

// --- Opening and closing the set.

void HostFiles::OpenGameFiles() {
  for (FileId id : {kUser, kShip}) OpenOne(id);
  OpenMessages();
  for (FileId id : {kPlanet, kCorp, kPort, kSector}) OpenOne(id);
  OpenJournal();
}

void HostFiles::OpenOne(FileId id) {
  const std::string path = PathOf(id);
  if (!Pending()) Take(file(id).Open(path));
  if (CheckIO("OPENING " + path)) StopProgram(kFiles[id].exit_code);
}

void HostFiles::OpenMessages() {
  const std::string path = PathOf(kMessage);
  const int opened = Pending() ? pending_io_ : file(kMessage).Open(path);
  if (opened == io_error::kFileNotFound) {
    // A game without messages yet: the file starts with the placeholder record 0. A failure to
    // create it is caught by the check of FindEmptyMessage, as in PostMessage.
    Take(file(kMessage).Create(path));
    FindEmptyMessage();
    AppendMessage(Placeholder());
    return;
  }
  Take(opened);
  if (CheckIO("OPENING " + path)) StopProgram(exit_code::kMessageFile);
}

void HostFiles::OpenJournal() {
  const std::string path = PathOf(kJournal);
  const int opened = Pending() ? pending_io_ : file(kJournal).Open(path);
  if (opened != io_error::kFileNotFound) return;  // other failures surface at the first line
  Take(file(kJournal).Create(path));
  if (CheckIO("OPENING " + path)) StopProgram(exit_code::kJournalFile);
}

void HostFiles::CloseGameFiles() {
  for (FileId id : {kUser, kShip, kPlanet, kMessage, kCorp, kPort, kSector, kJournal}) {
    CloseOne(id);
  }
}

void HostFiles::CloseOne(FileId id) {
  const std::string path = PathOf(id);
  if (!Pending()) Take(file(id).Close());
  if (CheckIO("CLOSING " + path)) StopProgram(kFiles[id].exit_code);
}

// --- Records by number.

void HostFiles::StopWithNegativeRecord(std::string_view operation, int32_t number) {
  out_.ConsoleLine(AnsiLightGreen() + "**ERROR** ");
  out_.ConsoleLine(AnsiGreen() + "Negative Record Number passed to " + std::string(operation) +
                   "() - Record #" + AnsiLightGreen() + Number(number));
  StopProgram(exit_code::kFailure);
}

void HostFiles::ReadRecord(FileId id, std::string_view operation, int32_t number, uint8_t* record) {
  CheckBreak(out_);
  if (number < 0) StopWithNegativeRecord(operation, number);
  // Contexts are built only for a report: reads are the hot path of every scan.
  if (!Pending()) Take(file(id).CheckOpen());
  if (Pending()) StopWithReport(id, "SEEKING During READ, Record #" + Where(id, number));
  if (!Pending()) Take(file(id).Read(number, record));
  if (Pending()) StopWithReport(id, "READING Record #" + Where(id, number));
}

void HostFiles::WriteRecord(FileId id, std::string_view operation, int32_t number,
                            const uint8_t* record) {
  CheckBreak(out_);
  if (number < 0) StopWithNegativeRecord(operation, number);
  const bool message = id == kMessage;
  if (!Pending()) Take(file(id).CheckOpen());
  if (Pending()) {
    StopWithReport(id, message ? "SEEKING During WRITE, Record # " + Where(id, number)
                               : "SEEKING During WRITE, Record #" + Where(id, number));
  }
  if (!Pending()) Take(file(id).Write(number, record));
  if (Pending()) {
    StopWithReport(id, message ? "WRITING " + PathOf(id) : "WRITING Record #" + Where(id, number));
  }
}

std::string HostFiles::Where(FileId id, int32_t number) const {
  return Number(number) + ", " + PathOf(id);
}

void HostFiles::StopWithReport(FileId id, const std::string& context) {
  CheckIO(context);
  StopProgram(kFiles[id].exit_code);
}

#define ZORV_RECORD_OPERATIONS(Type, Record, id)                      \
  void HostFiles::Read##Type(int32_t number, Record& record) {        \
    ReadRecord(id, "Read" #Type, number, record.data());              \
  }                                                                   \
  void HostFiles::Write##Type(int32_t number, const Record& record) { \
    WriteRecord(id, "Write" #Type, number, record.data());            \
  }
ZORV_RECORD_OPERATIONS(User, UserRecord, kUser)
ZORV_RECORD_OPERATIONS(Ship, ShipRecord, kShip)
ZORV_RECORD_OPERATIONS(Planet, PlanetRecord, kPlanet)
ZORV_RECORD_OPERATIONS(Port, PortRecord, kPort)
ZORV_RECORD_OPERATIONS(Sector, SectorRecord, kSector)
ZORV_RECORD_OPERATIONS(Corp, CorpRecord, kCorp)
ZORV_RECORD_OPERATIONS(Message, MessageRecord, kMessage)
#undef ZORV_RECORD_OPERATIONS

// --- Messages and the journal.

uint16_t HostFiles::FindEmptyMessage() {
  const std::string path = PathOf(kMessage);
  if (!Pending()) Take(file(kMessage).CheckOpen());
  if (CheckIO("RESETTING " + path + " in FindEmptyMessage()")) {
    StopProgram(exit_code::kMessageFile);
  }
  const int32_t count = file(kMessage).RecordCount();
  MessageRecord candidate;
  for (int32_t number = 1; number < count && number <= UINT16_MAX; ++number) {
    ReadMessage(number, candidate);
    if (candidate.Recipient() == 0) return static_cast<uint16_t>(number);
  }
  return 0;
}

MessageRecord HostFiles::Placeholder() const {
  MessageRecord placeholder;
  placeholder.SetText("");
  placeholder.SetRecipient(1);
  placeholder.SetSender(0);
  placeholder.SetTime(TimeText());
  placeholder.SetDate(DateText());
  return placeholder;
}

void HostFiles::PostMessage(const MessageRecord& message) {
  const MessageRecord copy = message;
  const uint16_t free_record = FindEmptyMessage();
  if (free_record != 0) {
    WriteMessage(free_record, copy);
    return;
  }
  // The game never reads record 0: an empty file, new or emptied by hand, gets its placeholder
  // there first, so that no message is lost in it.
  if (file(kMessage).RecordCount() == 0) AppendMessage(Placeholder());
  AppendMessage(copy);
}

void HostFiles::AppendMessage(const MessageRecord& message) {
  const std::string path = PathOf(kMessage);
  const int32_t end = file(kMessage).RecordCount();
  if (!Pending()) Take(file(kMessage).CheckOpen());
  if (CheckIO("SEEKING During WRITE, End Of File, " + path)) StopProgram(exit_code::kMessageFile);
  if (!Pending()) Take(file(kMessage).Write(end, message.data()));
  if (CheckIO("WRITING " + path)) StopProgram(exit_code::kMessageFile);
}

uint16_t HostFiles::MessageCount() {
  const int result = file(kMessage).CheckOpen();
  if (result != 0) StopProgram(result);
  const int32_t count = file(kMessage).RecordCount();
  return static_cast<uint16_t>(count > UINT16_MAX ? UINT16_MAX : count);
}

bool HostFiles::ResetMessages() {
  if (!Pending()) Take(file(kMessage).CheckOpen());
  const bool failed = pending_io_ != 0;
  pending_io_ = 0;
  return !failed;
}

void HostFiles::WriteJournal(std::string_view line) {
  CheckBreak(out_);
  const std::string path = PathOf(kJournal);
  const int32_t count = file(kJournal).RecordCount();
  if (!Pending()) Take(file(kJournal).CheckOpen());
  if (CheckIO("SEEKING During WRITE, Record #" + Number(count) + ", " + path)) {
    StopProgram(exit_code::kFailure);
  }
  JournalRecord record;
  record.SetText(CutText(line, JournalRecord::kTextCapacity));
  record.SetTime(TimeText());
  record.SetDate(DateText());
  if (!Pending()) Take(file(kJournal).Write(count, record.data()));
  if (CheckIO("WRITING Record #" + Number(count + 1) + ", " + path)) {
    StopProgram(exit_code::kFailure);
  }
}

}  // namespace zorv
