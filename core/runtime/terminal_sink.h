#ifndef ZORV_CORE_RUNTIME_TERMINAL_SINK_H_
#define ZORV_CORE_RUNTIME_TERMINAL_SINK_H_

#include <array>
#include <string>

#include "core/runtime/console_sink.h"

namespace zorv {

// Mirrors the screen live on a terminal: after every console operation the cells that changed are
// drawn, in colour, and a scroll of the output band is passed on as a scroll of the same rows, so
// the banner above the band stays where it is.
class TerminalSink : public ConsoleSink {
 public:
  // Output goes to the file descriptor fd; colour is left out when use_color is false.
  TerminalSink(int fd, bool use_color) : fd_(fd), use_color_(use_color) {}

  void OnScroll(int top, int bottom) override;
  void OnBell() override { out_ += '\a'; }
  void Flush() override;
  void Finish() override;

 private:
  void Start();
  void DrawChanges();
  void MoveCursor(int column, int row);
  void SelectAttr(uint8_t attr);
  void Write();
  int LastUsedRow() const;

  int fd_;
  bool use_color_;
  bool started_ = false;
  std::array<std::array<Cell, Screen::kColumns>, Screen::kRows> drawn_{};
  int cursor_column_ = 0;  // where the terminal's cursor is; 0 when unknown
  int cursor_row_ = 0;
  int current_attr_ = -1;  // -1 when unknown
  std::string out_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_TERMINAL_SINK_H_
