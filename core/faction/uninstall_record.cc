/*
 * Builds, writes and reads the lines of the uninstall file. UninstallWriter opens the file with
 * Create or OpenForAppend, and WriteLine refuses until one of them has succeeded.
 * AppendUninstallLine does one open and writes one line for a single sector. UninstallReader
 * passes each line to ParseUninstallLine, and the restore helpers check the parsed sector and
 * choose the name to write back and the name to show.
 */
#include "core/faction/uninstall_record.h"

#include <unistd.h>

#include <cerrno>

#include "core/hostdata/sector_record.h"
#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

constexpr std::size_t kNumberColumns = 4;
constexpr std::string_view kLineEnd = "\r\n";

// One write call for the whole line, repeated only when a signal interrupted it before anything
// was written.
ssize_t WriteOnce(int fd, std::string_view bytes) {
  ssize_t written;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  return written;
}

}  // namespace

std::string UninstallLine(int sector, std::string_view old_name) {
  // Sector 42 with the old name Orion gives "  42Orion" followed by the line end.
  return IntToText(sector, kNumberColumns) + std::string(old_name) + std::string(kLineEnd);
}

int UninstallWriter::Create(const std::string& path) {
  return OpenForWriting(path, {WriteMode::kTruncate}, file_);
}

int UninstallWriter::OpenForAppend(const std::string& path) {
  return OpenForWriting(path, {WriteMode::kAppendExisting}, file_);
}

bool UninstallWriter::WriteLine(int sector, std::string_view old_name) {
  if (!file_.valid() || sector < 1 || sector > kHighestRecordedSector) return false;
  const std::string line = UninstallLine(sector, old_name);
  // The file's length before the write is the point a partial write is cut back to.
  const off_t end = ::lseek(file_.get(), 0, SEEK_END);
  if (end < 0) return false;
  const ssize_t written = WriteOnce(file_.get(), line);
  if (written == static_cast<ssize_t>(line.size())) return true;
  // Only a write that put some bytes down is cut back; when nothing was written the file is
  // unchanged, and the line is refused in both cases.
  if (written > 0) (void)!::ftruncate(file_.get(), end);
  return false;
}

void UninstallWriter::Close() { file_.Reset(); }

bool AppendUninstallLine(int sector, std::string_view old_name, const std::string& path) {
  UninstallWriter file;
  if (file.OpenForAppend(path) != io_error::kNone) return false;
  return file.WriteLine(sector, old_name);
}

UninstallEntry ParseUninstallLine(std::string_view line) {
  UninstallEntry entry;
  entry.line = std::string(line);
  // Reading "  42Orion" gives sector 42 and the name Orion, and the name is kept exactly as
  // written, without trimming.
  entry.sector = TextToNumber(line.substr(0, kNumberColumns));
  if (line.size() > kNumberColumns) entry.name = std::string(line.substr(kNumberColumns));
  return entry;
}

bool IsUniverseSector(int32_t sector, uint16_t max_sectors) {
  return sector >= 1 && sector <= max_sectors;
}

std::string NebulaNameToRestore(std::string_view name) {
  // A name that starts with "*", such as kUnexploredSpace, is given back as no name at all.
  if (!name.empty() && name.front() == '*') return {};
  return CutText(name, SectorRecord::kNebulaNameCapacity);
}

std::string NebulaNameToShow(std::string_view name) {
  return name.empty() ? std::string(kUnexploredSpace) : std::string(name);
}

int UninstallReader::Open(const std::string& path) { return file_.Open(path); }

bool UninstallReader::Next(UninstallEntry& entry) {
  std::string line;
  if (!file_.ReadLine(line)) return false;
  entry = ParseUninstallLine(line);
  return true;
}

}  // namespace zorv
