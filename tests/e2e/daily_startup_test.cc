// The daily run as cron starts it: its start-up, its day check, its stops and exit codes, its log.

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "gtest/gtest.h"
#include "tests/support/mini_universe.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ProgramRun;
using testing::ReadFile;
using testing::WriteFile;

const std::string kMarker = "\u00BB";  // "»" as the terminal shows it

// Maps each file name in the folder (not its subfolders) to its bytes; two equal snapshots show
// the run wrote nothing there.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFile(entry.path().string());
  }
  return files;
}

// Matches whole output lines only, so a line with extra text around it does not count.
bool HasLine(const ProgramRun& run, const std::string& line) {
  const auto lines = run.Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The log's lines, each of which must end with CR LF.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass takes the text up to the next CR LF. For "a\r\nb\r\n", it pushes "a", moves start to
  // 3, pushes "b", and stops with start at 6, the text's size.
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Any text after the last CR LF is left out of the result and fails this check.
  EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
  return lines;
}

std::string Divider() {
  std::string divider;
  // 79 characters alternating '-' and '=', beginning and ending with '-'.
  for (int i = 0; i < 79; ++i) divider += i % 2 == 0 ? '-' : '=';
  return divider;
}

class DailyStartupTest : public ::testing::Test {
 protected:
  DailyStartupTest() {
    // The game folder name ends with a slash because the tests append file names to it directly.
    game_ = tmp_.File("game") + "/";
    run_dir_ = tmp_.File("run");
    mkdir(game_.c_str(), 0755);
    mkdir(run_dir_.c_str(), 0755);
    universe_.LinkChain();
    settings_ = testing::PlayingSettings(game_);
  }

  // Rewrites every game and run file, so each loop case starts from the same files whatever the
  // previous run changed.
  void WriteAll() {
    universe_.Write(game_);
    testing::WriteSettingsFile(run_dir_ + "/ZORVASHI.INI", settings_);
    WriteFile(run_dir_ + "/ZORVASHI.DAT", "15\r\n1\r\n");
    // Navigation data that fits the universe (special ports 11, 12, 13), so that no lanes are
    // computed and the log holds only the day's own lines.
    WriteFile(run_dir_ + "/MAXHOPS.DAT", " 45\r\n");
    WriteFile(run_dir_ + "/0&9PORTS.DAT", "  11\r\n  12\r\n  13\r\n");
    WriteFile(run_dir_ + "/FEDSPACE.DAT", "14\r\n");
  }

  ProgramRun RunDaily() {
    testing::ProgramOptions options;
    options.working_dir = run_dir_;
    return testing::RunBuiltProgram("zorvashi", options);
  }

  std::string Log() { return ReadFile(run_dir_ + "/ZORVASHI.LOG"); }

  testing::TempDir tmp_;
  std::string game_;
  std::string run_dir_;
  testing::MiniUniverse universe_;
  ModuleSettings settings_;
};

TEST_F(DailyStartupTest, NotADayToRunChangesNothingAndReportsTheElapsedTime) {
  settings_.DaysToRun = "";
  WriteAll();
  const auto before = Snapshot(game_);

  const ProgramRun run = RunDaily();

  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Checking Day...")) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Today is not the day to run...")) << run.out;
  EXPECT_NE(run.out.find(kMarker + " Elapsed Time: "), std::string::npos);
  EXPECT_NE(run.out.find(" milliseconds..."), std::string::npos);
  EXPECT_EQ(run.out.find("Finished"), std::string::npos);
  // Not being the day to run must leave every game file byte for byte as it was.
  EXPECT_EQ(Snapshot(game_), before);
}

// Today's weekday digit as the sysop's settings write it: "1" Sunday to "7" Saturday.
char TodaysDigit() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_wday runs from 0 on Sunday to 6 on Saturday, so this gives '1' to '7'.
  return static_cast<char>('1' + local.tm_wday);
}

