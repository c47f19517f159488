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

std::vector<std::string> HostFiles::GameFilePaths() const {
  std::vector<std::string> paths = {ResolveGameFile(data_dir_, kConfigFile)};
  for (int id = 0; id < kFileCount; ++id) paths.push_back(PathOf(static_cast<FileId>(id)));
  return paths;
}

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

// The game's file layer in one step: the operation runs unless an earlier failure is still
// pending, its result is taken, and a failure is reported with the context, which is built only
// then (reads are the hot path of every scan). True when something failed.
template <typename Operation, typename Context>
bool HostFiles::Fails(Operation operation, Context context) {
  if (!Pending()) Take(operation());
  if (!Pending()) return false;
  CheckIO(context());
  return true;
}

template <typename Operation, typename Context>
void HostFiles::OrStop(FileId id, Operation operation, Context context) {
  if (Fails(operation, context)) StopProgram(kFiles[id].exit_code);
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
  if (Fails([&] { return file.Open(path); }, [&] { return "Opening " + path; })) return false;
  if (Fails([&] { return file.Read(0, config_.data()); }, [&] { return "Reading " + path; })) {
    return false;
  }
  file.Close();
  max_planets_ = config_.MaxPlanets();
  max_ports_ = config_.MaxPorts();
  max_ships_ = config_.MaxShips();
  max_users_ = config_.MaxUsers();
  max_sectors_ = config_.MaxSectors();
  if (max_sectors_ == 0 || max_sectors_ > kMaxUniverseSectors) {
    ReportUnsupportedSectors();
    return false;
  }
  // A game that has not counted a day yet starts at its start day. The record is written once
  // every game file is known to open, so that a run stopped at start-up changes nothing.
  if (config_.CurrentDay() == 0) {
    config_.SetCurrentDay(config_.StartDay());
    config_unwritten_ = true;
  }
  return true;
}

void HostFiles::ReportUnsupportedSectors() {
  const std::string size = max_sectors_ == 0 ? "no sectors" : Number(max_sectors_) + " sectors";
  out_.ConsoleLine(AnsiLightRed() + "This universe has " + size + "; at most " +
                   Number(kMaxUniverseSectors) + " are supported.  Unable to continue...");
}

bool HostFiles::WriteGameConfig() {
  // Written in place, one positioned write: the file keeps its owner and permissions (the game
  // may run as another user) and a failure cannot leave it empty.
  const std::string path = ResolveGameFile(data_dir_, kConfigFile);
  RecordFile file(std::string(kConfigFile), GameConfigRecord::kSize);
  const auto open = [&] {
    const int opened = file.Open(path);
    return opened == io_error::kFileNotFound ? file.Create(path) : opened;
  };
  if (Fails(open, [&] { return "Creating " + path; })) return false;
  if (Fails([&] { return file.Write(0, config_.data()); }, [&] { return "Writing " + path; })) {
    return false;
  }
  file.Close();
  config_unwritten_ = false;
  return true;
}

// --- Opening and closing the set.

void HostFiles::OpenGameFiles() {
  // Every file is opened before any is created or changed: a run that stops here leaves the
  // game's files as they were.
  for (FileId id : {kUser, kShip}) OpenOne(id);
  const bool new_messages = OpenOrMissing(kMessage);
  for (FileId id : {kPlanet, kCorp, kPort, kSector}) OpenOne(id);
  const bool new_journal = OpenOrMissing(kJournal);

  if (config_unwritten_ && !WriteGameConfig()) StopProgram(exit_code::kFailure);
  if (new_messages) CreateMessages();
  if (new_journal) CreateJournal();
}

void HostFiles::OpenOne(FileId id) {
  const std::string path = PathOf(id);
  OrStop(
      id, [&] { return file(id).Open(path); }, [&] { return "OPENING " + path; });
}

bool HostFiles::OpenOrMissing(FileId id) {
  const std::string path = PathOf(id);
  const int opened = Pending() ? pending_io_ : file(id).Open(path);
  if (opened == io_error::kFileNotFound) return true;
  // A journal that is there but cannot be opened stops the program here, before anything is
  // written, as the other files do: left to show at its first line, it would stop a run half
  // way through its work.
  OrStop(
      id, [&] { return opened; }, [&] { return "OPENING " + path; });
  return false;
}

void HostFiles::CreateMessages() {
  // A game without messages yet: the file starts with the placeholder record 0. A failure to
  // create it is caught by the check of FindEmptyMessage, as in PostMessage.
  Take(file(kMessage).Create(PathOf(kMessage)));
  FindEmptyMessage();
  AppendMessage(Placeholder());
}

void HostFiles::CreateJournal() {
  const std::string path = PathOf(kJournal);
  OrStop(
      kJournal, [&] { return file(kJournal).Create(path); }, [&] { return "OPENING " + path; });
}

void HostFiles::CloseGameFiles() {
  for (FileId id : {kUser, kShip, kPlanet, kMessage, kCorp, kPort, kSector, kJournal}) {
    const std::string path = PathOf(id);
    OrStop(
        id, [&] { return file(id).Close(); }, [&] { return "CLOSING " + path; });
  }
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
  OrStop(
      id, [&] { return file(id).CheckOpen(); },
      [&] { return "SEEKING During READ, Record #" + Where(id, number); });
  OrStop(
      id, [&] { return file(id).Read(number, record); },
      [&] { return "READING Record #" + Where(id, number); });
}

void HostFiles::WriteRecord(FileId id, std::string_view operation, int32_t number,
                            const uint8_t* record) {
  CheckBreak(out_);
  if (number < 0) StopWithNegativeRecord(operation, number);
  // The message file's contexts have their own form: a space after the number sign when
  // seeking, and no record number when writing.
  const bool message = id == kMessage;
  OrStop(
      id, [&] { return file(id).CheckOpen(); },
      [&] {
        return (message ? "SEEKING During WRITE, Record # " : "SEEKING During WRITE, Record #") +
               Where(id, number);
      });
  OrStop(
      id, [&] { return file(id).Write(number, record); },
      [&] { return message ? "WRITING " + PathOf(id) : "WRITING Record #" + Where(id, number); });
}

std::string HostFiles::Where(FileId id, int32_t number) const {
  return Number(number) + ", " + PathOf(id);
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
  OrStop(
      kMessage, [&] { return file(kMessage).CheckOpen(); },
      [&] { return "RESETTING " + PathOf(kMessage) + " in FindEmptyMessage()"; });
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
  OrStop(
      kMessage, [&] { return file(kMessage).CheckOpen(); },
      [&] { return "SEEKING During WRITE, End Of File, " + path; });
  OrStop(
      kMessage, [&] { return file(kMessage).Write(end, message.data()); },
      [&] { return "WRITING " + path; });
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
  // Journal failures stop with exit code 1, not the file's own code.
  const std::string path = PathOf(kJournal);
  const int32_t count = file(kJournal).RecordCount();
  if (Fails([&] { return file(kJournal).CheckOpen(); },
            [&] { return "SEEKING During WRITE, Record #" + Number(count) + ", " + path; })) {
    StopProgram(exit_code::kFailure);
  }
  JournalRecord record;
  record.SetText(CutText(line, JournalRecord::kTextCapacity));
  record.SetTime(TimeText());
  record.SetDate(DateText());
  if (Fails([&] { return file(kJournal).Write(count, record.data()); },
            [&] { return "WRITING Record #" + Number(count + 1) + ", " + path; })) {
    StopProgram(exit_code::kFailure);
  }
}

}  // namespace zorv
