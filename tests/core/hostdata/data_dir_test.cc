/*
 * Tests how the data folder setting becomes a directory and how game files are found in it.
 * NormaliseDataDir ends the setting with a slash, and ResolveGameFile picks a file in that folder
 * whatever its letter case. HostFiles relies on both when it reads the configuration and opens the
 * game files. The later tests use the shared fixture, which writes a small universe into a
 * temporary folder.
 */
#include "core/hostdata/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/runtime/exit_codes.h"
#include "tests/core/hostdata/host_files_fixture.h"

namespace zorv {
namespace {

using testing::ExitCodeOf;
using testing::HostFilesTest;
using testing::Lines;
using testing::TempDir;
using testing::WriteFile;

TEST(NormaliseDataDirTest, CompletesWithASlashAndKeepsLongPathsWhole) {
  const std::string long78(78, 'd');
  const struct {
    std::string setting;
    std::string dir;
  } cases[] = {
      {"", "/"},
      {"/", "/"},
      {"/bbs/tw2002", "/bbs/tw2002/"},
      {"/bbs/tw2002/", "/bbs/tw2002/"},
      {"tw", "tw/"},                    // relative to the current folder, as written
      {"/BBS/Tw2002", "/BBS/Tw2002/"},  // the letter case of a Linux path is kept
      {long78, long78 + "/"},
      {long78 + "e", long78 + "e/"},  // the slash is never cut away, whatever the length
      {long78 + "ef/", long78 + "ef/"},
      {"/" + std::string(300, 'p'), "/" + std::string(300, 'p') + "/"},
  };
  for (const auto& c : cases) {
    // An empty setting becomes the root folder and a missing final slash is added, while letter
    // case and length are kept as written.
    EXPECT_EQ(NormaliseDataDir(c.setting), c.dir) << "'" << c.setting << "'";
  }
}

TEST(ResolveGameFileTest, ExactNameFirstThenAnyLetterCase) {
  TempDir tmp;
  const std::string dir = tmp.path().string() + "/";
  WriteFile(dir + "TWUSER.DAT", "");
  WriteFile(dir + "twuser.dat", "");
  WriteFile(dir + "twship.dat", "");
  WriteFile(dir + "twsect.dat", "");
  WriteFile(dir + "TwSect.Dat", "");
  // This name only starts with TWPLAN.DAT, so it must not count as a match for that name.
  WriteFile(dir + "TWPLAN.DAT.OLD", "");
  const struct {
    std::string name;
    std::string found;
  } cases[] = {
      {"TWUSER.DAT", "TWUSER.DAT"},  // the exact name wins over another spelling
      {"TWSHIP.DAT", "twship.dat"},
      {"TWSECT.DAT", "TwSect.Dat"},  // of several spellings, always the first in byte order
      {"TWPLAN.DAT", "TWPLAN.DAT"},  // missing: where it would be created
  };
  for (const auto& c : cases) {
    // Byte order puts uppercase before lowercase, so TwSect.Dat comes before twsect.dat; a name
    // found nowhere, even in a missing folder, resolves to the folder plus the name as asked.
    EXPECT_EQ(ResolveGameFile(dir, c.name), dir + c.found) << c.name;
  }
  EXPECT_EQ(ResolveGameFile(dir + "nofolder/", "TWUSER.DAT"), dir + "nofolder/TWUSER.DAT");
}

using DataDirTest = HostFilesTest;

TEST_F(DataDirTest, WithAndWithoutAFinalSlashTheSameFilesOpen) {
  universe.users[2].SetTraderName("Zed");
  universe.Write(tmp_.path().string());
  // Both spellings of the setting must give the same Dir() and open the same files.
  for (const std::string& setting : {tmp_.path().string(), tmp_.path().string() + "/"}) {
    SCOPED_TRACE(setting);
    HostFiles& files = Make(setting);
    ASSERT_TRUE(files.ReadGameConfig());
    EXPECT_EQ(files.data_dir(), Dir());
    files.OpenGameFiles();
    UserRecord user;
    files.ReadUser(2, user);
    EXPECT_EQ(user.TraderName(), "Zed");
    files.CloseGameFiles();
  }
}

TEST_F(DataDirTest, AnEmptySettingIsTheRootFolder) {
  // The test is skipped when a configuration exists in the root, since it expects the open to fail
  // there.
  if (std::filesystem::exists("/TWCFIG.DAT")) GTEST_SKIP() << "a game lives in /";
  HostFiles& files = Make("");
  EXPECT_FALSE(files.ReadGameConfig());
  EXPECT_EQ(files.data_dir(), "/");
  EXPECT_EQ(lines(),
            (Lines{"**ERROR** [2] - File not found.", "This error occurred: Opening /TWCFIG.DAT"}));
}

TEST_F(DataDirTest, GameFilesInOtherLetterCaseAreUsedInPlace) {
  universe.users[1].SetTraderName("Zed");
  universe.config.SetCurrentDay(0);  // so that the configuration is written back too
  universe.Write(tmp_.path().string());
  // After the renames only lowercase files exist, so every read, write and error message must use
  // those names.
  std::filesystem::rename(PathOf("TWCFIG.DAT"), PathOf("twcfig.dat"));
  std::filesystem::rename(PathOf("TWUSER.DAT"), PathOf("twuser.dat"));
  HostFiles& files = OpenWritten();

  UserRecord user;
  files.ReadUser(1, user);
  EXPECT_EQ(user.TraderName(), "Zed");
  user.SetTurns(17);
  files.WriteUser(1, user);
  EXPECT_EQ(testing::ReadRecordAt<UserRecord>(PathOf("twuser.dat"), 1), user);
  // The write went to the lowercase file, and no uppercase twin appeared.
  EXPECT_FALSE(std::filesystem::exists(PathOf("TWUSER.DAT")));
  // Because the current day was 0, the configuration was written back with the start day as its
  // current day, and that write also went to the lowercase file.
  EXPECT_EQ(testing::ReadRecordAt<GameConfigRecord>(PathOf("twcfig.dat"), 0).CurrentDay(),
            universe.config.StartDay());
  EXPECT_FALSE(std::filesystem::exists(PathOf("TWCFIG.DAT")));
  // A failure names the file that is really there.
  EXPECT_EQ(ExitCodeOf([&] { files.ReadUser(99, user); }), exit_code::kUserFile);
  EXPECT_EQ(lines(), (Lines{"**ERROR** [100] - Disk read error.",
                            "This error occurred: READING Record #99, " + PathOf("twuser.dat")}));
}

}  // namespace
}  // namespace zorv