TEST_F(DailyStartupTest, TheRunPlaysOnTheDaysItsSettingNames) {
  const char today = TodaysDigit();
  std::string other_days;
  // Every weekday digit except today's, so that case can never play.
  for (char d = '1'; d <= '7'; ++d) {
    if (d != today) other_days += d;
  }
  const struct {
    std::string days_to_run;
    bool plays;
  } cases[] = {
      {std::string(1, today), true},
      {"-," + std::string(1, today) + " ", true},  // separators are ignored
      {other_days, false},
  };
  for (const auto& c : cases) {
    settings_.DaysToRun = c.days_to_run;
    WriteAll();
    const ProgramRun run = RunDaily();
    // The digit was read before the run; if midnight passed in between, the expected outcome no
    // longer holds.
    if (TodaysDigit() != today) GTEST_SKIP() << "the day changed during the test";
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_EQ(HasLine(run, kMarker + " Reading Sector data for course plotting..."), c.plays)
        << c.days_to_run << "\n"
        << run.out;
    EXPECT_EQ(HasLine(run, kMarker + " Today is not the day to run..."), !c.plays) << c.days_to_run;
  }
}

// "R" is an even chance drawn on every run, whatever the day: over a dozen seeded runs the faction
// both plays and stays home.
TEST_F(DailyStartupTest, DaysToRunRIsADrawOnEveryRun) {
  settings_.DaysToRun = "R";
  WriteAll();
  int played = 0;
  int stayed = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    testing::ProgramOptions options;
    options.working_dir = run_dir_;
    options.env["ZORVASHI_SEED"] = std::to_string(seed);
    const ProgramRun run = testing::RunBuiltProgram("zorvashi", options);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    played += HasLine(run, kMarker + " Reading Sector data for course plotting...");
    stayed += HasLine(run, kMarker + " Today is not the day to run...");
  }
  // Each seeded run must print exactly one of the two lines, either playing or staying home.
  EXPECT_EQ(played + stayed, 12);
  EXPECT_GT(played, 0);
  EXPECT_GT(stayed, 0);
}

TEST_F(DailyStartupTest, ADayToRunFinishes) {
  WriteAll();
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Reading Sector data for course plotting...")) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Finished...")) << run.out;
}

// Day counters are signed 16-bit: a game near the top of the range still runs its day.
TEST_F(DailyStartupTest, AGameDayAtTheTopOfTheSignedRangeRunsItsDay) {
  // 32767 is the largest value a signed 16-bit counter holds.
  universe_.config.SetCurrentDay(32767);
  WriteAll();
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Finished...")) << run.out;
}

TEST_F(DailyStartupTest, TheLogGetsAHeaderItsLinesAndOneFooterAppendedAcrossRuns) {
  settings_.DaysToRun = "";
  WriteAll();
  ASSERT_EQ(RunDaily().exit_code, 0);
  ASSERT_EQ(RunDaily().exit_code, 0);

  const std::string log = Log();
  EXPECT_EQ(log.find("\x1b["), std::string::npos) << "colour sequences are stripped";
  const std::vector<std::string> lines = CrLfLines(log);
  // Each of the two runs appends seven lines: a three-line header, three day lines and a footer
  // divider.
  ASSERT_EQ(lines.size(), 14u) << log;
  for (int run = 0; run < 2; ++run) {
    const auto at = [&](int i) { return lines[run * 7 + i]; };
    EXPECT_EQ(at(0), Divider());
    EXPECT_EQ(at(1).substr(0, 11), "01/21/38 - ");
    // The 11-character date prefix followed by 11 more characters.
    EXPECT_EQ(at(1).size(), 22u) << at(1);
    EXPECT_EQ(at(2), Divider());
    // The log keeps a trailing space after this text.
    EXPECT_EQ(at(3), "\xAF Checking Day... ");
    EXPECT_EQ(at(4), "\xAF Today is not the day to run...");
    EXPECT_EQ(at(5).substr(0, 16), "\xAF Elapsed Time: ");
    EXPECT_EQ(at(6), Divider()) << "the footer";
  }
}

