#include "core/runtime/terminal_sink.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/runtime/cp437.h"

namespace zorv {
namespace {

// PC colour bits (blue, green, red) to the ANSI colour order (red, green, blue).
int PcToAnsi(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

}  // namespace

void TerminalSink::Start() {
  started_ = true;
  for (auto& row : drawn_) row.fill(Cell{});
  out_ += "\x1b[0m\x1b[H\x1b[2J";
  current_attr_ = kDefaultAttr;
  cursor_column_ = 1;
  cursor_row_ = 1;
}

void TerminalSink::OnScroll(int top, int bottom) {
  if (!started_) Start();
  // Draw what is about to scroll away, then scroll the same rows on the terminal.
  DrawChanges();
  SelectAttr(kDefaultAttr);
  out_ += "\x1b[" + std::to_string(top) + ";" + std::to_string(bottom) + "r";
  out_ += "\x1b[" + std::to_string(bottom) + ";1H\n\x1b[r";
  cursor_column_ = 0;
  cursor_row_ = 0;
  for (int r = top; r < bottom; ++r) drawn_[r - 1] = drawn_[r];
  drawn_[bottom - 1].fill(Cell{});
}

void TerminalSink::Flush() {
  if (!started_) Start();
  DrawChanges();
  MoveCursor(screen_->column(), screen_->absolute_row());
  Write();
}

void TerminalSink::Finish() {
  Flush();
  out_ += "\x1b[0m";
  // The shell goes on where the program left the cursor. When the account reaches down to that
  // row or below it, the shell goes under the account instead, so that none of it is overwritten.
  const int last_used = LastUsedRow();
  if (last_used >= screen_->absolute_row()) {
    if (last_used < Screen::kRows) {
      MoveCursor(1, last_used + 1);
    } else {
      MoveCursor(1, Screen::kRows);
      out_ += "\n";
    }
  }
  Write();
}

int TerminalSink::LastUsedRow() const {
  for (int r = Screen::kRows; r >= 1; --r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (screen_->cell(c, r).ch != ' ') return r;
    }
  }
  return 0;
}

void TerminalSink::DrawChanges() {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Cell& cell = screen_->cell(c, r);
      if (cell == drawn_[r - 1][c - 1]) continue;
      MoveCursor(c, r);
      SelectAttr(cell.attr);
      AppendUtf8(out_, cell.ch);
      drawn_[r - 1][c - 1] = cell;
      // After the last column the terminal's cursor position depends on its wrap mode.
      cursor_column_ = c < Screen::kColumns ? c + 1 : 0;
    }
  }
}

void TerminalSink::MoveCursor(int column, int row) {
  if (column == cursor_column_ && row == cursor_row_) return;
  out_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  cursor_column_ = column;
  cursor_row_ = row;
}

void TerminalSink::SelectAttr(uint8_t attr) {
  if (!use_color_ || attr == current_attr_) return;
  const int fg = attr & 0x07;
  const int bg = (attr >> 4) & 0x07;
  out_ += "\x1b[0";
  if (attr & 0x80) out_ += ";5";
  out_ += ";" + std::to_string(((attr & 0x08) ? 90 : 30) + PcToAnsi(fg));
  out_ += ";" + std::to_string(40 + PcToAnsi(bg)) + "m";
  current_attr_ = attr;
}

void TerminalSink::Write() {
  std::string_view rest = out_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  out_.clear();
}

std::unique_ptr<ConsoleSink> MakeStdoutSink() {
  const char* term = std::getenv("TERM");
  const bool terminal = ::isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0;
  if (!terminal) return std::make_unique<StdoutLineSink>();
  const char* no_color = std::getenv("NO_COLOR");
  return std::make_unique<TerminalSink>(STDOUT_FILENO, !(no_color && *no_color));
}

}  // namespace zorv
