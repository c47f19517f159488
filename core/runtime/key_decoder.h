#ifndef ZORV_CORE_RUNTIME_KEY_DECODER_H_
#define ZORV_CORE_RUNTIME_KEY_DECODER_H_

// Turns the bytes a Linux terminal sends for keys (escape sequences of xterm, the Linux console
// and VT220 alike, UTF-8 characters) into the programs' key codes.

#include <cstdint>
#include <deque>
#include <string>

#include "core/runtime/key_codes.h"

namespace zorv {

class KeyDecoder {
 public:
  void Push(uint8_t byte);
  // An escape with nothing after it within a moment is the Escape key itself.
  void EndOfInput();
  bool HasKey() const { return !keys_.empty(); }
  bool InSequence() const { return !pending_.empty(); }
  KeyCode Pop();

 private:
  void DecodeSequence();
  void DecodeUtf8();
  void Emit(uint8_t code, bool extended) { keys_.push_back(KeyCode{code, extended}); }

  std::string pending_;  // an unfinished escape sequence or UTF-8 character
  std::deque<KeyCode> keys_;
};

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_KEY_DECODER_H_
