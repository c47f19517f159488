/*
 * Checks Keyboard in two settings. With input from a pipe or file nothing waits for a person; on a
 * pseudo-terminal the keyboard leaves line mode and decodes typed keys. ReadKeyCode returns one
 * key, and ReadLine collects a line and echoes it through a Console. The idle call and idle action
 * hooks run while input is polled.
 */
#include "core/runtime/keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/break_guard.h"
#include "core/runtime/console.h"
#include "core/runtime/console_sink.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// Options for a test runtime whose input is the given bytes instead of a terminal.
testing::TestRuntimeOptions WithInput(std::string input) {
  testing::TestRuntimeOptions options;
  options.input = std::move(input);
  return options;
}

// --- Input that is not a terminal: nothing ever waits for a person. ---

TEST(PipedKeyboardTest, NoKeyIsWaitingAndAKeyReadIsEnterAtOnce) {
  testing::TestRuntime rt(WithInput("x"));
  Keyboard& keyboard = rt->keyboard;
  EXPECT_FALSE(keyboard.is_terminal());
  int idle_calls = 0;
  keyboard.set_idle_call([&] { ++idle_calls; });
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.ReadKeyCode(), (KeyCode{kKeyEnter, false}));
  EXPECT_EQ(idle_calls, 0);
}

TEST(PipedKeyboardTest, ReadLineReturnsEachLineAndShowsIt) {
  testing::TestRuntime rt(WithInput("255\r\nsecond\nlast"));
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), "255");
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), "second");
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), "last");
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), "");  // end of input
  // Each line is echoed to the console as its own line, including the empty one read after the
  // end.
  EXPECT_EQ(rt.lines(), (Lines{"255", "second", "last", ""}));
}

TEST(PipedKeyboardTest, EmptyInputReadsAsAnEmptyLine) {
  testing::TestRuntime rt;
  rt->console.Write("Maximum Course Length (ENTER = 255): ");
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), "");
  // The empty answer closes the prompt's line, which is kept without its trailing space.
  EXPECT_EQ(rt.lines(), (Lines{"Maximum Course Length (ENTER = 255):"}));
}

TEST(PipedKeyboardTest, ALineIsCutToItsCapacity) {
  testing::TestRuntime rt(WithInput("abcdef\nnext\n"));
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console, 3), "abc");
  // The rest of a cut line is dropped, not read as the next answer: "def" never appears.
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console, 3), "nex");
}

// An endless input is no answer: the line ends at once (here at the first NUL byte) instead of
// holding the run.
TEST(PipedKeyboardTest, AnEndlessInputEndsTheLine) {
  // A source that never runs dry, so the test ends only if ReadLine gives up by itself.
  const int fd = ::open("/dev/zero", O_RDONLY);
  ASSERT_GE(fd, 0);
  Keyboard keyboard(fd, StartupSwitches{});
  Console console(std::make_unique<MemorySink>());
  EXPECT_EQ(keyboard.ReadLine(console), "");
  ::close(fd);
}

TEST(PipedKeyboardTest, AnOverlongInputEndsTheLineAfterAFewThousandBytes) {
  testing::TestRuntime rt(WithInput(std::string(100000, '7') + "\n"));
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), std::string(255, '7'));
  EXPECT_EQ(rt->keyboard.ReadLine(rt->console), std::string(255, '7'))
      << "the rest is read as further lines, a few thousand bytes at a time";
}

TEST(PipedKeyboardTest, TheIdleActionRunsOnEveryStepButNeverReentered) {
  testing::TestRuntime rt;
  Keyboard& keyboard = rt->keyboard;
  int runs = 0;
  keyboard.set_idle_action([&] {
    ++runs;
    keyboard.KeyWaiting();
  });
  // The action calls KeyWaiting itself; if it were run again from inside, runs would keep climbing
  // instead of staying at one per outer call.
  keyboard.KeyWaiting();
  keyboard.KeyWaiting();
  EXPECT_EQ(runs, 2);
}

// --- A keyboard on a pseudo-terminal: keys typed into the master side. ---

class TerminalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // O_NOCTTY on both ends keeps the pair from becoming the test process's controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
      GTEST_SKIP() << "no pseudo-terminal";
    }
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
  }
  void TearDown() override {
    // The keyboard goes first, while the descriptor it was built on is still open.
    keyboard_.reset();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  // A keyboard with its idle call counted instead of made, already in raw mode.
  Keyboard& MakeKeyboard(bool idle) {
    StartupSwitches switches;
    switches.idle = idle;
    keyboard_ = std::make_unique<Keyboard>(slave_, switches);
    keyboard_->set_idle_call([this] { ++idle_calls_; });
    EXPECT_TRUE(keyboard_->is_terminal());
    EXPECT_FALSE(keyboard_->KeyWaiting());
    // The counter is cleared after the probe above, so only calls made during the test itself
    // count.
    idle_calls_ = 0;
    return *keyboard_;
  }
  void Type(const std::string& keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  int master_ = -1;
  int slave_ = -1;
  int idle_calls_ = 0;
  std::unique_ptr<Keyboard> keyboard_;
};

TEST_F(TerminalKeyboardTest, ReadKeyCodeDecodesTypedKeys) {
  Keyboard& keyboard = MakeKeyboard(true);
  // Seven keys in one write: two sequences, a two-byte UTF-8 character, a letter, DEL, CR and a
  // tilde sequence, read back one per call.
  Type("\x1b[A\x1bOQ\xC3\xA9x\x7f\r\x1b[21~");
  const KeyCode want[] = {{kKeyUp, true},         {kKeyF2, true},     {0x82, false},  {'x', false},
                          {kKeyBackspace, false}, {kKeyEnter, false}, {kKeyF10, true}};
  for (const KeyCode& key : want) EXPECT_EQ(keyboard.ReadKeyCode(), key);
  // A lone escape with nothing after it is still given as Escape, not held back as the start of a
  // sequence.
  Type("\x1b");
  EXPECT_EQ(keyboard.ReadKeyCode(), (KeyCode{kKeyEscape, false}));
}

TEST_F(TerminalKeyboardTest, IdleCallIsMadeWhileWaitingUnlessNoIdle) {
  for (bool idle : {true, false}) {
    SCOPED_TRACE(idle);
    Keyboard& keyboard = MakeKeyboard(idle);
    int steps = 0;
    // The key is typed on the third step of the wait, so the first two find nothing.
    keyboard.set_idle_action([&] {
      if (++steps == 3) Type("k");
    });
    EXPECT_EQ(keyboard.ReadKeyCode(), (KeyCode{'k', false}));
    EXPECT_GE(steps, 3);
    if (idle) {
      EXPECT_GE(idle_calls_, 2);
    } else {
      EXPECT_EQ(idle_calls_, 0);
    }
  }
}

TEST_F(TerminalKeyboardTest, ReadLineEchoesTheTypingAndTakesBackspace) {
  Keyboard& keyboard = MakeKeyboard(true);
  Console console(std::make_unique<MemorySink>());
  // a and b are typed and DEL removes b; with the left arrow in between, c still lands after a,
  // giving "ac".
  Type("ab\x7f\x1b[Dc\r");
  EXPECT_EQ(keyboard.ReadLine(console), "ac");
  EXPECT_EQ(console.screen().RowText(1), "ac");
  EXPECT_EQ(console.WhereY(), 2);
}

TEST_F(TerminalKeyboardTest, ABreakEndsTheWaitWithEscape) {
  Keyboard& keyboard = MakeKeyboard(true);
  // With a break pending no key needs to be typed; the flag is cleared afterwards so later tests
  // start without it.
  SetBreakRequested(true);
  const KeyCode key = keyboard.ReadKeyCode();
  SetBreakRequested(false);
  EXPECT_EQ(key, (KeyCode{kKeyEscape, false}));
}

TEST_F(TerminalKeyboardTest, RestoreTerminalPutsBackTheLineMode) {
  MakeKeyboard(true);
  termios mode{};
  ASSERT_EQ(tcgetattr(slave_, &mode), 0);
  // After MakeKeyboard the slave is already out of canonical line mode.
  EXPECT_EQ(mode.c_lflag & ICANON, 0u);
  keyboard_->RestoreTerminal();
  ASSERT_EQ(tcgetattr(slave_, &mode), 0);
  EXPECT_NE(mode.c_lflag & ICANON, 0u);
  EXPECT_NE(mode.c_lflag & ECHO, 0u);
}

}  // namespace
}  // namespace zorv
