/*
 * Checks the guarded file openers on real files, links and FIFOs inside a temporary folder.
 * OpenForWriting takes a write mode and a flag that lets a FIFO at the path serve, fills a
 * UniqueFd and returns an io_error code. ReplacementTarget works out where a file may be
 * rewritten, and FileExists answers true only for regular files.
 */
#include "core/runtime/file_access.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/runtime/io_error.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Every link of these tests is made inside the test's own folder and leads to something made
// there: a regression must never be able to write to anything outside it.
class FileAccessTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return tmp_.File(name); }
  void Link(const std::string& target, const std::string& name) {
    ASSERT_EQ(::symlink(target.c_str(), Path(name).c_str()), 0);
  }
  std::string MakeFifo(const std::string& name) {
    EXPECT_EQ(::mkfifo(Path(name).c_str(), 0600), 0);
    return Path(name);
  }
  // lstat looks at the entry itself, so a link to a FIFO is not counted as one.
  bool IsFifo(const std::string& name) const {
    struct stat info {};
    return ::lstat(Path(name).c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
  }

  testing::TempDir tmp_;
};

TEST_F(FileAccessTest, RegularFilesAreCreatedAppendedAndEmptied) {
  UniqueFd file;
  ASSERT_EQ(OpenForWriting(Path("A"), {WriteMode::kAppend}, file), io_error::kNone);
  ASSERT_EQ(::write(file.get(), "one", 3), 3);
  // Opening again into the same UniqueFd replaces the earlier descriptor; the second write lands
  // after the first.
  ASSERT_EQ(OpenForWriting(Path("A"), {WriteMode::kAppend}, file), io_error::kNone);
  ASSERT_EQ(::write(file.get(), "two", 3), 3);
  file.Reset();
  EXPECT_EQ(ReadFile(Path("A")), "onetwo");
  ASSERT_EQ(OpenForWriting(Path("A"), {WriteMode::kTruncate}, file), io_error::kNone);
  file.Reset();
  EXPECT_EQ(ReadFile(Path("A")), "");
  // kAppendExisting needs the file to exist already, and when it does not, it creates nothing.
  EXPECT_EQ(OpenForWriting(Path("missing"), {WriteMode::kAppendExisting}, file),
            io_error::kFileNotFound);
  EXPECT_FALSE(::access(Path("missing").c_str(), F_OK) == 0);
}

TEST_F(FileAccessTest, LinksAreFollowedOnlyToRegularFiles) {
  WriteFile(Path("real"), "kept ");
  Link(Path("real"), "to-file");
  MakeFifo("fifo");
  Link(Path("fifo"), "to-fifo");
  ASSERT_EQ(::mkdir(Path("dir").c_str(), 0700), 0);
  Link(Path("dir"), "to-dir");
  Link(Path("nowhere"), "dangling");

  UniqueFd file;
  ASSERT_EQ(OpenForWriting(Path("to-file"), {WriteMode::kAppend}, file), io_error::kNone);
  ASSERT_EQ(::write(file.get(), "more", 4), 4);
  file.Reset();
  EXPECT_EQ(ReadFile(Path("real")), "kept more");

  for (const char* name : {"to-fifo", "to-dir", "dangling"}) {
    for (WriteMode mode : {WriteMode::kAppend, WriteMode::kTruncate, WriteMode::kAppendExisting}) {
      // Even a log, which may be a FIFO of its own, never writes through a link to one.
      EXPECT_EQ(OpenForWriting(Path(name), {mode, true}, file), io_error::kAccessDenied) << name;
      EXPECT_FALSE(file.valid());
    }
  }
  // A dangling link, even in append or truncate mode, makes no file at its target.
  EXPECT_FALSE(::access(Path("nowhere").c_str(), F_OK) == 0) << "nothing created at the far end";
  EXPECT_TRUE(IsFifo("fifo"));
}

TEST_F(FileAccessTest, AFifoInThePlaceOfTheFileServesOnlyWhereAllowed) {
  MakeFifo("log");
  UniqueFd file;
  EXPECT_EQ(OpenForWriting(Path("log"), {WriteMode::kAppend}, file), io_error::kAccessDenied);
  // Allowed, but no reader: refused at once instead of waiting.
  EXPECT_EQ(OpenForWriting(Path("log"), {WriteMode::kAppend, true}, file), io_error::kAccessDenied);
  // The read end is opened non-blocking, because a plain read-only open of a FIFO waits for a
  // writer.
  UniqueFd reader(::open(Path("log").c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(reader.valid());
  EXPECT_EQ(OpenForWriting(Path("log"), {WriteMode::kAppend, true}, file), io_error::kNone);
  // A folder path is refused as well.
  EXPECT_EQ(OpenForWriting(Path("."), {WriteMode::kAppend}, file), io_error::kAccessDenied);
}

TEST_F(FileAccessTest, ReplacementTargets) {
  WriteFile(Path("real"), "x");
  Link(Path("real"), "to-file");
  MakeFifo("fifo");
  Link(Path("fifo"), "to-fifo");
  Link(Path("nowhere"), "dangling");
  std::string target;
  EXPECT_EQ(ReplacementTarget(Path("new"), target), io_error::kNone);
  EXPECT_EQ(target, Path("new"));
  EXPECT_EQ(ReplacementTarget(Path("real"), target), io_error::kNone);
  EXPECT_EQ(target, Path("real"));
  EXPECT_EQ(ReplacementTarget(Path("to-file"), target), io_error::kNone);
  // A link to a regular file is replaced at its resolved path, compared here with the canonical
  // form of the real file.
  EXPECT_EQ(target, std::filesystem::canonical(Path("real")).string());
  for (const char* name : {"fifo", "to-fifo", "dangling", "."}) {
    EXPECT_EQ(ReplacementTarget(Path(name), target), io_error::kAccessDenied) << name;
    // On refusal the target is cleared, not left holding the previous answer.
    EXPECT_EQ(target, "");
  }
}

TEST_F(FileAccessTest, FileExistsFindsRegularFilesWhateverTheLengthOfTheirPath) {
  // A 200-character name must still be found.
  const std::string long_name = Path(std::string(200, 'f'));
  WriteFile(long_name, "");
  EXPECT_TRUE(FileExists(long_name));
  EXPECT_FALSE(FileExists(long_name + "g"));
  EXPECT_FALSE(FileExists(tmp_.path().string()));
  EXPECT_FALSE(FileExists(MakeFifo("fifo")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("    "));
  // An embedded NUL must not let the name be cut back, at the C-string boundary, to the file that
  // exists.
  EXPECT_FALSE(FileExists(long_name + std::string(1, '\0')));
}

}  // namespace
}  // namespace zorv
