/*
 * Checks Session, which loads settings and the installation record from the module's folder, opens
 * the log and game files, and ends the run by reporting the elapsed time. The fixture writes a
 * small linked universe into game/ and the settings and record into run/. Make builds a fresh
 * runtime and session for each set of options. Calls go Start, then OpenGameFiles, then Finish,
 * and ExitCodeOf catches runs that end by exiting.
 */
#include "core/session/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/break_guard.h"
#include "core/runtime/exit_codes.h"
#include "tests/support/mini_universe.h"
#include "tests/support/settings_file.h"
#include "tests/support/stop_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ExitCodeOf;
using testing::ReadFile;
using testing::WriteFile;
using Lines = std::vector<std::string>;

// A game in game/ and the module's files in run/, which is not the current directory.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    fs::create_directory(tmp_.path() / "game");
    fs::create_directory(tmp_.path() / "run");
    universe_.LinkChain();
    universe_.Write(Game(""));
    testing::WriteSettingsFile(Run("ZORVASHI.INI"), testing::PlayingSettings(Game("")));
    // The record holds two CRLF-ended numbers, read back as InstallRecord{15, 1}.
    WriteFile(Run("ZORVASHI.DAT"), "15\r\n1\r\n");
  }

  std::string Game(const std::string& name) const {
    return (tmp_.path() / "game").string() + "/" + name;
  }
  std::string Run(const std::string& name) const { return (tmp_.path() / "run" / name).string(); }

  // Options are taken by value so that the module folder can be set here. Each call replaces the
  // runtime and session, and args become the runtime's command line.
  Session& Make(SessionOptions options, std::vector<std::string> args = {}) {
    options.module_dir = (tmp_.path() / "run").string();
    testing::TestRuntimeOptions runtime_options;
    runtime_options.args = std::move(args);
    rt_ = std::make_unique<testing::TestRuntime>(runtime_options);
    session_ = std::make_unique<Session>(rt_->get(), options);
    return *session_;
  }
  const Lines& lines() const { return rt_->lines(); }
  bool HasLineWith(const std::string& text) const {
    return std::any_of(lines().begin(), lines().end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  testing::TempDir tmp_;
  testing::MiniUniverse universe_;
  std::unique_ptr<testing::TestRuntime> rt_;
  std::unique_ptr<Session> session_;
};

TEST(ElapsedTimeTextTest, TheDailyRunGroupsThousandsTheUtilitiesDoNot) {
  EXPECT_EQ(ElapsedTimeText(12345.678, true), "12,345.68");
  // Both forms keep two decimals, and only the first groups thousands.
  EXPECT_EQ(ElapsedTimeText(12345.678, false), "12345.68");
  EXPECT_EQ(ElapsedTimeText(0.5, true), "0.50");
  EXPECT_EQ(ElapsedTimeText(0.5, false), "0.50");
  EXPECT_EQ(ElapsedTimeText(1234567.891, false), "1234567.89");
}

TEST_F(SessionTest, TheModulesFilesAreFoundInItsFolder) {
  SessionOptions options;
  options.read_install_record = true;
  Session& session = Make(options);
  session.Start();
  EXPECT_TRUE(session.settings_loaded());
  EXPECT_EQ(session.settings().PathToTW, Game(""));
  EXPECT_EQ(session.install(), (InstallRecord{15, 1}));
  EXPECT_TRUE(HasLineWith("Reading " + Run("ZORVASHI.INI") + "..."));
  session.OpenGameFiles();
  session.Finish();
  EXPECT_TRUE(fs::exists(Run("ZORVASHI.LOG")));
  // A log in the current directory would mean the module folder was ignored.
  EXPECT_FALSE(fs::exists("ZORVASHI.LOG"));
  // rfind at 0 is a prefix test, so the last console line must start with the elapsed-time marker.
  EXPECT_EQ(lines().back().rfind("\xAF Elapsed Time: ", 0), 0u) << lines().back();
  EXPECT_NE(ReadFile(Run("ZORVASHI.LOG")).find("Elapsed Time: "), std::string::npos);
}

TEST_F(SessionTest, TheOptionsSayWhatDiffers) {
  // An earlier log that fresh_log must discard.
  WriteFile(Run("ZORVASHI.LOG"), "earlier\r\n");
  SessionOptions options;
  options.utility_title = true;
  options.fresh_log = true;
  Session& session = Make(options);
  session.Start();
  EXPECT_TRUE(HasLineWith("ZOV ARUVUZADAZO  v2.0.  INSTALLATION UTILITY"));
  EXPECT_EQ(ReadFile(Run("ZORVASHI.LOG")).find("earlier"), std::string::npos);
  EXPECT_EQ(session.install(), InstallRecord{}) << "not read unless asked for";
}

TEST_F(SessionTest, AParameterFileIsCheckedFirst) {
  SessionOptions options;
  options.check_parameter_file = true;
  // An argument starting with @ names a parameter file. With check_parameter_file set, the missing
  // file stops Start before the log opens, so the error is the only console line.
  Session& session = Make(options, {"@" + Run("missing.txt")});
  EXPECT_EQ(ExitCodeOf([&] { session.Start(); }), exit_code::kFailure);
  EXPECT_EQ(lines(), Lines{"Error opening parameter file: " + Run("missing.txt") + "."});
  EXPECT_FALSE(fs::exists(Run("ZORVASHI.LOG")));
}

TEST_F(SessionTest, ADamagedInstallationRecordStopsBeforeAnyGameFileChanges) {
  universe_.config.SetCurrentDay(0);  // a day to write, were the files opened
  // Rewrites the universe without TWSMF.DAT, so opening the game files would change them. The
  // record of 99999 must stop Start before that happens.
  universe_.Write(Game(""));
  fs::remove(Game("TWSMF.DAT"));
  const std::string config = ReadFile(Game("TWCFIG.DAT"));
  WriteFile(Run("ZORVASHI.DAT"), "99999");
  SessionOptions options;
  options.read_install_record = true;
  Session& session = Make(options);
  EXPECT_EQ(ExitCodeOf([&] { session.Start(); }), exit_code::kFailure);
  EXPECT_EQ(ReadFile(Game("TWCFIG.DAT")), config);
  EXPECT_FALSE(fs::exists(Game("TWSMF.DAT")));
}

// A signal after the last record still ends the run as interrupted, and the log says so.
TEST_F(SessionTest, ABreakBeforeTheEndStopsWithItsExitCode) {
  Session& session = Make(SessionOptions{});
  session.Start();
  session.OpenGameFiles();
  // The break flag is global, so it is cleared again before the hooks run and before any later
  // test.
  SetBreakRequested(true);
  EXPECT_EQ(ExitCodeOf([&] { session.Finish(); }), exit_code::kInterrupted);
  SetBreakRequested(false);
  // The exit hooks are run by hand because ExitCodeOf caught the exit, and they run before the
  // console and log are checked.
  rt_->get().exit_hooks.RunAll();
  EXPECT_TRUE(HasLineWith("\xAF Interrupted: stopping between records..."));
  EXPECT_NE(ReadFile(Run("ZORVASHI.LOG")).find("Interrupted"), std::string::npos);
}

}  // namespace
}  // namespace zorv
