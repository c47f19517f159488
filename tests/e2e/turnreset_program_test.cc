// The turn reset as cron starts it: who gets a fresh day, what he is told, and the stops.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/install/program_folder.h"

namespace zorv {
namespace {

using testing::kOutMark;
using testing::ProgramRun;

class TurnResetTest : public testing::ProgramFolderTest {
 protected:
  // Users dated kToday are moved to kToday - 1, the 13899 quoted in the expected output; user 3,
  // dated kToday + 1, must keep that later day.
  static constexpr int16_t kToday = 13900;

  // Five users, all in use with 7 turns: the tests expect only users 2 and 3 to be reset, while 4
  // (a lower-case login), 5 (the letters inside a longer login, corporation 2) and 6 must keep
  // every byte.
  TurnResetTest() {
    universe.LinkChain();
    AddUser(2, "Vek Halkor", "ZOVIRIRADO1", 1, kToday);
    AddUser(3, "Vek Ostra'an", "ZOVIRIRADO2", 1, kToday + 1);  // serving a death delay
    AddUser(4, "Small Letters", "zovirirado3", 1, kToday - 5);
    AddUser(5, "Look Alike", "MY_ZOVIRIRADO", 2, kToday - 5);  // a human of another corporation
    AddUser(6, "Plain Human", "HUMAN", 1, kToday - 5);
  }

  // Seven turns differ from the 120, 0 and 32767 the tests expect, so a reset that did not happen
  // cannot pass.
  void AddUser(int n, const std::string& name, const std::string& login, int corp, int16_t last) {
    UserRecord& u = universe.users.at(n);
    u.SetTraderName(name);
    u.SetLoginName(login);
    u.SetInUse(1);
    u.SetCorporation(static_cast<uint8_t>(corp));
    u.SetTurns(7);
    u.SetLastDay(last);
  }

