// The guards before a program changes the game's files: one program at a time in the module's
// folder, never while a process holds a game file open, and a dated copy of the files first.
// Shown on the turn reset, the smallest of the programs that write game files.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/session/game_backup.h"
#include "core/session/run_lock.h"
#include "gtest/gtest.h"
#include "tests/install/program_folder.h"
#include "tests/support/child_process.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;

class GuardsTest : public testing::ProgramFolderTest {
 protected:
  GuardsTest() {
    universe.LinkChain();
    UserRecord& user = universe.users.at(2);
    user.SetTraderName("Vek Halkor");
    user.SetLoginName("ZOVIRIRADO1");
    user.SetInUse(1);
    user.SetCorporation(1);
    user.SetTurns(7);
  }
  void Prepare() {
    WriteGame();
    WriteInstallRecord(15, 1);
  }
  std::string Users() const { return testing::ReadFile(GameFile("TWUSER.DAT")); }
  // The copies' folders, oldest first.
  std::vector<std::string> Backups() const { return ListBackups(RunFile("ZORVASHI.BAK")); }
};

TEST_F(GuardsTest, ARunTakesACopyOfTheGameFilesFirstAndKeepsTheNewest) {
  settings.BackupsToKeep = 2;
  Prepare();
  const std::string users_before = Users();
  for (int run = 1; run <= 3; ++run) ASSERT_EQ(Run("zorvturn").exit_code, 0);
  ASSERT_EQ(Backups().size(), 2u);
  // The oldest copy kept was taken by the second run, before it changed anything; the first
  // run's copy, the only one holding the records as they were before any run, is gone.
  const std::string kept = Backups()[0];
  EXPECT_TRUE(fs::exists(kept + "/TWCFIG.DAT"));
  EXPECT_TRUE(fs::exists(kept + "/TWSECT.DAT"));
  EXPECT_NE(testing::ReadFile(kept + "/TWUSER.DAT"), users_before);

  settings.BackupGameFiles = false;
  WriteSettings();
  fs::remove_all(RunFile("ZORVASHI.BAK"));
  ASSERT_EQ(Run("zorvturn").exit_code, 0);
  EXPECT_TRUE(Backups().empty());
}

// The documented restore puts a copy's files back in place of the game's, whole.
TEST_F(GuardsTest, TheRestoreScriptPutsACopyBack) {
  Prepare();
  const std::string users_before = Users();
  ASSERT_EQ(Run("zorvturn").exit_code, 0);  // its copy holds the users as they were before it
  ASSERT_EQ(Backups().size(), 1u);
  ASSERT_NE(Users(), users_before);
  const fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path();
  const std::string log = RunFile("restore.out");
  const std::string command = "bash '" + (source / "scripts/restore-backup.sh").string() + "' '" +
                              Backups()[0] + "' '" + GameDir() + "' > '" + log + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << testing::ReadFile(log);
  EXPECT_EQ(Users(), users_before);
  for (const auto& entry : fs::directory_iterator(GameDir())) {
    EXPECT_EQ(entry.path().filename().string().rfind(".restore", 0), std::string::npos)
        << "no temporary file is left";
  }
  const std::string no_copy = "bash '" + (source / "scripts/restore-backup.sh").string() + "' '" +
                              GameDir() + "/nothing' '" + GameDir() + "' > '" + log + "' 2>&1";
  EXPECT_NE(std::system(no_copy.c_str()), 0);
}

TEST_F(GuardsTest, ASecondProgramInTheFolderStopsWithExitCode97) {
  Prepare();
  const std::string lock_path = RunFile("ZORVASHI.LCK");
  testing::ChildProcess other([&] {
    static RunLock held;
    if (held.Acquire(lock_path) != RunLock::Result::kAcquired) ::_exit(1);
  });
  const std::string users_before = Users();
  const ProgramRun run = Run("zorvturn");
  EXPECT_EQ(run.exit_code, 97) << run.out;
  EXPECT_TRUE(Has(run, "Another ZORVASHI program is working in this folder")) << run.out;
  EXPECT_EQ(Users(), users_before);
  EXPECT_TRUE(Backups().empty());
}

TEST_F(GuardsTest, AGameFileHeldOpenStopsWithExitCode98UnlessTheCheckIsOff) {
  Prepare();
  const std::string sectors = GameFile("TWSECT.DAT");
  testing::ChildProcess game([&] {
    if (::open(sectors.c_str(), O_RDWR) < 0) ::_exit(1);
  });
  const std::string users_before = Users();
  ProgramRun run = Run("zorvturn");
  EXPECT_EQ(run.exit_code, 98) << run.out;
  EXPECT_TRUE(Has(run, "Process " + std::to_string(game.pid()) + " (")) << run.out;
  EXPECT_TRUE(Has(run, "The game must not run while this program works on its files.")) << run.out;
  EXPECT_EQ(Users(), users_before);
  EXPECT_TRUE(Backups().empty());

  settings.CheckRunningGame = false;
  WriteSettings();
  run = Run("zorvturn");
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_NE(Users(), users_before);
}

}  // namespace
}  // namespace zorv
