#ifndef ZORV_CONFIG_TERMINAL_H_
#define ZORV_CONFIG_TERMINAL_H_

// What the editor needs of a terminal: show a whole cell screen and read keys. The curses front
// end is the real one; tests use a scripted one.

#include <chrono>
#include <optional>

#include "config/cell_screen.h"
#include "config/key.h"

namespace zorv::config {

class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual void Show(const CellScreen& screen) = 0;
  // Waits for a key.
  virtual Key ReadKey() = 0;
  // Waits at most `timeout` for a key; nothing when none came in time.
  virtual std::optional<Key> ReadKey(std::chrono::milliseconds timeout) = 0;
};

}  // namespace zorv::config

#endif  // ZORV_CONFIG_TERMINAL_H_
