#ifndef ZORV_CORE_RUNTIME_LOG_H_
#define ZORV_CORE_RUNTIME_LOG_H_

// ZORVASHI.LOG: the account of a run as the console showed it, in code page 437 with CR LF line
// ends, its colour sequences stripped unless the sysop wants an ANSI screen. Failures of the log
// never stop a program and are never reported.

#include <cstdio>
#include <string>
#include <string_view>

namespace zorv {

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // LogIsOpen starts as the EnableLogging setting: lines go to the log while it is set, and fail
  // without effect while no file is open.
  void Configure(bool log_is_open, bool ansi_in_log);
  bool is_open() const { return log_is_open_; }
  bool ansi_in_log() const { return ansi_in_log_; }

  // Starts a fresh file or appends (creating it when it cannot be appended to) and writes the
  // header with the game date and time given. A file that cannot be opened leaves the run without
  // a log and LogIsOpen as it was.
  void Open(const std::string& file_name, bool fresh, std::string_view game_date,
            std::string_view time);
  // Returns 0 when the write succeeded; callers may ignore it.
  int WriteLine(std::string_view text, bool new_line);
  // The footer, then the file is closed; a log already closed is left alone.
  void Close();

 private:
  std::FILE* file_ = nullptr;
  bool log_is_open_ = false;
  bool ansi_in_log_ = false;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_LOG_H_
