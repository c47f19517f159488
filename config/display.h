#ifndef ZORV_CONFIG_DISPLAY_H_
#define ZORV_CONFIG_DISPLAY_H_

// The screen the editor draws on and the terminal that shows it: every wait for a key first
// shows what has been drawn.

#include <chrono>

#include "config/cell_screen.h"
#include "config/key.h"
#include "config/terminal.h"

namespace zorv::config {

class Display {
 public:
  explicit Display(Terminal& terminal) : terminal_(terminal) {}

  CellScreen& screen() { return screen_; }
  void Show() { terminal_.Show(screen_); }
  // Shows the screen and waits for a key.
  Key ReadKey() {
    Show();
    return terminal_.ReadKey();
  }
  // Shows the screen for `duration`, or until a key cuts it short (that key is used up).
  void ShowFor(std::chrono::milliseconds duration) {
    Show();
    terminal_.ReadKey(duration);
  }

 private:
  Terminal& terminal_;
  CellScreen screen_;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_DISPLAY_H_
