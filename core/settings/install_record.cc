/*
 * Writes and reads the module's install record: two decimal lines, the home sector then the
 * corporation number, each ended "\r\n". The writer goes through FileReplacer, created, written
 * and committed, and reports the first error number both as its result and through the optional
 * pointer. The reader never returns bad data: a file that cannot be opened, or values out of
 * range, stop the program with exit code 1 after a report.
 */
#include "core/settings/install_record.h"

#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/line_reader.h"
#include "core/runtime/replace_file.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// The largest corporation number of the game.
constexpr int32_t kLastCorporation = 50;

// A line that cannot be read counts as 0.
int32_t ReadNumberLine(TextLineReader& file) {
  std::string line;
  if (!file.ReadLine(line)) return 0;
  return TextToNumber(line);
}

// The error is reported first, then a console line naming the file before the stop.
[[noreturn]] void StopUnopened(Reporter& out, int number, const std::string& file_name) {
  ReportIoError(out, number, "opening: " + file_name);
  out.ConsoleLine(AnsiRed() + "Unable to open " + AnsiLightRed() + file_name + AnsiRed() +
                  ".  Unable to continue...");
  StopProgram(exit_code::kFailure);
}

}  // namespace

bool WriteInstallRecord(const std::string& file_name, uint16_t home_sector,
                        uint16_t corporation_number, int* io_error) {
  FileReplacer file;
  int error = file.Create(file_name);
  if (error == io_error::kNone) {
    // For example home sector 1234 and corporation 7 give "1234\r\n7\r\n".
    file.Write(std::to_string(home_sector) + "\r\n" + std::to_string(corporation_number) + "\r\n");
    error = file.Commit();
  }
  // io_error may be null when the caller needs only the true or false result.
  if (io_error) *io_error = error;
  return error == io_error::kNone;
}

InstallRecord ReadInstallRecord(Reporter& out, const std::string& file_name, uint16_t max_sectors) {
  TextLineReader file;
  const int error = file.Open(file_name);
  if (error != io_error::kNone) StopUnopened(out, error, file_name);
  // A missing line reads as 0, which is out of range, so an empty or short file is refused.
  const int32_t home = ReadNumberLine(file);
  const int32_t corporation = ReadNumberLine(file);
  // Checked as 32-bit numbers before narrowing, so 70000 or -1 is refused rather than wrapped by
  // the uint16_t casts below.
  if (home < 1 || home > max_sectors || corporation < 1 || corporation > kLastCorporation) {
    // Also in the log: an unattended run's sysop learns there why the faction did not play.
    out.Line(AnsiRed() + "The installation record " + AnsiLightRed() + file_name + AnsiRed() +
             " names home sector " + AnsiLightRed() + IntToText(home) + AnsiRed() +
             " and corporation " + AnsiLightRed() + IntToText(corporation) + AnsiRed() + ";");
    out.Line(AnsiRed() + "it must name a sector from 1 to " + IntToText(max_sectors) +
             " and a corporation from 1 to " + IntToText(kLastCorporation) + ".");
    out.Line(AnsiRed() + "Unable to continue...");
    StopProgram(exit_code::kFailure);
  }
  return InstallRecord{static_cast<uint16_t>(home), static_cast<uint16_t>(corporation)};
}

}  // namespace zorv
