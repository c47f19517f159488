#ifndef ZORV_CORE_HOSTDATA_HOST_FILES_H_
#define ZORV_CORE_HOSTDATA_HOST_FILES_H_

// The game's record files as one set: the data directory, the game configuration, the eight
// record files, record reads and writes by number, messages and the daily journal. Every failure
// is reported on the console in the game's two-line form and stops the program with the exit
// code of the file; only the configuration's reader and writer return instead.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/record_file.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"

namespace zorv {

class Clock;
class Reporter;

// The universe's sectors that the system handles: the warp table and the visited bits end here.
inline constexpr uint16_t kMaxUniverseSectors = 5000;
// The game keeps 50 corporations whatever the size of TWCORP.DAT.
inline constexpr uint16_t kMaxCorporations = 50;

class HostFiles {
 public:
  HostFiles(Reporter& out, const Clock& clock, std::string_view path_to_tw);
  HostFiles(const HostFiles&) = delete;
  HostFiles& operator=(const HostFiles&) = delete;

  const std::string& data_dir() const { return data_dir_; }
  // The paths of the configuration and the eight record files as they are (or would be) opened,
  // whether or not each exists.
  std::vector<std::string> GameFilePaths() const;

  // Reads TWCFIG.DAT and takes its record counts; a current day of 0 becomes the start day, and
  // the record is written back once OpenGameFiles has opened every file. A universe without
  // sectors or of more than 5000 is refused before anything is written. True when the
  // configuration was read; false after a reported failure.
  bool ReadGameConfig();
  // Writes the configuration record back in place. True when it was written; false after a
  // reported failure, the file left as it was.
  bool WriteGameConfig();
  GameConfigRecord& config() { return config_; }
  const GameConfigRecord& config() const { return config_; }

  uint16_t max_sectors() const { return max_sectors_; }
  uint16_t max_users() const { return max_users_; }
  uint16_t max_ships() const { return max_ships_; }
  uint16_t max_ports() const { return max_ports_; }
  uint16_t max_planets() const { return max_planets_; }

  // Opens the eight record files, every one before the first is created or changed (a missing
  // message file or journal is created, and a fixed-up current day written, only then). A file
  // that cannot be opened is reported and stops the program with its exit code.
  void OpenGameFiles();
  // Closing a file that is not open fails like any operation on it.
  void CloseGameFiles();

  void ReadUser(int32_t number, UserRecord& user);
  void WriteUser(int32_t number, const UserRecord& user);
  void ReadShip(int32_t number, ShipRecord& ship);
  void WriteShip(int32_t number, const ShipRecord& ship);
  void ReadPlanet(int32_t number, PlanetRecord& planet);
  void WritePlanet(int32_t number, const PlanetRecord& planet);
  // Whether the ship (planet) record is known without reading it to lie in another sector than
  // `sector`, so that a scan for one sector may pass over it. False whenever it has to be read to
  // tell: the read then fails or stops as any read does.
  bool ShipElsewhere(int32_t number, uint16_t sector) const {
    return Elsewhere(kShip, ShipRecord::kSector, number, sector);
  }
  bool PlanetElsewhere(int32_t number, uint16_t sector) const {
    return Elsewhere(kPlanet, PlanetRecord::kSector, number, sector);
  }
  void ReadPort(int32_t number, PortRecord& port);
  void WritePort(int32_t number, const PortRecord& port);
  void ReadSector(int32_t number, SectorRecord& sector);
  void WriteSector(int32_t number, const SectorRecord& sector);
  void ReadCorp(int32_t number, CorpRecord& corp);
  void WriteCorp(int32_t number, const CorpRecord& corp);
  void ReadMessage(int32_t number, MessageRecord& message);
  void WriteMessage(int32_t number, const MessageRecord& message);

  // The first free message record above the placeholder record 0, or 0 when there is none.
  uint16_t FindEmptyMessage();
  // Into the first free record, or appended at the end.
  void PostMessage(const MessageRecord& message);
  // Records in TWSMF.DAT; a file that cannot be measured stops the program with its error number.
  uint16_t MessageCount();
  // TWSMF.DAT positioned at its start again; false when that failed (the failure is taken).
  bool ResetMessages();
  // Appends a journal line, cut to 160 characters and stamped with the time and game date.
  void WriteJournal(std::string_view line);

  // Takes the result of the last file operation: false when it was 0; otherwise the two-line
  // report with the context, and true.
  bool CheckIO(std::string_view context);

  // The time and the game's date that messages and journal lines are stamped with.
  std::string TimeText() const;
  std::string DateText() const;

 private:
  enum FileId { kUser, kShip, kMessage, kPlanet, kCorp, kPort, kSector, kJournal, kFileCount };

  RecordFile& file(FileId id) { return files_[id]; }
  bool Elsewhere(FileId id, std::size_t sector_field, int32_t number, uint16_t sector) const {
    uint16_t here;
    return !Pending() && files_[id].PeekU16(number, sector_field, here) && here != sector;
  }
  std::string PathOf(FileId id) const;
  // A failure that CheckIO has not taken yet: while there is one, every further operation is
  // skipped, as the game's file layer does.
  bool Pending() const { return pending_io_ != 0; }
  std::string Where(FileId id, int32_t number) const;
  void Take(int result);  // records an operation's result unless a failure is pending
  template <typename Operation, typename Context>
  bool Fails(Operation operation, Context context);
  // Fails, and then stops the program with the file's exit code.
  template <typename Operation, typename Context>
  void OrStop(FileId id, Operation operation, Context context);
  [[noreturn]] void StopWithNegativeRecord(std::string_view operation, int32_t number);
  void OpenOne(FileId id);
  // Opens the message file or the journal; true when it does not exist and is to be created.
  bool OpenOrMissing(FileId id);
  void CreateMessages();
  void CreateJournal();
  // Record 0 of a new message file: no text, user 1, stamped now.
  MessageRecord Placeholder() const;
  void AppendMessage(const MessageRecord& message);
  void ReadRecord(FileId id, std::string_view operation, int32_t number, uint8_t* record);
  void WriteRecord(FileId id, std::string_view operation, int32_t number, const uint8_t* record);
  void ReportUnsupportedSectors();

  Reporter& out_;
  const Clock& clock_;
  std::string path_to_tw_;
  std::string data_dir_;
  GameConfigRecord config_;
  uint16_t max_sectors_ = 1000;
  uint16_t max_users_ = 150;
  uint16_t max_ships_ = 800;
  uint16_t max_ports_ = 400;
  uint16_t max_planets_ = 200;
  int pending_io_ = 0;
  bool config_unwritten_ = false;  // the current day was fixed up and is still to be written
  std::array<RecordFile, kFileCount> files_;
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_HOST_FILES_H_