TEST_F(DailyStartupTest, AMissingGameFileStopsWithItsExitCodeAndReport) {
  struct Case {
    std::string file;
    int exit_code;
    std::string context;
  };
  // Each missing file gives its own exit code, and the two reports spell the opening word in
  // different cases.
  const Case cases[] = {
      {"TWCFIG.DAT", 1, "Opening "},
      {"TWUSER.DAT", 9, "OPENING "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteAll();
    std::filesystem::remove(game_ + c.file);
    const ProgramRun run = RunDaily();
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(HasLine(run, "**ERROR** [2] - File not found.")) << run.out;
    EXPECT_TRUE(HasLine(run, "This error occurred: " + c.context + game_ + c.file)) << run.out;
  }
}

TEST_F(DailyStartupTest, MissingInstallRecordStopsAfterTheBannerAndTheLogHeader) {
  WriteAll();
  std::filesystem::remove(run_dir_ + "/ZORVASHI.DAT");
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 1);
  const auto lines = run.Lines();
  const auto error = std::find(lines.begin(), lines.end(), "**ERROR** [2] - File not found.");
  ASSERT_NE(error, lines.end()) << run.out;
  // The report gives the file name alone, not the full path the game files get above.
  EXPECT_EQ(*(error + 1), "This error occurred: opening: ZORVASHI.DAT");
  EXPECT_EQ(*(error + 2), "Unable to open ZORVASHI.DAT.  Unable to continue...");
  // The banner is printed before the install record is read.
  EXPECT_NE(run.out.find("ZOV ARUVUZADAZO"), std::string::npos);
  const std::vector<std::string> log = CrLfLines(Log());
  // Only the header's three lines and the footer are written.
  ASSERT_EQ(log.size(), 4u) << "a header and a footer";
  EXPECT_EQ(log[3], Divider());
}

TEST_F(DailyStartupTest, MissingMessageFileIsCreatedWithItsPlaceholder) {
  WriteAll();
  std::filesystem::remove(game_ + "TWSMF.DAT");
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 0) << run.out;
  // The run recreates the file with exactly one record.
  ASSERT_EQ(testing::RecordCountOf(game_ + "TWSMF.DAT", MessageRecord::kSize), 1);
  const auto placeholder = testing::ReadRecordAt<MessageRecord>(game_ + "TWSMF.DAT", 0);
  EXPECT_EQ(placeholder.Text(), "");
  EXPECT_EQ(placeholder.Recipient(), 1);
  EXPECT_EQ(placeholder.Sender(), 0);
  // The time field is 11 characters, the same length as the log header's time.
  EXPECT_EQ(placeholder.Time().size(), 11u);
  EXPECT_EQ(placeholder.Date(), "01/21/38");
}

TEST_F(DailyStartupTest, AUniverseAboveFiveThousandSectorsIsRefusedBeforeAnythingIsWritten) {
  // 5001 is one sector above the limit the test name gives.
  universe_.config.SetMaxSectors(5001);
  universe_.config.SetCurrentDay(0);
  WriteAll();
  const auto before = Snapshot(game_);
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.out.find("5001"), std::string::npos) << run.out;
  // The refusal comes before any write, so the game folder stays byte for byte unchanged.
  EXPECT_EQ(Snapshot(game_), before);
}

TEST_F(DailyStartupTest, WithoutSettingsTheRunReportsItAndGoesOnWithTheBuiltInValues) {
  WriteAll();
  std::filesystem::remove(run_dir_ + "/ZORVASHI.INI");
  // The built-in game directory is the root; the daily run finds no game there.
  const ProgramRun run = RunDaily();
  // The run warns and goes on; the exit code of 1 comes from finding no game under the built-in
  // directory.
  EXPECT_TRUE(HasLine(run, kMarker + "  Error reading ZORVASHI.INI; Re-run Config Program..."))
      << run.out;
  EXPECT_EQ(run.exit_code, 1);
}

}  // namespace
}  // namespace zorv
