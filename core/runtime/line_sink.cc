/*
 * Turns screen output into text lines. Glyphs land in a line buffer at their column plus offset_,
 * with gaps padded by spaces. A row jump, a clear or Finish emits any pending line without its
 * trailing spaces. StdoutLineSink converts each line to UTF-8 and holds it until Flush writes it
 * to standard output.
 */
#include <unistd.h>

#include "core/runtime/console_sink.h"
#include "core/runtime/cp437.h"

namespace zorv {

void LineSink::OnGlyph(uint8_t ch, int column) {
  // Columns start at 1: column 3 at offset_ 80 writes index 82, and a shorter line is padded with
  // spaces up to it.
  const std::size_t at = offset_ + static_cast<std::size_t>(column - 1);
  if (line_.size() <= at) line_.resize(at + 1, ' ');
  line_[at] = static_cast<char>(ch);
  pending_ = true;
}

void LineSink::OnRowJump() {
  if (pending_) EmitLine();
  offset_ = 0;
}

void LineSink::OnClear() {
  if (pending_) EmitLine();
  offset_ = 0;
}

// The line keeps only what the screen row still shows; rows it wrapped from stay as they are.
void LineSink::OnClearToEndOfRow(int column) {
  const std::size_t end = offset_ + static_cast<std::size_t>(column - 1);
  if (line_.size() > end) line_.resize(end);
}

void LineSink::Finish() {
  if (pending_) EmitLine();
}

void LineSink::EmitLine() {
  const auto last = line_.find_last_not_of(' ');
  // An all-space line finds npos and is emitted empty.
  Emit(std::string_view(line_).substr(0, last == std::string::npos ? 0 : last + 1));
  line_.clear();
  offset_ = 0;
  pending_ = false;
}

void StdoutLineSink::Emit(std::string_view line) {
  buffer_ += Cp437ToUtf8(line);
  buffer_ += '\n';
}

void StdoutLineSink::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (n <= 0) break;  // a closed pipe loses the account, never the run
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  buffer_.clear();
}

void StdoutLineSink::Finish() {
  LineSink::Finish();
  Flush();
}

std::string MemorySink::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace zorv
