/*
 * Checks the terminal sink by sending a console's output through a pipe, replaying it on a small
 * ANSI terminal model, and comparing that model cell by cell with the console's own screen. Drain
 * reads whatever the sink has written so far and feeds it to TinyTerminal. Long tests must call it
 * often because the pipe's buffer is finite. Characters are compared after mapping the screen's
 * code page 437 bytes to Unicode, and attributes are compared as PC text attribute bytes.
 */
#include "core/runtime/terminal_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/runtime/console.h"
#include "core/runtime/cp437.h"

namespace zorv {
namespace {

const std::string kEsc(1, '\x1b');

// Just enough of an ANSI terminal to replay what the sink sends: cursor positioning, erase,
// colours, a scroll region and line feeds that scroll it.
class TinyTerminal {
 public:
  // A cell holds a Unicode character and a PC attribute byte. It starts as a blank in attribute
  // 0x07, which SGR 0 also restores.
  struct Glyph {
    char32_t ch = U' ';
    uint8_t attr = 0x07;
  };

  void Play(std::string_view bytes) {
    // Step returns the index after what it consumed, so an escape sequence or a multi-byte UTF-8
    // character is taken whole.
    for (std::size_t i = 0; i < bytes.size();) i = Step(bytes, i);
  }
  const Glyph& at(int column, int row) const { return grid_[row - 1][column - 1]; }
  int cursor_row() const { return row_; }
  // Every SGR parameter text seen.
  const std::vector<std::string>& colour_sequences() const { return sgr_; }

 private:
  std::size_t Step(std::string_view b, std::size_t i) {
    const auto c = static_cast<uint8_t>(b[i]);
    // Only ESC followed by '[' starts a control sequence; any other ESC falls through and prints.
    if (c == 0x1b && i + 1 < b.size() && b[i + 1] == '[') return Csi(b, i + 2);
    if (c == '\r') {
      column_ = 1;
    } else if (c == '\n') {
      LineFeed();
    } else if (c == '\a') {
      // no sound here
    } else {
      return Print(b, i);
    }
    return i + 1;
  }

  std::size_t Print(std::string_view b, std::size_t i) {
    auto lead = static_cast<uint8_t>(b[i]);
    // The UTF-8 lead byte gives the length: one byte below 0x80, two below 0xE0, three below 0xF0,
    // otherwise four.
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte keeps 0x7F >> length bits and each following byte adds 6 bits. For example, C3
    // A9 gives (0xC3 & 0x1F) << 6 | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (b[i + k] & 0x3F);
    // After column 80 is written the cursor waits past the edge and wraps only when another
    // character arrives. This way a full 80-column line followed by CR LF does not skip a row.
    if (column_ > 80) {  // pending wrap
      column_ = 1;
      LineFeed();
    }
    grid_[row_ - 1][column_ - 1] = Glyph{cp, attr_};
    ++column_;
    return i + length;
  }

