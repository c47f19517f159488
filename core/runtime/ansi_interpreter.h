#ifndef ZORV_CORE_RUNTIME_ANSI_INTERPRETER_H_
#define ZORV_CORE_RUNTIME_ANSI_INTERPRETER_H_

// Drives the text screen from a stream of characters with ANSI escape sequences, one character at
// a time, so that the console needs no ANSI support of its own. A sequence split across two
// writes continues where it stopped.

#include <cstdint>
#include <string>

#include "core/runtime/screen.h"

namespace zorv {

class AnsiInterpreter {
 public:
  explicit AnsiInterpreter(Screen& screen) : screen_(screen) {}

  void Feed(uint8_t ch);

 private:
  enum class State { kNormal, kEscape, kParameters };

  void FeedNormal(uint8_t ch);
  void FeedParameters(uint8_t ch);
  void Execute(uint8_t command);
  int NextParameter();
  void SetAttributes();
  void ApplyAttribute(int parameter);

  Screen& screen_;
  State state_ = State::kNormal;
  std::string parameters_;  // holds at most 255 characters; the rest is dropped
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_ANSI_INTERPRETER_H_
