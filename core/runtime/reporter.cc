/*
 * Writes a report line, cut to kMaxText characters, to the console and, when asked and the log is
 * open, to the log.
 */
#include "core/runtime/reporter.h"

#include "core/runtime/text.h"

namespace zorv {

void Reporter::ReportLine(std::string_view text, bool new_line, bool to_log) {
  const std::string_view line = text.substr(0, kMaxText);
  if (new_line) {
    console_.WriteLine(line);
  } else {
    console_.Write(line);
  }
  if (to_log && log_.is_open()) log_.WriteLine(line, new_line);
}

}  // namespace zorv
