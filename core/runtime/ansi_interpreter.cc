/*
 * Runs a three-state machine over single bytes. Plain bytes go to the screen, and ESC waits for
 * "[". After that, digits and semicolons collect in parameters_ until any other byte arrives,
 * which Execute treats as the command. Cursor commands take their numbers from the front of
 * parameters_ through NextParameter, while "m" consumes the whole list through ApplyAttribute.
 * ApplyAttribute edits the PC attribute byte: foreground in the low three bits, intensity in bit
 * 3, background in bits 4-6 and blink in bit 7.
 */
#include "core/runtime/ansi_interpreter.h"

#include <algorithm>
#include <array>

#include "core/runtime/ansi.h"

namespace zorv {
namespace {

constexpr uint8_t kTab = 9;
constexpr uint8_t kFormFeed = 12;
constexpr std::size_t kParameterCapacity = 255;

// ANSI colour order (red, green, yellow, blue, magenta, cyan) in PC colour bits.
constexpr std::array<uint8_t, 8> kAnsiToPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint8_t kIntensity = 0x08;
constexpr uint8_t kBlink = 0x80;

// A count of 0, like a missing parameter that NextParameter reads as 0, moves the cursor by one.
int AtLeastOne(int n) { return n == 0 ? 1 : n; }

}  // namespace

void AnsiInterpreter::Feed(uint8_t ch) {
  switch (state_) {
    case State::kNormal:
      FeedNormal(ch);
      return;
    case State::kEscape:
      // Anything but "[" drops the escape together with the character.
      if (ch == '[') {
        state_ = State::kParameters;
        parameters_.clear();
      } else {
        state_ = State::kNormal;
      }
      return;
    case State::kParameters:
      FeedParameters(ch);
      return;
  }
}

void AnsiInterpreter::FeedNormal(uint8_t ch) {
  switch (ch) {
    case kEscape:
      state_ = State::kEscape;
      return;
    case kTab: {
      const int column = screen_.column();
      // From column 5, 5 & ~7 is 0, so the cursor goes to column 8; from column 8 it goes to 16.
      // At or past the last column a tab does nothing.
      if (column < Screen::kColumns) screen_.MoveTo((column & ~7) + 8, screen_.row());
      return;
    }
    case kFormFeed:
      screen_.ClearBand();
      return;
    default:
      screen_.Put(ch);
  }
}

void AnsiInterpreter::FeedParameters(uint8_t ch) {
  if ((ch >= '0' && ch <= '9') || ch == ';') {
    // An overlong parameter list loses its tail, but the sequence still ends at its command
    // letter.
    if (parameters_.size() < kParameterCapacity) parameters_ += static_cast<char>(ch);
    return;
  }
  Execute(ch);  // an unknown letter ends the sequence without effect
  state_ = State::kNormal;
  parameters_.clear();
}

void AnsiInterpreter::Execute(uint8_t command) {
  Screen& s = screen_;
  switch (command) {
    case 'A':
      // Up stops at row 1 and left stops at column 1. Down and right hand their values to MoveTo
      // without any clamp here.
      s.MoveTo(s.column(), std::max(1, s.row() - AtLeastOne(NextParameter())));
      return;
    case 'B':
      s.MoveTo(s.column(), s.row() + AtLeastOne(NextParameter()));
      return;
    case 'C':
      s.MoveTo(s.column() + AtLeastOne(NextParameter()), s.row());
      return;
    case 'D':
      s.MoveTo(std::max(1, s.column() - AtLeastOne(NextParameter())), s.row());
      return;
    case 'H':
    case 'f': {
      // The row comes first: "ESC[5;10H" moves to column 10, row 5, and a bare "ESC[H" goes to
      // column 1, row 1.
      const int row = AtLeastOne(NextParameter());
      const int column = AtLeastOne(NextParameter());
      s.MoveTo(column, row);
      return;
    }
    case 'J':
      s.ClearBand();
      return;
    case 'K':
      s.ClearToEndOfRow();
      return;
    case 'm':
      SetAttributes();
      return;
    case 's':
      s.SaveCursor();
      return;
    case 'u':
      s.RestoreCursor();
      return;
    default:
      return;
  }
}

// Takes the digits up to the first ";" (removed with it) as a number; an empty, unreadable or
// exhausted parameter is 0.
int AnsiInterpreter::NextParameter() {
  const auto semicolon = parameters_.find(';');
  const std::string digits = parameters_.substr(0, semicolon);
  parameters_.erase(0, semicolon == std::string::npos ? std::string::npos : semicolon + 1);
  // Ten or more digits could overflow an int, so such a value reads as 0.
  if (digits.empty() || digits.size() > 9) return 0;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void AnsiInterpreter::SetAttributes() {
  // A bare "ESC[m" acts as "ESC[0m", a reset to kDefaultAttr.
  if (parameters_.empty()) parameters_.push_back('0');
  while (!parameters_.empty()) ApplyAttribute(NextParameter());
}

void AnsiInterpreter::ApplyAttribute(int parameter) {
  uint8_t attr = screen_.attr();
  if (parameter == 0) {
    attr = kDefaultAttr;
  } else if (parameter == 1) {
    attr |= kIntensity;
  } else if (parameter == 5) {
    attr |= kBlink;
  } else if (parameter == 7) {
    const uint8_t foreground = attr & 0x07;
    const uint8_t background = (attr >> 4) & 0x07;
    // Swaps the foreground and background and keeps blink; bit 3 is not carried over. For example,
    // 0x17 becomes 0x71.
    attr = static_cast<uint8_t>((attr & kBlink) | (foreground << 4) | background);
  } else if (parameter >= 30 && parameter <= 37) {
    // Only the foreground bits change, so intensity survives: starting from 0x07, "1;31" gives
    // 0x0C.
    attr = static_cast<uint8_t>((attr & ~0x07) | kAnsiToPc[parameter - 30]);
  } else if (parameter >= 40 && parameter <= 47) {
    attr = static_cast<uint8_t>((attr & ~0x70) | (kAnsiToPc[parameter - 40] << 4));
  }
  screen_.set_attr(attr);
}

}  // namespace zorv
