#include "core/runtime/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "core/runtime/break_guard.h"
#include "core/runtime/console.h"

namespace zorv {
namespace {

// How long the rest of an escape sequence may take to arrive.
constexpr int kSequenceGapMs = 40;
// The idle call: sleep until a key arrives or a moment has passed.
constexpr int kIdleSliceMs = 10;
// A piped line that does not come within this time is taken as the end of input, so that an
// unattended run whose input is an idle pipe never hangs.
constexpr int kPipedLineWaitMs = 10000;
// No typed answer is longer; more is an input that is no answer.
constexpr std::size_t kMaxPipedLineBytes = 4096;

}  // namespace

Keyboard::Keyboard(int fd, const StartupSwitches& switches)
    : fd_(fd), is_terminal_(::isatty(fd) != 0), idle_(switches.idle) {
  idle_call_ = [this] { PollInput(kIdleSliceMs); };
}

void Keyboard::EnterRawMode() {
  if (raw_ || !is_terminal_ || tcgetattr(fd_, &saved_) != 0) return;
  termios raw = saved_;
  // Keys arrive one by one without echo; Ctrl-C still raises the break signal.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd_, TCSANOW, &raw) == 0) raw_ = true;
}

void Keyboard::RestoreTerminal() {
  if (!raw_) return;
  tcsetattr(fd_, TCSANOW, &saved_);
  raw_ = false;
}

bool Keyboard::PollInput(int timeout_ms) {
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, timeout_ms) > 0 && (p.revents & (POLLIN | POLLHUP));
}

void Keyboard::ReadAvailable() {
  uint8_t buffer[64];
  while (PollInput(decoder_.InSequence() ? kSequenceGapMs : 0)) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) decoder_.Push(buffer[i]);
  }
  if (decoder_.InSequence()) decoder_.EndOfInput();
}

bool Keyboard::KeyWaiting() {
  if (idle_action_ && !in_idle_action_) {
    in_idle_action_ = true;
    idle_action_();
    in_idle_action_ = false;
  }
  if (!is_terminal_) return false;
  EnterRawMode();
  if (!decoder_.HasKey()) ReadAvailable();
  if (decoder_.HasKey()) return true;
  if (idle_) idle_call_();
  return false;
}

KeyCode Keyboard::ReadKeyCode() {
  if (!is_terminal_) return KeyCode{kKeyEnter, false};
  while (!KeyWaiting()) {
    if (BreakRequested()) return KeyCode{kKeyEscape, false};
  }
  return decoder_.Pop();
}

std::string Keyboard::ReadLine(Console& console, std::size_t capacity) {
  if (!is_terminal_) {
    std::string line = ReadPipedLine(capacity);
    console.WriteLine(line);
    return line;
  }
  std::string line;
  for (;;) {
    const KeyCode key = ReadKeyCode();
    if (BreakRequested() || (!key.extended && key.code == kKeyEnter)) break;
    if (key.extended) continue;
    if (key.code == kKeyBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      console.Write("\b \b");
    } else if (key.code >= ' ' && line.size() < capacity) {
      line += static_cast<char>(key.code);
      console.Write(std::string(1, static_cast<char>(key.code)));
    }
  }
  console.WriteLine("");
  return line;
}

std::string Keyboard::ReadPipedLine(std::size_t capacity) {
  // A byte at a time, so that nothing after the line is taken from the input. The line also ends
  // at a NUL, after kMaxPipedLineBytes, on a break, or when the whole line has not come within
  // kPipedLineWaitMs: an endless or trickling input (/dev/zero, say) can never hold a run.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kPipedLineWaitMs);
  std::string line;
  char c = 0;
  for (std::size_t n = 0; n < kMaxPipedLineBytes && !BreakRequested(); ++n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !PollInput(static_cast<int>(left.count()))) break;
    if (::read(fd_, &c, 1) != 1 || c == '\n' || c == '\0') break;
    if (c != '\r' && line.size() < capacity) line += c;
  }
  return line;
}

}  // namespace zorv
