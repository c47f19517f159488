/*
 * Tests FileReplacer, which builds a file's new contents apart from the file and puts them in
 * place only on Commit. Create starts the work and Write appends. After any failure, Write returns
 * false and error() keeps the error. Commit returns an io_error number. Until Commit the old file
 * is left untouched, and a replacer dropped without Commit, or one whose write failed, leaves the
 * old file and no other entry. Further tests cover mode and owner, symlinks, FIFOs, and Create's
 * error numbers.
 */
#include "core/runtime/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/io_error.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Lists every name in the folder, so a test can show that no work file was left beside the target.
std::vector<std::string> FolderEntries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::string path_ = dir_.File("ZORVASHI.DAT");
};

TEST_F(ReplaceFileTest, CommitPutsTheWholeFileInPlace) {
  WriteFile(path_, "old contents that are longer\r\n");
  FileReplacer file;
  ASSERT_EQ(file.Create(path_), 0);
  ASSERT_TRUE(file.Write("new\r\n"));
  EXPECT_EQ(ReadFile(path_), "old contents that are longer\r\n");  // untouched until the commit
  ASSERT_TRUE(file.Write("lines\r\n"));
  EXPECT_EQ(file.Commit(), 0);
  EXPECT_EQ(ReadFile(path_), "new\r\nlines\r\n");
  // No other name is left in the folder after the commit.
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"ZORVASHI.DAT"});
  // After Commit the replacer is no longer open, so Write fails and error() reports kFileNotOpen.
  EXPECT_FALSE(file.Write("more"));
  EXPECT_EQ(file.error(), io_error::kFileNotOpen);
}

// A private file (the settings hold the faction's password) stays private when replaced, and a
// file of another account stays that account's.
TEST_F(ReplaceFileTest, TheNewFileKeepsThePermissionsAndOwnerOfTheOld) {
  WriteFile(path_, "old\r\n");
  ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
  const bool root = geteuid() == 0;
  // Only root can give a file to another user, so the owner is checked only then.
  if (root) ASSERT_EQ(chown(path_.c_str(), 4321, 4322), 0);
  FileReplacer file;
  ASSERT_EQ(file.Create(path_), 0);
  ASSERT_TRUE(file.Write("new\r\n"));
  ASSERT_EQ(file.Commit(), 0);
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
  }
}

TEST_F(ReplaceFileTest, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
  WriteFile(path_, "old\r\n");
  {
    FileReplacer file;
    ASSERT_EQ(file.Create(path_), 0);
    ASSERT_TRUE(file.Write("half"));
  }
  EXPECT_EQ(ReadFile(path_), "old\r\n");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"ZORVASHI.DAT"});
}

TEST_F(ReplaceFileTest, FailedWriteFailsTheCommitAndKeepsTheOldFile) {
  WriteFile(path_, "old\r\n");
  FileReplacer file;
  ASSERT_EQ(file.Create(path_), 0);
  // A file-size limit makes the write fail as a full disk would.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* saved_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = file.Write("more than four bytes");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(file.error(), io_error::kDiskWriteError);
  // After the failed write, later writes fail too, and Commit returns the first error instead of
  // putting a partial file in place.
  EXPECT_FALSE(file.Write("x"));
  EXPECT_EQ(file.Commit(), io_error::kDiskWriteError);
  EXPECT_EQ(ReadFile(path_), "old\r\n");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"ZORVASHI.DAT"});
}

TEST_F(ReplaceFileTest, LinkedFileIsReplacedThroughItsLink) {
  TempDir elsewhere;
  const std::string target = elsewhere.File("REAL.DAT");
  WriteFile(target, "old\r\n");
  // path_ is a link into another folder. The new contents reach the target, and the link stays a
  // link.
  std::filesystem::create_symlink(target, path_);
  FileReplacer file;
  ASSERT_EQ(file.Create(path_), 0);
  ASSERT_TRUE(file.Write("new\r\n"));
  ASSERT_EQ(file.Commit(), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadFile(target), "new\r\n");
  EXPECT_EQ(FolderEntries(dir_), std::vector<std::string>{"ZORVASHI.DAT"});
}

// Run as root in a folder others may write to, a link must never make the program replace
// whatever it points at. Every target here is made inside the test's own folder.
TEST_F(ReplaceFileTest, LinksToAnythingButARegularFileAreRefused) {
  const std::string fifo = dir_.File("FIFO");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir_.File("FOLDER"));
  // A FIFO, a folder and a dangling link are each refused at Create with kAccessDenied, and every
  // target is left as it was.
  for (const std::string& target : {fifo, dir_.File("FOLDER"), dir_.File("NOWHERE")}) {
    SCOPED_TRACE(target);
    std::filesystem::remove(path_);
    std::filesystem::create_symlink(target, path_);
    FileReplacer file;
    EXPECT_EQ(file.Create(path_), io_error::kAccessDenied);
    EXPECT_FALSE(file.Write("new\r\n"));
    // A Commit after a refused Create still returns an error.
    EXPECT_NE(file.Commit(), io_error::kNone);
    EXPECT_TRUE(std::filesystem::is_symlink(path_));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("FOLDER")));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("NOWHERE")));
  // A FIFO standing in the file's place itself is refused too.
  std::filesystem::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  FileReplacer file;
  EXPECT_EQ(file.Create(path_), io_error::kAccessDenied);
  EXPECT_TRUE(std::filesystem::is_fifo(path_));
}

TEST_F(ReplaceFileTest, CreateFailuresGiveTheirErrorNumbers) {
  FileReplacer file;
  EXPECT_EQ(file.Create(dir_.File("NOFOLDER/ZORVASHI.DAT")), io_error::kPathNotFound);
  // A folder given as the file is refused. After both failures nothing is open and nothing has
  // been created.
  EXPECT_EQ(file.Create(dir_.path().string()), io_error::kAccessDenied);
  EXPECT_FALSE(file.is_open());
  EXPECT_EQ(file.Commit(), io_error::kFileNotOpen);
  EXPECT_TRUE(FolderEntries(dir_).empty());
}

}  // namespace
}  // namespace zorv
