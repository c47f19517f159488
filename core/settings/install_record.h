#ifndef ZORV_CORE_SETTINGS_INSTALL_RECORD_H_
#define ZORV_CORE_SETTINGS_INSTALL_RECORD_H_

// ZORVASHI.DAT: where the faction lives, as the installer left it for the daily run and the
// uninstaller. Two lines of plain decimal digits, each ended by carriage return and line feed:
// the home sector, then the corporation's record number. Sysops' existing files have this form,
// so it never changes.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

class Reporter;

inline constexpr std::string_view kInstallRecordFileName = "ZORVASHI.DAT";

struct InstallRecord {
  uint16_t HomeSector = 0;
  uint16_t CorporationNumber = 0;

  bool operator==(const InstallRecord&) const = default;
};

// Writes the file whole, replacing any earlier one; a failure leaves the earlier file (or none),
// never a half-written one. Returns false on failure with the I/O error number in *io_error (when
// io_error is not null) for the installer's own report.
bool WriteInstallRecord(const std::string& file_name, uint16_t home_sector,
                        uint16_t corporation_number, int* io_error);

// Reads the file: each of its first two lines goes through TextToNumber. When the file cannot be
// opened, the failure is reported on the console and the program stops with exit code 1 (a Stop
// is thrown). A file that does not name a home sector within 1 to max_sectors and a corporation
// within 1 to 50 (a missing line reads as 0) is reported in the same way, and the program stops
// with exit code 1 before anything is written: with any other values the faction's owner code
// and its home would point at records that are not its own.
InstallRecord ReadInstallRecord(Reporter& out, const std::string& file_name, uint16_t max_sectors);

}  // namespace zorv

#endif  // ZORV_CORE_SETTINGS_INSTALL_RECORD_H_
