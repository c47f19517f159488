// The daily run as cron starts it, on a generated universe with the faction installed: a whole
// day of the faction players, repeated exactly under the same ZORVASHI_SEED, and a second run of
// the same day that goes on with the turns left.

#include <algorithm>
#include <filesystem>
#include <map>

#include "gtest/gtest.h"
#include "tests/daily/faction_universe.h"
#include "tests/support/mini_universe.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using testing::ProgramRun;
using testing::ReadFile;

const std::string kMarker = "\u00BB";  // "»" as the terminal shows it

class DailyDaysTest : public ::testing::Test {
 protected:
  // The same universe and faction in each folder: the generator and the installer's routines
  // draw from generators seeded alike.
  void Install(const std::string& name) {
    const std::filesystem::path root = tmp_.path() / name;
    std::filesystem::create_directories(root / "game");
    std::filesystem::create_directories(root / "run");
    daily::testing::FactionUniverseOptions options;
    options.universe.seed = 5;
    options.universe.sectors = 300;
    ModuleSettings settings = testing::PlayingSettings(Game(name));
    settings.DaysToRestock = "";
    settings.EnableSound = false;
    settings.TurnsPerDay = 150;
    settings.BestShipClass = 11;
    testing::TestRuntime runtime;
    daily::testing::InstallFactionUniverse(*runtime, options, settings, Game(name), Run(name));
  }
  std::string Game(const std::string& name) const {
    return (tmp_.path() / name / "game").string() + "/";
  }
  std::string Run(const std::string& name) const { return (tmp_.path() / name / "run").string(); }

  ProgramRun RunDaily(const std::string& name) {
    testing::ProgramOptions options;
    options.working_dir = Run(name);
    options.env["ZORVASHI_SEED"] = "4242";
    options.env["TERM"] = "dumb";
    return testing::RunBuiltProgram("zorvashi", options);
  }

  // The account without the lines that tell the time.
  static std::vector<std::string> Account(const ProgramRun& run) {
    std::vector<std::string> lines = run.Lines();
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) {
                                 return l.find("Elapsed Time") != std::string::npos ||
                                        l.find("Game files copied to") != std::string::npos ||
                                        l.find(kMarker) == std::string::npos;
                               }),
                lines.end());
    return lines;
  }

  // What each faction player's next run of the day begins with, from the records: resting
  // after a death, out of turns, or his rounds with the turns left.
  std::map<std::string, std::string> NextStart(const std::string& name) const {
    std::map<std::string, std::string> starts;
    const int16_t today =
        testing::ReadRecordAt<GameConfigRecord>(Game(name) + "TWCFIG.DAT", 0).CurrentDay();
    const std::string path = Game(name) + "TWUSER.DAT";
    const int count = testing::RecordCountOf(path, UserRecord::kSize);
    for (int u = 1; u < count; ++u) {
      const auto user = testing::ReadRecordAt<UserRecord>(path, u);
      if (user.LoginName().find("ZOVIRIRADO") == std::string::npos) continue;
      std::string start;
      if (user.LastDay() > today) {
        start = " cannot play for " + std::to_string(user.LastDay() - today) + " days...";
      } else if (user.Turns() <= 0) {
        start = " is out of turns for today...";
      } else {
        start = " begins his rounds with " + std::to_string(user.Turns()) + " turns...";
      }
      starts[user.TraderName()] = kMarker + " " + user.TraderName() + start;
    }
    return starts;
  }

  testing::TempDir tmp_;
};

TEST_F(DailyDaysTest, TheSameSeedPlaysTheSameDay) {
  Install("a");
  Install("b");
  ASSERT_EQ(ReadFile(Game("a") + "TWUSER.DAT"), ReadFile(Game("b") + "TWUSER.DAT"));

  const ProgramRun a = RunDaily("a");
  const ProgramRun b = RunDaily("b");

  ASSERT_EQ(a.exit_code, 0) << a.out << a.err;
  ASSERT_EQ(b.exit_code, 0) << b.out << b.err;
  const std::vector<std::string> lines = a.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find(" begins his rounds with 150 turns...") !=
                                   std::string::npos;
                          }),
            5)
      << a.out;
  EXPECT_NE(a.out.find(" warps to sector "), std::string::npos);
  EXPECT_EQ(Account(a), Account(b));
  for (const char* file : {"TWUSER.DAT", "TWSHIP.DAT", "TWSECT.DAT", "TWPLAN.DAT", "TWPORT.DAT"}) {
    EXPECT_EQ(ReadFile(Game("a") + file), ReadFile(Game("b") + file)) << file;
  }
}

TEST_F(DailyDaysTest, ASecondRunOfTheDayGoesOnWithTheTurnsLeft) {
  Install("a");
  ASSERT_EQ(RunDaily("a").exit_code, 0);
  const std::map<std::string, std::string> starts = NextStart("a");
  ASSERT_EQ(starts.size(), 5u);

  const ProgramRun again = RunDaily("a");

  ASSERT_EQ(again.exit_code, 0) << again.out;
  const std::vector<std::string> lines = again.Lines();
  for (const auto& [name, expected] : starts) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n"
                                                                            << again.out;
  }
}

}  // namespace
}  // namespace zorv
