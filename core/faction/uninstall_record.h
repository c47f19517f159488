#ifndef ZORV_CORE_FACTION_UNINSTALL_RECORD_H_
#define ZORV_CORE_FACTION_UNINSTALL_RECORD_H_

// ZORVASHI.UI remembers the old nebula name of every sector that became faction territory, so
// that the uninstaller can give it back. One line per sector, ended by carriage return and line
// feed: the sector number right-aligned in four columns, then the old name exactly as the sector
// held it (nothing for a sector without a name), with no separator. Installations in the field
// have files of this form, so it never changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/line_reader.h"
#include "core/runtime/unique_fd.h"

namespace zorv {

inline constexpr std::string_view kUninstallFileName = "ZORVASHI.UI";
// How a sector without a nebula name is shown while it is restored.
inline constexpr std::string_view kUnexploredSpace = "*Unexplored Space*";
// The four columns hold sectors 1 to 9999; universes have at most 5000.
inline constexpr int kHighestRecordedSector = 9999;

// The line of one converted sector, its line end included.
std::string UninstallLine(int sector, std::string_view old_name);

class UninstallWriter {
 public:
  UninstallWriter() = default;
  UninstallWriter(const UninstallWriter&) = delete;
  UninstallWriter& operator=(const UninstallWriter&) = delete;

  // Creates the file empty (an existing one is emptied), as the installer starts it. Returns 0
  // or the I/O error number; like every file the programs write, it is written only when it is
  // a regular file or a link to one ("access denied" otherwise).
  int Create(const std::string& path);
  // Opens an existing file to add lines at its end, as the daily run does; a missing file is not
  // created. Returns 0 or the I/O error number.
  int OpenForAppend(const std::string& path);
  bool is_open() const { return file_.valid(); }
  // Adds one line with a single write; a write that fails part-way is taken back, so the file
  // never ends in half a line. False when no file is open, when the sector is outside 1 to 9999
  // (its line could not be read back) or when the write failed.
  bool WriteLine(int sector, std::string_view old_name);
  void Close();

 private:
  UniqueFd file_;
};

// The daily run's record of one annexed sector: opens the existing file, adds the line and
// closes it. False when nothing was recorded (for instance because the file is missing).
bool AppendUninstallLine(int sector, std::string_view old_name, const std::string& path);

struct UninstallEntry {
  std::string line;    // the line as read, without its line end
  int32_t sector = 0;  // the number in its first four characters; 0 when they hold none
  std::string name;    // the rest of the line: the old nebula name
};

// A line shorter than four characters gives the number of what there is and an empty name.
UninstallEntry ParseUninstallLine(std::string_view line);

// Whether a recorded sector is one of the universe's, 1 to max_sectors. Any other line must not
// be restored: it would write a record outside the universe.
bool IsUniverseSector(int32_t sector, uint16_t max_sectors);
// The name a sector gets back: none for a name that begins with "*", else at most 41 characters.
std::string NebulaNameToRestore(std::string_view name);
// The name shown while restoring: "*Unexplored Space*" for an empty one.
std::string NebulaNameToShow(std::string_view name);

class UninstallReader {
 public:
  // Returns 0 or the I/O error number (2 when the file does not exist).
  int Open(const std::string& path);
  bool is_open() const { return file_.is_open(); }
  // The next line, parsed; false at the end of the file or on a read error.
  bool Next(UninstallEntry& entry);
  // Whether the reading stopped on a read error rather than at the end of the file.
  bool failed() const { return file_.is_open() && file_.failed(); }
  void Close() { file_.Close(); }

 private:
  TextLineReader file_;
};

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_UNINSTALL_RECORD_H_
