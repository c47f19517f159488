#ifndef ZORV_CORE_RUNTIME_REPORTER_H_
#define ZORV_CORE_RUNTIME_REPORTER_H_

#include <string_view>

#include "core/runtime/console.h"
#include "core/runtime/log.h"

namespace zorv {

// The output operation of the whole system: a report line goes to the console and, when the
// caller asks and the log is open, to the log.
class Reporter {
 public:
  Reporter(Console& console, Log& log) : console_(console), log_(log) {}

  // The text is cut at 255 characters, like every text of the system.
  void ReportLine(std::string_view text, bool new_line = true, bool to_log = true);
  // Shorthands for the two common cases.
  void Line(std::string_view text) { ReportLine(text, true, true); }
  void ConsoleLine(std::string_view text) { ReportLine(text, true, false); }

  Console& console() { return console_; }
  Log& log() { return log_; }

 private:
  Console& console_;
  Log& log_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_REPORTER_H_
