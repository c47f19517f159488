#include "core/runtime/log.h"

#include "core/runtime/ansi.h"
#include "core/runtime/file_access.h"

namespace zorv {
namespace {

// A regular file, or a FIFO of its own to a logger; never written through a link to anything but
// a regular file. A FIFO without a reader is refused at once rather than hold an unattended run
// at its start for ever; once open, writes wait as usual.
std::FILE* OpenLogFile(const std::string& file_name, bool fresh) {
  UniqueFd fd;
  const WriteOptions options{fresh ? WriteMode::kTruncate : WriteMode::kAppend, true};
  if (OpenForWriting(file_name, options, fd) != 0) return nullptr;
  std::FILE* file = ::fdopen(fd.get(), fresh ? "wb" : "ab");
  if (file) fd.Release();
  return file;
}

}  // namespace

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Configure(bool log_is_open, bool ansi_in_log) {
  log_is_open_ = log_is_open;
  ansi_in_log_ = ansi_in_log;
}

void Log::Open(const std::string& file_name, bool fresh, std::string_view game_date,
               std::string_view time) {
  if (file_) std::fclose(file_);
  file_ = OpenLogFile(file_name, fresh);
  if (!file_ && !fresh) file_ = OpenLogFile(file_name, true);
  if (!file_) return;
  WriteLine(AnsiLightBlue() + DividerLine(), true);
  WriteLine(AnsiYellow() + std::string(game_date) + AnsiGreen() + " - " + AnsiYellow() +
                std::string(time),
            true);
  WriteLine(AnsiLightBlue() + DividerLine(), true);
  log_is_open_ = true;
}

int Log::WriteLine(std::string_view text, bool new_line) {
  if (!file_) return 103;  // file not open
  const std::string line = ansi_in_log_ ? std::string(text) : StripAnsi(text);
  bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
  if (new_line) ok = std::fwrite("\r\n", 1, 2, file_) == 2 && std::fflush(file_) == 0 && ok;
  return ok ? 0 : 101;
}

void Log::Close() {
  if (!log_is_open_) return;
  WriteLine(AnsiLightBlue() + DividerLine() + AnsiLightGray(), true);
  if (file_) std::fclose(file_);
  file_ = nullptr;
  log_is_open_ = false;
}

}  // namespace zorv
