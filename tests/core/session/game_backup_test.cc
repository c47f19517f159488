/*
 * Checks BackupGameFiles, which copies the existing game files into a new folder under a backup
 * root named by the given local time and then prunes older copies down to a count. The fixture
 * makes a game folder with two files and also lists a third that is missing. Names lists the
 * root's copies by folder name through ListBackups. A failed copy leaves nothing behind and names
 * the file. A root or game file of the wrong kind is refused with access denied.
 */
#include "core/session/game_backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/runtime/io_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// The day and hour are fixed, so only the minute and second change the folder name.
LocalTime At(int minute, int second) {
  return LocalTime{
      .year = 2026, .month = 12, .day = 13, .hour = 4, .minute = minute, .second = second};
}

class GameBackupTest : public ::testing::Test {
 protected:
  GameBackupTest() {
    fs::create_directory(tmp_.File("game"));
    WriteFile(Game("TWUSER.DAT"), std::string(3000, 'u'));
    WriteFile(Game("TWSECT.DAT"), "sectors");
  }
  std::string Game(const std::string& name) const { return tmp_.File("game/" + name); }
  std::vector<std::string> Paths() const {
    return {Game("TWUSER.DAT"), Game("TWSECT.DAT"), Game("TWSMF.DAT")};  // the last is missing
  }
  std::string Root() const { return tmp_.File("ZORVASHI.BAK"); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const std::string& path : ListBackups(Root())) {
      names.push_back(fs::path(path).filename().string());
    }
    return names;
  }

  testing::TempDir tmp_;
};

TEST_F(GameBackupTest, CopiesTheFilesThatExistIntoADatedFolder) {
  const BackupResult result = BackupGameFiles(Paths(), Root(), At(5, 12), 7);
  ASSERT_EQ(result.error, io_error::kNone) << result.where;
  // The folder is named from the time as year, month and day, a dash, then hour, minute and
  // second.
  EXPECT_EQ(result.folder, Root() + "/20261213-040512");
  EXPECT_EQ(ReadFile(result.folder + "/TWUSER.DAT"), std::string(3000, 'u'));
  EXPECT_EQ(ReadFile(result.folder + "/TWSECT.DAT"), "sectors");
  EXPECT_FALSE(fs::exists(result.folder + "/TWSMF.DAT"));
}

TEST_F(GameBackupTest, KeepsTheNewestCopiesAndNamesCopiesOfOneSecondApart) {
  for (int minute : {1, 2, 3})
    ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(minute, 0), 3).error, 0);
  // Copies made in the same second get -2 and -3 suffixes instead of overwriting. Keeping three
  // then leaves only the copies from minute 3.
  ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(3, 0), 3).error, 0);
  ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(3, 0), 3).error, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"20261213-040300", "20261213-040300-2",
                                               "20261213-040300-3"}));
  // A keep count of 0 still leaves the copy just made and removes the others.
  ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(9, 0), 0).error, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"20261213-040900"})) << "the new copy stays";
  // A folder not named like a copy is left alone, even with a keep count of 1.
  fs::create_directory(Root() + "/keep-me");  // not a copy of ours
  ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(10, 0), 1).error, 0);
  EXPECT_TRUE(fs::exists(Root() + "/keep-me"));
}

TEST_F(GameBackupTest, AFailedCopyLeavesNoCopyAndNamesTheFile) {
  ASSERT_EQ(BackupGameFiles(Paths(), Root(), At(1, 0), 7).error, 0);
  {
    // The 3000-byte file exceeds the 1000-byte limit held for this block, so copying it fails as a
    // disk write error.
    const testing::FileSizeLimit disk_full(1000);  // TWUSER.DAT does not fit
    const BackupResult result = BackupGameFiles(Paths(), Root(), At(2, 0), 7);
    EXPECT_EQ(result.error, io_error::kDiskWriteError);
    EXPECT_EQ(result.where, Game("TWUSER.DAT"));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"20261213-040100"}));
  // rfind at position 0 is a prefix test, so no entry starting with .partial may remain.
  for (const auto& entry : fs::directory_iterator(Root())) {
    EXPECT_EQ(entry.path().filename().string().rfind(".partial", 0), std::string::npos)
        << "no half-made copy is left";
  }
}

TEST_F(GameBackupTest, ARootThatIsALinkOrAFifoIsRefused) {
  fs::create_directory(tmp_.File("elsewhere"));
  // The root is a link to a real folder, and refusing it must leave that folder empty.
  fs::create_directory_symlink(tmp_.File("elsewhere"), Root());
  BackupResult result = BackupGameFiles(Paths(), Root(), At(1, 0), 7);
  EXPECT_EQ(result.error, io_error::kAccessDenied);
  EXPECT_TRUE(fs::is_empty(tmp_.File("elsewhere")));
  fs::remove(Root());
  ASSERT_EQ(mkfifo(Root().c_str(), 0600), 0);
  result = BackupGameFiles(Paths(), Root(), At(1, 0), 7);
  EXPECT_EQ(result.error, io_error::kAccessDenied);
}

TEST_F(GameBackupTest, AGameFileThatIsNoRegularFileIsRefused) {
  fs::remove(Game("TWSECT.DAT"));
  // A FIFO in a game file's place is refused before any copy folder appears, and the result names
  // it.
  ASSERT_EQ(mkfifo(Game("TWSECT.DAT").c_str(), 0600), 0);
  const BackupResult result = BackupGameFiles(Paths(), Root(), At(1, 0), 7);
  EXPECT_EQ(result.error, io_error::kAccessDenied);
  EXPECT_EQ(result.where, Game("TWSECT.DAT"));
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace zorv
