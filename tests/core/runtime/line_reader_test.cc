/*
 * Tests TextLineReader on files written into a temporary folder. Each case writes content, opens a
 * new reader and reads it to the end with ReadAll. The tests check how lines are split, how long
 * lines are cut, how Rewind and Close work, and which io_error numbers Open returns when a path
 * cannot be read as a file.
 */
#include "core/runtime/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/runtime/io_error.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Reads until ReadLine returns false, so an empty file gives an empty vector.
std::vector<std::string> ReadAll(TextLineReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

class LineReaderTest : public ::testing::Test {
 protected:
  // Rewrites the one file for each call and opens a new reader, so looped cases never share state.
  // EXPECT_EQ lets a case go on after a failed Open.
  std::vector<std::string> LinesOf(const std::string& content) {
    WriteFile(path_, content);
    TextLineReader reader;
    EXPECT_EQ(reader.Open(path_), 0);
    return ReadAll(reader);
  }

  TempDir dir_;
  std::string path_ = dir_.File("TEXT.TXT");
};

TEST_F(LineReaderTest, EveryKindOfLineEndEndsALine) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  // A lone CR, a lone LF and CR LF each end one line. CR CR LF and LF CR each count as two line
  // ends, with an empty line between them. The last case shows that NUL, 0xFF and 0x1A bytes stay
  // inside a line.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // the last line needs no line end
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {std::string("x\0y\xff\x1a\r\n", 7), {std::string("x\0y\xff\x1a", 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.content));
    EXPECT_EQ(LinesOf(c.content), c.lines);
  }
}

// A line keeps its first 255 bytes and the rest up to its line end is dropped, so "K=1" never
// shows up as a line. In the third case the CR is the 4096th byte.
TEST_F(LineReaderTest, LongLinesAreCutAndTheirRestSkipped) {
  EXPECT_EQ(LinesOf(std::string(255, 'a') + "\r\nb"),
            (std::vector<std::string>{std::string(255, 'a'), "b"}));
  EXPECT_EQ(LinesOf(std::string(1000, 'a') + "K=1\r\nb"),
            (std::vector<std::string>{std::string(255, 'a'), "b"}));
  // A carriage return at the end of the read buffer with its line feed after it is one line end.
  EXPECT_EQ(LinesOf(std::string(4095, 'a') + "\r\nb"),
            (std::vector<std::string>{std::string(255, 'a'), "b"}));
}

TEST_F(LineReaderTest, RewindStartsAgainAtTheFirstLine) {
  WriteFile(path_, "one\rtwo");
  TextLineReader reader;
  ASSERT_EQ(reader.Open(path_), 0);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  ASSERT_TRUE(reader.ReadLine(line));
  // Rewind works even after both lines have been read.
  reader.Rewind();
  EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"one", "two"}));
  reader.Close();
  EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(LineReaderTest, OpenFailuresGiveTheirErrorNumbers) {
  TextLineReader reader;
  EXPECT_EQ(reader.Open(dir_.File("MISSING.TXT")), io_error::kFileNotFound);
  EXPECT_EQ(reader.Open(dir_.File("NOFOLDER/MISSING.TXT")), io_error::kPathNotFound);
  EXPECT_EQ(reader.Open(dir_.path().string()), io_error::kAccessDenied);
  // A FIFO or a device in a file's place would hold the run or read for ever.
  ASSERT_EQ(::mkfifo(dir_.File("FIFO").c_str(), 0600), 0);
  EXPECT_EQ(reader.Open(dir_.File("FIFO")), io_error::kAccessDenied);
  EXPECT_FALSE(reader.is_open());
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(LineReaderTest, UnreadableFileIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  WriteFile(path_, "a\r\n");
  ASSERT_EQ(::chmod(path_.c_str(), 0), 0);
  TextLineReader reader;
  EXPECT_EQ(reader.Open(path_), io_error::kAccessDenied);
}

}  // namespace
}  // namespace zorv
