#ifndef ZORV_CORE_RUNTIME_KEYBOARD_H_
#define ZORV_CORE_RUNTIME_KEYBOARD_H_

// Keys and typed lines. On a terminal the keyboard is read raw, key by key; when standard input is
// not a terminal (cron, a pipe, a file) nothing ever waits for a person: a wait for a key returns
// at once and a line read returns what is there.

#include <termios.h>

#include <functional>
#include <string>

#include "core/runtime/key_codes.h"
#include "core/runtime/key_decoder.h"
#include "core/runtime/startup_switches.h"

namespace zorv {

class Console;

class Keyboard {
 public:
  Keyboard(int fd, const StartupSwitches& switches);
  ~Keyboard() { RestoreTerminal(); }
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  bool is_terminal() const { return is_terminal_; }

  // One idle step: the idle action (never re-entered), then a look for a key; with nothing
  // waiting and the idle switch on, the processor is given up for a moment.
  bool KeyWaiting();
  // The next key; on a terminal it waits for one, otherwise it returns Enter at once.
  KeyCode ReadKeyCode();
  // One line of at most capacity characters. On a terminal the typing is echoed on the console;
  // otherwise the line is read from the input (end of input, or none within a while, reads as an
  // empty line) and shown on the console as if typed.
  std::string ReadLine(Console& console, std::size_t capacity = 255);

  void set_idle_action(std::function<void()> action) { idle_action_ = std::move(action); }
  // The platform's idle call; tests replace it to see whether it is made.
  void set_idle_call(std::function<void()> call) { idle_call_ = std::move(call); }
  // Leaves raw mode; run by the exit hooks.
  void RestoreTerminal();

 private:
  void EnterRawMode();
  bool PollInput(int timeout_ms);
  void ReadAvailable();
  std::string ReadPipedLine(std::size_t capacity);

  int fd_;
  bool is_terminal_;
  bool idle_;
  bool raw_ = false;
  bool in_idle_action_ = false;
  termios saved_{};
  KeyDecoder decoder_;
  std::function<void()> idle_action_;
  std::function<void()> idle_call_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_KEYBOARD_H_
