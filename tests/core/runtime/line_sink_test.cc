/*
 * Tests Console writing through a MemorySink, which records each finished line. Text holding ANSI
 * colour codes, cursor moves, erases, backspaces, form feeds and CRs must come out as plain lines,
 * in order and each exactly once, while the screen model still shows the overwritten rows. The
 * last test sends standard output to a file and checks what StdoutLineSink writes there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "core/runtime/console.h"
#include "core/runtime/console_sink.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;
const std::string kEsc(1, '\x1b');

class LineSinkTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because after it the unique_ptr is empty. The
  // Console owns the sink from then on.
  LineSinkTest() {
    auto sink = std::make_unique<MemorySink>();
    sink_ = sink.get();
    console_ = std::make_unique<Console>(std::move(sink));
  }
  const Lines& lines() const { return sink_->lines(); }

  MemorySink* sink_;
  std::unique_ptr<Console> console_;
};

TEST_F(LineSinkTest, LinesComeOutAsWrittenWithoutColours) {
  console_->WriteLine("one");
  console_->WriteLine(AnsiGreen() + "\xAF two " + AnsiYellow() + "12   ");
  console_->Write("thr");
  console_->Write(AnsiRed() + "ee");
  console_->WriteLine("");
  console_->WriteLine("");
  console_->Write("10%\r20%\r\n");
  // Colour codes are dropped and trailing spaces trimmed, so "12   " becomes "12". Two Writes
  // without a line end join into "three". The CR returns to column zero, so "20%" replaces "10%".
  EXPECT_EQ(lines(), (Lines{"one", "\xAF two 12", "three", "", "20%"}));
  EXPECT_EQ(sink_->Text(), "one\n\xAF two 12\nthree\n\n20%\n");
}

TEST_F(LineSinkTest, LongLinesStayWhole) {
  const std::string exact(80, 'x');
  const std::string longer = std::string(150, 'y') + "end";
  console_->WriteLine(exact);
  console_->WriteLine(longer);
  console_->WriteLine("after");
  EXPECT_EQ(lines(), (Lines{exact, longer, "after"}));
}

TEST_F(LineSinkTest, ScrollingNeitherLosesNorRepeatsLines) {
  // Limiting output to a band of rows makes the 60 lines scroll many times.
  console_->SetOutputRows(6, 23);
  Lines want;
  for (int i = 0; i < 60; ++i) {
    want.push_back("line " + std::to_string(i));
    console_->WriteLine(want.back());
  }
  EXPECT_EQ(lines(), want);
}

TEST_F(LineSinkTest, TextOverAnEarlierLineIsALineOfItsOwn) {
  console_->WriteLine("first");
  console_->WriteLine("second");
  // ESC[2A moves up to the row of "first" and X overwrites its first letter. ESC[2B and CR go back
  // down to column zero. The X is sent as a line of its own.
  console_->Write(kEsc + "[2AX" + kEsc + "[2B\r");
  console_->WriteLine("third");
  EXPECT_EQ(lines(), (Lines{"first", "second", "X", "third"}));
  EXPECT_EQ(console_->screen().RowText(1), "Xirst");
}

TEST_F(LineSinkTest, ClearingToTheEndOfTheRowClearsTheLineThere) {
  // ESC[4D backs over "100%" and ESC[K erases it before "ok" is written. In the second line the 80
  // x's fill a row, so "wrapped" continues on the next row, and ESC[3D then ESC[K cut it to
  // "wrap". The sent line still joins both rows.
  console_->WriteLine("Computing 100%" + kEsc + "[4D" + kEsc + "[Kok");
  console_->WriteLine(std::string(80, 'x') + "wrapped" + kEsc + "[3D" + kEsc + "[K");
  console_->WriteLine(kEsc + "[Kkept");
  EXPECT_EQ(lines(), (Lines{"Computing ok", std::string(80, 'x') + "wrap", "kept"}));
}

TEST_F(LineSinkTest, ClearingTheScreenEndsThePendingLine) {
  console_->Write("before");
  console_->ClearScreen();
  // The form feed ends "fed" the way ClearScreen ended "before".
  console_->Write("fed\f");
  EXPECT_EQ(lines(), (Lines{"before", "fed"}));
}

TEST_F(LineSinkTest, FinishEmitsThePendingLineOnce) {
  console_->WriteLine("done");
  console_->Write("tail");
  EXPECT_EQ(lines(), (Lines{"done"}));
  console_->Finish();
  // The second Finish finds nothing pending and adds no line.
  console_->Finish();
  EXPECT_EQ(lines(), (Lines{"done", "tail"}));
}

TEST_F(LineSinkTest, AnErasedEchoLeavesWhatRemains) {
  console_->Write("ab");
  // Backspace, space, backspace erases "b", so only "a" is left to send.
  console_->Write("\b \b");
  console_->WriteLine("");
  EXPECT_EQ(lines(), (Lines{"a"}));
}

// Standard output gets UTF-8 lines; the run's texts are code page 437.
TEST(StdoutLineSinkTest, WritesUtf8LinesToStandardOutput) {
  testing::TempDir dir;
  const std::string path = dir.File("out.txt");
  // Flushing first keeps earlier buffered output out of the file. The saved descriptor puts
  // standard output back afterwards.
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ::dup2(::fileno(file), STDOUT_FILENO);
  {
    // The inner block destroys the Console before standard output is restored.
    Console console(std::make_unique<StdoutLineSink>());
    console.WriteLine(AnsiGreen() + "\xAF caf\x82");
    console.Write("last");
    console.Finish();
  }
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  std::fclose(file);
  // Colour codes are dropped, each of the two high bytes becomes two UTF-8 bytes, and lines end in
  // a bare LF.
  EXPECT_EQ(testing::ReadFile(path), "\xC2\xBB caf\xC3\xA9\nlast\n");
}

}  // namespace
}  // namespace zorv
