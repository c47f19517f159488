// The README's first command, scripts/demo.sh, on a small universe in the test's own folder:
// it ends well, the faction played, its removal left nothing, and the same seed gives the same
// days.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/faction/faction_player.h"
#include "core/hostdata/records.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_dir.h"
#include "tools/twsummary/game_snapshot.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// The repository this test was built from: tests/e2e/ is two folders below it.
fs::path SourceDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

struct ScriptRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// An empty seed runs the demo with ZORVASHI_SEED unset, as the README's command does.
ScriptRun RunDemo(const TempDir& temp, const std::string& out_dir, const std::string& seed) {
  const std::string bin = fs::path(testing::BuiltProgram("zorvashi")).parent_path().string();
  const std::string out_file = temp.File("demo.out");
  const std::string err_file = temp.File("demo.err");
  const std::string seeded = seed.empty() ? "env -u ZORVASHI_SEED" : "ZORVASHI_SEED=" + seed;
  const std::string command = seeded + " bash '" + (SourceDir() / "scripts/demo.sh").string() +
                              "' --no-build --bin '" + bin + "' --sectors 300 --days 3 --out '" +
                              out_dir + "' > '" + out_file + "' 2> '" + err_file + "'";
  const int status = std::system(command.c_str());
  ScriptRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out_file);
  run.err = ReadFile(err_file);
  return run;
}

// The summaries of the days and of the removal, without the folders they name.
std::string Days(const std::string& out) {
  const std::size_t first = out.find("=== Day 1");
  const std::size_t end = out.find("=== The log");
  if (first == std::string::npos || end == std::string::npos) return "";
  return out.substr(first, end - first);
}

TEST(DemoTest, TheFactionPlaysItsDaysAndLeavesNothingBehind) {
  TempDir temp;
  const std::string out = temp.File("demo");
  const ScriptRun run = RunDemo(temp, out, "");
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  for (const char* day : {"=== Day 1", "=== Day 2", "=== Day 3", "Faction records left: none"}) {
    EXPECT_NE(run.out.find(day), std::string::npos) << day << "\n" << run.out;
  }

  // Each faction player's record changed between the installation and the last day.
  const GameSnapshot installed = ReadGameSnapshot(out + "/snapshots/installed");
  const GameSnapshot played = ReadGameSnapshot(out + "/snapshots/played");
  const FactionHome faction = ReadFactionHome(out + "/saved/ZORVASHI.DAT");
  ASSERT_GT(faction.corporation, 0);
  int players = 0;
  for (int32_t n = 1; n <= installed.config.MaxUsers(); ++n) {
    const UserRecord user = installed.User(n);
    if (!IsFactionPlayer(user, static_cast<uint16_t>(faction.corporation))) continue;
    ++players;
    EXPECT_NE(played.User(n).bytes(), user.bytes()) << "player " << n;
  }
  EXPECT_EQ(players, 5);
  EXPECT_EQ(played.config.CurrentDay(), installed.config.CurrentDay() + 3);  // three nights passed

  // After the removal no record of the faction is left, whatever the script printed.
  const GameSnapshot removed = ReadGameSnapshot(out + "/game");
  for (int32_t n = 1; n <= removed.config.MaxUsers(); ++n) {
    const UserRecord user = removed.User(n);
    EXPECT_FALSE(user.InUse() == 1 && HasFactionLogin(user, LoginCase::kAnyCase)) << n;
  }
  const OwnerCode owner = CorporationOwnerCode(static_cast<uint16_t>(faction.corporation));
  for (int32_t n = 1; n <= removed.config.MaxShips(); ++n) {
    EXPECT_FALSE(ShipInUse(removed.Ship(n)) && removed.Ship(n).Owner() == owner) << n;
  }
  for (int32_t n = 1; n <= removed.config.MaxPlanets(); ++n) {
    EXPECT_FALSE(PlanetInUse(removed.Planet(n)) && removed.Planet(n).Owner() == owner) << n;
  }
  for (int32_t n = 1; n <= removed.config.MaxSectors(); ++n) {
    EXPECT_NE(removed.Sector(n).NebulaName(), "Vosskendar C-5 Nebulae") << n;
  }
  EXPECT_FALSE(fs::exists(out + "/run/ZORVASHI.UI"));
  EXPECT_FALSE(fs::exists(out + "/run/ZORVASHI.DAT"));

  // The same seed gives the same days; another seed other days.
  const ScriptRun again = RunDemo(temp, temp.File("again"), "");
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(Days(again.out), Days(run.out));
  // Record for record, from the installation on (a ship's record also holds the time it was built).
  for (const char* file : {"TWUSER.DAT", "TWPLAN.DAT", "TWSECT.DAT", "TWPORT.DAT", "TWCORP.DAT"}) {
    EXPECT_EQ(ReadFile(temp.File("again") + "/snapshots/played/" + file),
              ReadFile(out + "/snapshots/played/" + file))
        << file;
  }
  const ScriptRun other = RunDemo(temp, temp.File("other"), "32");
  ASSERT_EQ(other.exit_code, 0) << other.err;
  EXPECT_NE(Days(other.out), Days(run.out));
}

}  // namespace
}  // namespace zorv