  ProgramRun Reset(std::vector<std::string> args = {}) { return Run("zorvturn", std::move(args)); }
};

TEST_F(TurnResetTest, FactionPlayersGetTheirTurnsAndLookAlikesAreLeftAlone) {
  settings.TurnsPerDay = 120;
  WriteGame();
  WriteInstallRecord(15, 1);
  // A copy of the ship file, so the end of the test can show that the reset leaves ship records
  // alone.
  const std::string others_before = testing::ReadFile(GameFile("TWSHIP.DAT"));

  // The second pass starts from what the first left: user 2 is already dated kToday - 1, yet is
  // reset and reported in the same words.
  for (int pass = 1; pass <= 2; ++pass) {  // a second run on the same day gives the same records
    const ProgramRun run = Reset();
    ASSERT_EQ(run.exit_code, 0) << run.out;
    // Users 4 to 6 get no line at all, and the death-delayed user 3 is reset but told his last day
    // stays.
    EXPECT_EQ(LinesFrom(run, kOutMark + " Resetting", 6),
              (std::vector<std::string>{
                  kOutMark + " Resetting ZOVIRIRADO Players Turns...",
                  "  " + kOutMark + " Vek Halkor's turns left have been reset to 120 for today;",
                  "    Last on was also set to 1 day ago, (13899)...",
                  "  " + kOutMark + " Vek Ostra'an's turns left have been reset to 120 for today;",
                  "    Player suffered Death Delay, Last on was NOT changed...",
                  kOutMark + " Done...",
              }))
        << run.out;
    EXPECT_TRUE(Has(run, kOutMark + " Elapsed Time: ")) << run.out;
    EXPECT_EQ(User(2).Turns(), 120);
    EXPECT_EQ(User(2).LastDay(), kToday - 1);
    EXPECT_EQ(User(3).Turns(), 120);
    EXPECT_EQ(User(3).LastDay(), kToday + 1);
    for (int n : {4, 5, 6}) {
      // universe.users still holds the fixture's records, so equal bytes mean the program wrote
      // nothing different to these users.
      EXPECT_EQ(User(n).bytes(), universe.users[n].bytes()) << "user " << n;
    }
  }
  EXPECT_EQ(testing::ReadFile(GameFile("TWSHIP.DAT")), others_before);
  // The log took the same account, appended.
  EXPECT_NE(testing::ReadFile(RunFile("ZORVASHI.LOG")).find("Vek Ostra'an's turns left"),
            std::string::npos);
}

TEST_F(TurnResetTest, TheTurnsFieldHoldsWhatTheSettingGives) {
  // Each case gives the setting, the turns written to user 2, and whether the notice is printed.
  // 40000 and 65535 exceed 32767, the largest int16_t, so both give 32767 with the notice; 32767
  // itself fits and 0 gives 0, neither with a notice.
  const struct {
    int setting;
    int16_t given;
    bool held;
  } cases[] = {{0, 0, false}, {32767, 32767, false}, {40000, 32767, true}, {65535, 32767, true}};
  for (const auto& c : cases) {
    settings.TurnsPerDay = static_cast<uint16_t>(c.setting);
    WriteGame();
    WriteInstallRecord(15, 1);
    const ProgramRun run = Reset();
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_EQ(User(2).Turns(), c.given) << c.setting;
    EXPECT_TRUE(HasLine(run, "  " + kOutMark + " Vek Halkor's turns left have been reset to " +
                                 std::to_string(c.given) + " for today;"))
        << run.out;
    EXPECT_EQ(
        HasLine(run, "  " + kOutMark + " TurnsPerDay " + std::to_string(c.setting) +
                         " is more than a player's turns can hold; 32767 is given instead..."),
        c.held)
        << run.out;
  }
}

// The record's two lines are a home sector and a corporation, as WriteInstallRecord(15, 1) writes
// 15 and 1. Each case breaks it differently, and each must stop with exit code 1 before any reset,
// naming the file.
TEST_F(TurnResetTest, WithoutAValidInstallationRecordNothingChanges) {
  WriteGame();
  const struct {
    const char* name;
    const char* content;  // nullptr: no file
  } cases[] = {
      {"missing", nullptr},
      {"garbage", "abc\r\n\xff\xfe\r\n"},
      {"corporation 0", "15\r\n0\r\n"},
      {"corporation 51", "15\r\n51\r\n"},
      {"home beyond the universe", "21\r\n1\r\n"},
  };
  const auto before = Snapshot(GameDir());
  for (const auto& c : cases) {
    // Removing first makes the missing case truly missing and keeps one case's content from
    // reaching the next.
    std::filesystem::remove(RunFile("ZORVASHI.DAT"));
    if (c.content) testing::WriteFile(RunFile("ZORVASHI.DAT"), c.content);
    const ProgramRun run = Reset();
    EXPECT_EQ(run.exit_code, 1) << c.name << "\n" << run.out;
    EXPECT_FALSE(Has(run, "Resetting")) << c.name;
    EXPECT_TRUE(Has(run, "ZORVASHI.DAT")) << c.name << "\n" << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before) << c.name;
  }
}

// An argument holding '@', alone or after a switch prefix such as -x or /x, names a parameter file
// by what follows the '@'.
TEST_F(TurnResetTest, AParameterFileMustOpenButChangesNothing) {
  WriteGame();
  WriteInstallRecord(15, 1);
  testing::WriteFile(RunFile("PARAMS.TXT"), "anything\r\nat all\r\n");
  const auto before = Snapshot(GameDir());

  for (const std::string arg : {"@MISSING.TXT", "-x@MISSING.TXT", "@"}) {
    // The missing file comes first and a good one after; the failure decides the run: exit 1, one
    // line of output, nothing changed.
    const ProgramRun run = Reset({arg, "@PARAMS.TXT"});
    EXPECT_EQ(run.exit_code, 1) << arg;
    const std::string name = arg.substr(arg.find('@') + 1);
    EXPECT_EQ(run.Lines(),
              (std::vector<std::string>{"Error opening parameter file: " + name + "."}))
        << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before);
  }
  // Stopping on a parameter file leaves no log behind.
  EXPECT_FALSE(RunFileExists("ZORVASHI.LOG"));

  // Here the first '@' argument opens, and the later @MISSING.TXT does not stop the run: exit 0,
  // and user 2's turns are reset.
  const ProgramRun run = Reset({"-NOIDLE", "/x@PARAMS.TXT", "@MISSING.TXT"});
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(User(2).Turns(), settings.TurnsPerDay);
}

TEST_F(TurnResetTest, AGameWithoutUserRecordsResetsNobody) {
  // With MaxUsers at 0 no user is read, so only the header and Done are printed and nothing is
  // written.
  universe.config.SetMaxUsers(0);
  WriteGame();
  WriteInstallRecord(15, 1);
  const auto before = Snapshot(GameDir());
  const ProgramRun run = Reset();
  ASSERT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(LinesFrom(run, kOutMark + " Resetting", 2),
            (std::vector<std::string>{kOutMark + " Resetting ZOVIRIRADO Players Turns...",
                                      kOutMark + " Done..."}));
  EXPECT_EQ(Snapshot(GameDir()), before);
}

TEST_F(TurnResetTest, AUserFileShorterThanTheConfigurationStopsBeforeAnyWrite) {
  // The check that the user file holds MaxUsers records comes before any write: exit code 9, an
  // **ERROR** line, and every game file as before.
  universe.config.SetMaxUsers(12);  // two more than the file holds
  WriteGame();
  WriteInstallRecord(15, 1);
  const auto before = Snapshot(GameDir());
  const ProgramRun run = Reset();
  EXPECT_EQ(run.exit_code, 9) << run.out;
  EXPECT_TRUE(Has(run, "**ERROR** ")) << run.out;
  EXPECT_EQ(Snapshot(GameDir()), before);
}

}  // namespace
}  // namespace zorv
