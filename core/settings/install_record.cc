#include "core/settings/install_record.h"

#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/io_error.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"
#include "core/settings/line_reader.h"
#include "core/settings/replace_file.h"

namespace zorv {
namespace {

// A line that cannot be read counts as 0; the record is not checked.
uint16_t ReadNumberLine(TextLineReader& file) {
  std::string line;
  if (!file.ReadLine(line)) return 0;
  return static_cast<uint16_t>(TextToNumber(line));
}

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
    file.Write(std::to_string(home_sector) + "\r\n" + std::to_string(corporation_number) + "\r\n");
    error = file.Commit();
  }
  if (io_error) *io_error = error;
  return error == io_error::kNone;
}

InstallRecord ReadInstallRecord(Reporter& out, const std::string& file_name) {
  TextLineReader file;
  const int error = file.Open(file_name);
  if (error != io_error::kNone) StopUnopened(out, error, file_name);
  InstallRecord record;
  record.HomeSector = ReadNumberLine(file);
  record.CorporationNumber = ReadNumberLine(file);
  return record;
}

}  // namespace zorv