  std::size_t Csi(std::string_view b, std::size_t i) {
    std::string params;
    while (i < b.size() && !(b[i] >= 0x40 && b[i] <= 0x7E)) params += b[i++];
    const char command = b[i];
    std::vector<int> n;
    std::size_t start = 0;
    // Splits on ';' and reads empty parts as 0, so "" gives {0} and "1;;5" gives {1, 0, 5}.
    for (;;) {
      const auto semi = params.find(';', start);
      const std::string part = params.substr(start, semi - start);
      n.push_back(part.empty() ? 0 : std::stoi(part));
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    // Zero or missing parameters take the default, since CSI coordinates are 1-based.
    auto arg = [&](std::size_t k, int fallback) {
      return k < n.size() && n[k] > 0 ? n[k] : fallback;
    };
    switch (command) {
      case 'H':
        row_ = arg(0, 1);
        column_ = arg(1, 1);
        break;
      case 'J':
        // Any J erases the whole grid in the current attribute, whatever its parameter.
        for (auto& r : grid_) r.fill(Glyph{U' ', attr_});
        break;
      // Sets the scroll region, defaulting to all 25 rows, and homes the cursor.
      case 'r':
        top_ = arg(0, 1);
        bottom_ = arg(1, 25);
        row_ = column_ = 1;
        break;
      case 'm':
        // The raw parameter text is kept so that the no-colour test can check that only resets
        // were sent.
        sgr_.push_back(params);
        for (int p : n) Sgr(p);
        break;
      default:
        ADD_FAILURE() << "unexpected command " << command;
    }
    return i + 1;
  }

  void Sgr(int p) {
    // SGR colour numbers come in a different order from the attribute's colour bits, and this
    // table reorders them.
    static constexpr uint8_t kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (p == 0) attr_ = 0x07;
    // SGR 5 sets bit 0x80, so blinking light red reads as 0x8C.
    if (p == 5) attr_ |= 0x80;
    if (p >= 30 && p <= 37) attr_ = (attr_ & 0xF0) | kPc[p - 30];
    // Foregrounds replace the low nibble, and 90 to 97 add 0x08. For example, 93 gives 0x08 |
    // kPc[3] = 0x0E.
    if (p >= 90 && p <= 97) attr_ = (attr_ & 0xF0) | 0x08 | kPc[p - 90];
    // Backgrounds replace bits 4 to 6 and keep bit 0x80. For example, 44 on 0x07 gives 0x17.
    if (p >= 40 && p <= 47) attr_ = (attr_ & 0x8F) | (kPc[p - 40] << 4);
  }

  void LineFeed() {
    // Only a line feed on the region's bottom row scrolls. Anywhere else the cursor moves down and
    // stops at row 25, so a cursor below the region never scrolls it.
    if (row_ != bottom_) {
      if (row_ < 25) ++row_;
      return;
    }
    // Only rows top_ to bottom_ move up, which is how a banner above the region survives. The
    // freed bottom row is filled with blanks in the current attribute.
    for (int r = top_; r < bottom_; ++r) grid_[r - 1] = grid_[r];
    grid_[bottom_ - 1].fill(Glyph{U' ', attr_});
  }

  std::array<std::array<Glyph, 80>, 25> grid_{};
  int column_ = 1, row_ = 1, top_ = 1, bottom_ = 25;
  uint8_t attr_ = 0x07;
  std::vector<std::string> sgr_;
};

class TerminalSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int fds[2];
    // The sink writes into a pipe whose read end is made non-blocking, so Drain stops when the
    // pipe is empty instead of waiting.
    ASSERT_EQ(::pipe(fds), 0);
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    ::fcntl(read_fd_, F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    ::close(read_fd_);
    ::close(write_fd_);
  }
  void MakeConsole(bool use_color) {
    // Each call builds a new console, and use_color decides whether colour sequences are sent.
    console_ = std::make_unique<Console>(std::make_unique<TerminalSink>(write_fd_, use_color));
  }
  // What the sink sent since the last call, replayed on the terminal.
  std::string Drain() {
    // Reads until the pipe is empty, then replays everything at once. The bytes are also returned
    // so tests can search them.
    std::string bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(read_fd_, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    terminal_.Play(bytes);
    return bytes;
  }
  void ExpectMirrorMatches() {
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const Cell& cell = console_->screen().cell(c, r);
        // Screen cells hold code page 437 bytes, so they are mapped before the comparison. The
        // assert stops at the first cell that differs and names it.
        ASSERT_EQ(terminal_.at(c, r).ch, Cp437ToUnicode(cell.ch)) << c << "," << r;
        ASSERT_EQ(terminal_.at(c, r).attr, cell.attr) << c << "," << r;
      }
    }
  }

