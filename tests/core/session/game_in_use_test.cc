/*
 * Checks FindFileHolder, which searches a process table for another process that has one of the
 * given files open and returns its pid, command and the path held. One test uses the real table
 * with a child process. Another passes a directory laid out like the table, with numbered process
 * folders holding fd links and a comm file. ProcessTableReadable reports whether such a table can
 * be read at all.
 */
#include "core/session/game_in_use.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

class GameInUseTest : public ::testing::Test {
 protected:
  GameInUseTest() {
    // Two of the three listed files exist, so every search runs with a missing file in its list.
    for (const char* name : {"TWUSER.DAT", "TWSHIP.DAT"}) std::ofstream(tmp_.File(name)) << "x";
  }
  std::vector<std::string> GameFiles() const {
    return {tmp_.File("TWUSER.DAT"), tmp_.File("TWSHIP.DAT"), tmp_.File("TWNONE.DAT")};
  }
  testing::TempDir tmp_;
};

TEST_F(GameInUseTest, AnotherProcessHoldingAGameFileIsNamed) {
  const std::string held = tmp_.File("TWSHIP.DAT");
  testing::ChildProcess game([&] {
    // The child exits with 1 if the open fails. Otherwise the descriptor stays open for as long as
    // the child lives.
    if (::open(held.c_str(), O_RDONLY) < 0) ::_exit(1);  // kept open until the child ends
  });
  const auto holder = FindFileHolder(GameFiles());
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, game.pid());
  EXPECT_EQ(holder->path, held);
  // The holder's command comes from a comm file, so this process's own comm is read for
  // comparison.
  std::ifstream comm("/proc/self/comm");
  std::string own_command;
  std::getline(comm, own_command);
  EXPECT_EQ(holder->command, own_command) << "the child runs this very program";
}

TEST_F(GameInUseTest, OwnDescriptorsAndFilesNobodyHoldsAreNoHolder) {
  // An open descriptor held by this test process must be passed over, so a process never reports
  // itself.
  const int own = ::open(tmp_.File("TWUSER.DAT").c_str(), O_RDONLY);
  ASSERT_GE(own, 0);
  EXPECT_FALSE(FindFileHolder(GameFiles()).has_value());
  ::close(own);
  EXPECT_TRUE(ProcessTableReadable());
}

// A process table laid out by hand: a descriptor that is a link to the file counts, whatever the
// link's own name; unreadable entries and other names are passed over.
TEST_F(GameInUseTest, TheProcessTableIsReadAsFuserReadsIt) {
  const std::string proc = tmp_.File("proc");
  std::filesystem::create_directories(proc + "/4242/fd");
  std::filesystem::create_directories(proc + "/77/fd");
  std::filesystem::create_directories(proc + "/sys");
  std::ofstream(proc + "/4242/comm") << "dosbox\n";
  // Process 77's only link dangles, and the search must get past it to reach 4242.
  std::filesystem::create_symlink(tmp_.File("elsewhere"), proc + "/77/fd/3");  // dangling
  std::filesystem::create_symlink(tmp_.File("TWUSER.DAT"), proc + "/4242/fd/5");
  const auto holder = FindFileHolder(GameFiles(), proc);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, 4242);
  EXPECT_EQ(holder->command, "dosbox");
  EXPECT_EQ(holder->path, tmp_.File("TWUSER.DAT"));
  // TWSHIP.DAT has no link in this table, so it has no holder. A table folder that does not exist
  // yields no holder and reads as unreadable.
  EXPECT_FALSE(FindFileHolder({tmp_.File("TWSHIP.DAT")}, proc).has_value());
  EXPECT_FALSE(FindFileHolder(GameFiles(), tmp_.File("no-proc")).has_value());
  EXPECT_FALSE(ProcessTableReadable(tmp_.File("no-proc")));
}

}  // namespace
}  // namespace zorv
