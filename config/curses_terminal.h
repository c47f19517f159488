#ifndef ZORV_CONFIG_CURSES_TERMINAL_H_
#define ZORV_CONFIG_CURSES_TERMINAL_H_

// The editor's one contact with the real terminal, through curses: it shows cell screens and
// turns the terminal's keys into Key values. No other part of the editor includes curses.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "config/terminal.h"

// curses' terminal handle (SCREEN), declared here so that curses stays out of this header.
struct screen;

namespace zorv::config {

class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal. Nothing (and the reason in *error) when standard input or output is
  // not a terminal or the terminal is smaller than the editor's screen; the terminal is then as
  // it was.
  static std::unique_ptr<CursesTerminal> Open(std::string* error);
  // Gives the terminal back as it was.
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Show(const CellScreen& screen) override;
  Key ReadKey() override;
  std::optional<Key> ReadKey(std::chrono::milliseconds timeout) override;

 private:
  CursesTerminal(screen* screen, bool colors, bool utf8);
  std::optional<Key> Read(int timeout_ms);

  screen* screen_;  // curses' own
  bool colors_;
  bool utf8_;
  CellScreen shown_;  // drawn again when the terminal is resized
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_CURSES_TERMINAL_H_
