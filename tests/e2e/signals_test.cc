// SIGINT, SIGTERM and SIGHUP at moments drawn at random within a long daily run on a generated
// universe (made long by the fault library, which slows every write of a game file, so that the
// moments fall between many different records): the run stops between two records with exit code
// 130 and says so, the log ends with its footer, every game file still holds whole records, and the
// next daily run plays on.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/hostdata/records.h"
#include "core/runtime/ansi.h"
#include "gtest/gtest.h"
#include "tests/daily/faction_universe.h"
#include "tests/fault/fault_run.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const std::pair<const char*, std::size_t> kRecordFiles[] = {
    {"TWUSER.DAT", UserRecord::kSize},       {"TWSHIP.DAT", ShipRecord::kSize},
    {"TWPLAN.DAT", PlanetRecord::kSize},     {"TWPORT.DAT", PortRecord::kSize},
    {"TWSECT.DAT", SectorRecord::kSize},     {"TWCORP.DAT", CorpRecord::kSize},
    {"TWSMF.DAT", MessageRecord::kSize},     {"TWOPENG.DAT", JournalRecord::kSize},
    {"TWCFIG.DAT", GameConfigRecord::kSize},
};

// The daily run started in the background, its account going to a file.
class BackgroundRun {
 public:
  // slow_game_dir: the game folder whose writes the fault library slows down; empty for none.
  BackgroundRun(const std::string& run_dir, const std::string& out_path,
                const std::string& slow_game_dir = {})
      : out_path_(out_path), log_path_(run_dir + "/ZORVASHI.LOG") {
    // Emptied here, not in the child: the last run's account or log must not pass for this
    // run's banner.
    std::filesystem::remove(out_path_);
    std::filesystem::remove(log_path_);
    pid_ = ::fork();
    if (pid_ != 0) return;
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0 || ::chdir(run_dir.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::setenv("ZORVASHI_SEED", "4242", 1);
    ::unsetenv("TERM");
    if (!slow_game_dir.empty()) {
      ::setenv("LD_PRELOAD", testing::FaultShimPath().c_str(), 1);
      ::setenv("ZORV_FAULT_DIR", slow_game_dir.c_str(), 1);
      ::setenv("ZORV_FAULT_DELAY_US", "1500", 1);
      const char* asan = std::getenv("ASAN_OPTIONS");
      const std::string options =
          std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
      ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
    const std::string program = testing::BuiltProgram("zorvashi");
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }

  // Once the banner is out the break handlers are in place; once the log has its header, a
  // stop writes the log's footer.
  bool WaitForBannerAndLog() {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
      if (NonEmpty(out_path_) && NonEmpty(log_path_)) return true;
      std::this_thread::sleep_for(milliseconds(1));
    }
    return false;
  }
  // Whether the run has already ended by itself.
  bool Ended() {
    if (status_ < 0 && ::waitpid(pid_, &status_, WNOHANG) == 0) status_ = -1;
    return status_ >= 0;
  }
  void Signal(int number) { ::kill(pid_, number); }
  // The exit code, or -1 when the run did not end by exit within a minute.
  int Wait() {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!Ended() && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(2));
    if (!Ended()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      return -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  static bool NonEmpty(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
  }

  std::string out_path_;
  std::string log_path_;
  pid_t pid_ = -1;
  int status_ = -1;
};

class SignalsTest : public ::testing::Test {
 protected:
  SignalsTest() {
    for (const char* dir : {"game", "run"}) std::filesystem::create_directories(tmp_.path() / dir);
    daily::testing::FactionUniverseOptions options;
    options.universe.seed = 9;
    options.universe.sectors = 1000;
    ModuleSettings settings = testing::PlayingSettings(GameDir());
    settings.EnableSound = false;
    settings.TurnsPerDay = 1500;
    settings.BackupGameFiles = false;
    testing::TestRuntime runtime;
    daily::testing::InstallFactionUniverse(*runtime, options, settings, GameDir(), RunDir());
    testing::CopyFolder(GameDir(), Pristine("game"));
    testing::CopyFolder(RunDir(), Pristine("run"));
  }

  std::string GameDir() const { return (tmp_.path() / "game").string() + "/"; }
  std::string RunDir() const { return (tmp_.path() / "run").string(); }
  std::string Pristine(const std::string& name) const {
    return (tmp_.path() / ("pristine-" + name)).string();
  }
  std::string OutPath() const { return (tmp_.path() / "out.txt").string(); }
  void Reset() {
    testing::CopyFolder(Pristine("game"), GameDir());
    testing::CopyFolder(Pristine("run"), RunDir());
  }

  // The sizes of the game files before the run.
  std::map<std::string, uintmax_t> Sizes() const {
    std::map<std::string, uintmax_t> sizes;
    for (const auto& [name, size] : kRecordFiles) {
      sizes[name] = std::filesystem::file_size(GameDir() + name);
    }
    return sizes;
  }

  testing::TempDir tmp_;
};

TEST_F(SignalsTest, ASignalAtAnyMomentStopsTheRunBetweenTwoRecords) {
  // The length of a whole day, from the banner to the end, to draw the moments from.
  Reset();
  BackgroundRun whole(RunDir(), OutPath(), GameDir());
  ASSERT_TRUE(whole.WaitForBannerAndLog());
  const auto start = Clock::now();
  ASSERT_EQ(whole.Wait(), 0) << testing::ReadFile(OutPath());
  const auto day = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  ASSERT_GT(day.count(), 100) << "the day is too short to stop in\n"
                              << testing::ReadFile(OutPath());

  std::mt19937 draw(std::random_device{}());
  std::uniform_int_distribution<long> moment(0, day.count() * 8 / 10);
  int stopped = 0;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    for (int round = 0; round < 3; ++round) {
      // The first one comes at once after the log's header: the earliest moment that counts.
      const long delay = signal_number == SIGINT && round == 0 ? 0 : moment(draw);
      SCOPED_TRACE(std::string(strsignal(signal_number)) + " after " + std::to_string(delay) +
                   " ms of " + std::to_string(day.count()));
      Reset();
      const auto sizes_before = Sizes();
      BackgroundRun run(RunDir(), OutPath(), GameDir());
      ASSERT_TRUE(run.WaitForBannerAndLog());
      std::this_thread::sleep_for(milliseconds(delay));
      if (run.Ended()) continue;  // the machine ran it faster this time
      run.Signal(signal_number);
      const int code = run.Wait();
      const std::string out = testing::ReadFile(OutPath());
      EXPECT_EQ(code, 130) << out;
      EXPECT_NE(out.find("Interrupted: stopping between records..."), std::string::npos) << out;
      const std::string log = testing::ReadFile(RunDir() + "/ZORVASHI.LOG");
      const std::string footer = DividerLine() + "\r\n";
      ASSERT_GE(log.size(), footer.size());
      EXPECT_EQ(log.substr(log.size() - footer.size()), footer);
      for (const auto& [name, size] : kRecordFiles) {
        const uintmax_t now = std::filesystem::file_size(GameDir() + name);
        EXPECT_TRUE(now % size == 0 || now == sizes_before.at(name)) << name << " " << now;
      }
      BackgroundRun next(RunDir(), OutPath());
      EXPECT_EQ(next.Wait(), 0) << testing::ReadFile(OutPath());
      ++stopped;
      if (HasFailure()) return;
    }
  }
  EXPECT_GE(stopped, 5);
  std::printf("%d runs stopped by a signal within a day of %ld ms\n", stopped,
              static_cast<long>(day.count()));
}

}  // namespace
}  // namespace zorv