  int read_fd_ = -1;
  int write_fd_ = -1;
  std::unique_ptr<Console> console_;
  TinyTerminal terminal_;
};

TEST_F(TerminalSinkTest, ShowsTheTextInItsColours) {
  MakeConsole(true);
  console_->WriteLine(AnsiYellow() + "\xAF Sector " + AnsiBlinkLightRed() + "12");
  const std::string sent = Drain();
  EXPECT_NE(sent.find("Sector"), std::string::npos);
  EXPECT_NE(sent.find("\xC2\xBB"), std::string::npos);  // the marker in UTF-8
  // The marker, a space and "Sector " fill columns 1 to 9. Column 3 therefore lies in the yellow
  // part and column 10 in the blinking light red part.
  EXPECT_EQ(terminal_.at(3, 1).attr, 0x0E);
  EXPECT_EQ(terminal_.at(10, 1).attr, 0x8C);
  ExpectMirrorMatches();
}

TEST_F(TerminalSinkTest, LeavesColoursOutWhenAskedTo) {
  MakeConsole(false);
  console_->WriteLine(AnsiYellow() + "plain " + AnsiLightRed() + "text");
  console_->Finish();
  const std::string sent = Drain();
  EXPECT_NE(sent.find("plain"), std::string::npos);
  // Without colour, every SGR the sink still sends must be a plain reset.
  for (const std::string& p : terminal_.colour_sequences()) EXPECT_EQ(p, "0");
}

TEST_F(TerminalSinkTest, MirrorStaysTrueThroughScrolling) {
  MakeConsole(true);
  for (int i = 1; i <= 30; ++i) {
    // Thirty lines on 25 rows force scrolling, and the changing colour gives scrolled rows
    // different attributes.
    console_->WriteLine(AnsiColor(i % 16, i % 8) + "whole screen " + std::to_string(i));
    Drain();  // a pipe holds only so much
  }
  ExpectMirrorMatches();
}

TEST_F(TerminalSinkTest, MirrorKeepsTheBannerAboveAScrollingBand) {
  MakeConsole(true);
  console_->WriteLine(AnsiLightBlue() + DividerLine());
  console_->WriteLine(AnsiLightGreen() + "banner");
  console_->WriteLine(AnsiLightBlue() + DividerLine());
  // Limits output to the rows from the screen's current row down to 23. The 40 accounts then
  // scroll there while row 2 keeps the banner.
  console_->SetOutputRows(console_->screen().absolute_row(), 23);
  for (int i = 1; i <= 40; ++i) {
    // Each line grows by three dots, so later lines pass 80 columns and wrap inside the region.
    console_->Write(AnsiGreen() + "account " + std::to_string(i) + " " + std::string(i * 3, '.'));
    console_->WriteLine(AnsiYellow() + "!");
    Drain();
  }
  // The model ignores a bell, so the mirror must show nothing for it either.
  console_->Write("\a");
  Drain();
  ExpectMirrorMatches();
  EXPECT_EQ(terminal_.at(1, 2).ch, U'b');
}

// The account ends with the cursor at row 24, where the shell goes on; when the account itself
// reaches that row, the shell goes below it instead of over its last lines.
TEST_F(TerminalSinkTest, TheShellGoesOnBelowTheAccount) {
  struct Case {
    int lines;          // written from row 1
    int shell_row;      // where the terminal's cursor is left
    int last_line_row;  // where the last line stands afterwards
  };
  const Case cases[] = {
      {10, 24, 10},  // rows 24 and 25 are free: the cursor stays at row 24
      {24, 25, 24},  // the account ends on row 24: the shell goes to row 25
      {40, 25, 24},  // the screen is full: it scrolls one more row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    MakeConsole(true);
    // Each case gets a fresh terminal because the console is remade too.
    terminal_ = TinyTerminal();
    for (int i = 1; i <= c.lines; ++i) {
      console_->Write("line " + std::to_string(i));
      // With 25 or more lines the last one gets no newline, so the account ends on the bottom row
      // without scrolling past it.
      if (i < c.lines || c.lines < 25) console_->WriteLine("");
      Drain();
    }
    console_->GotoXY(1, 24);
    console_->Finish();
    Drain();
    EXPECT_EQ(terminal_.cursor_row(), c.shell_row);
    const std::string last_line = "line " + std::to_string(c.lines);
    for (std::size_t i = 0; i < last_line.size(); ++i) {
      EXPECT_EQ(terminal_.at(static_cast<int>(i) + 1, c.last_line_row).ch,
                static_cast<char32_t>(last_line[i]));
    }
  }
}

}  // namespace
}  // namespace zorv
