// The daily run's preparation of its navigation data: the operator's one prompt, the three
// navigation files, their recomputation when the special ports change, and the stop with exit
// code 99 when the data cannot be prepared.

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/hostdata/sector_record.h"
#include "core/nav/warp_array.h"
#include "gtest/gtest.h"
#include "tests/core/nav/literal_search.h"
#include "tests/support/mini_universe.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::ProgramRun;
using testing::ReadFile;
using testing::WriteFile;

// The console shows the marker in UTF-8, while the log holds a single byte for it, so the log
// check below searches for that byte instead of this string.
const std::string kMarker = "\u00BB";  // "»" as the terminal shows it
// The tests expect the operator's answer on the same output line as this prompt, as in the prompt
// followed by "45".
const std::string kPromptLine = "Maximum Course Length (ENTER = 255): ";
// The chain 1-2-...-20 with the special ports 14, 17 and 20: its lanes are 1 to 20 less FedSpace.
const std::string kChainLanes = "11\r\n12\r\n13\r\n15\r\n16\r\n18\r\n19\r\n";
// Each port number is right-aligned in four columns, the same form the generated-universe test
// builds with "%4d".
const std::string kChainPorts = "  14\r\n  17\r\n  20\r\n";

// Matches whole output lines only, so a prompt followed by other text on its line does not count.
bool HasLine(const ProgramRun& run, const std::string& line) {
  const auto lines = run.Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A substring anywhere in the output; the tests use it for absence checks, where even part of a
// line must not appear.
bool Mentions(const ProgramRun& run, const std::string& text) {
  return run.out.find(text) != std::string::npos;
}

class NavStartupTest : public ::testing::Test {
 protected:
  // Only builds the 20-sector chain and settings in memory; nothing reaches disk until a test
  // calls WriteAll. Note that game_ ends with a slash and run_dir_ does not.
  NavStartupTest() {
    game_ = tmp_.File("game") + "/";
    run_dir_ = tmp_.File("run");
    mkdir(game_.c_str(), 0755);
    mkdir(run_dir_.c_str(), 0755);
    universe_.LinkChain();
    SetPorts(14, 17, 20);
    settings_ = testing::PlayingSettings(game_);
    // Step 9 comes before the day's work; a day off keeps the tests to it.
    settings_.DaysToRun = "";
  }

  // Changes only the in-memory configuration; a following WriteAll is needed before the program
  // sees the new ports.
  void SetPorts(uint16_t a, uint16_t b, uint16_t c) {
    universe_.config.SetSpecialPort(1, a);
    universe_.config.SetSpecialPort(2, b);
    universe_.config.SetSpecialPort(3, c);
  }

  // Rewrites the universe, the INI and ZORVASHI.DAT but leaves the three navigation files alone,
  // so a test can change ports while keeping the files of an earlier run.
  void WriteAll() {
    universe_.Write(game_);
    testing::WriteSettingsFile(run_dir_ + "/ZORVASHI.INI", settings_);
    WriteFile(run_dir_ + "/ZORVASHI.DAT", "15\r\n1\r\n");
  }

  // Runs from run_dir_, where the navigation files and the log live; an empty input means nothing
  // is typed at the prompt.
  ProgramRun RunDaily(const std::string& input = "") {
    testing::ProgramOptions options;
    options.working_dir = run_dir_;
    options.input = input;
    return testing::RunBuiltProgram("zorvashi", options);
  }

  std::string Nav(const std::string& name) { return ReadFile(run_dir_ + "/" + name); }
  void PutNav(const std::string& name, const std::string& text) {
    WriteFile(run_dir_ + "/" + name, text);
  }
  bool NavExists(const std::string& name) { return std::filesystem::exists(run_dir_ + "/" + name); }
  std::string Log() { return ReadFile(run_dir_ + "/ZORVASHI.LOG"); }

  testing::TempDir tmp_;
  std::string game_;
  std::string run_dir_;
  testing::MiniUniverse universe_{testing::MiniUniverseSize{.sectors = 20}};
  ModuleSettings settings_;
};

TEST_F(NavStartupTest, WithoutNavigationFilesTheOperatorIsAskedAndAllThreeAreWritten) {
  WriteAll();
  const ProgramRun run = RunDaily("45\n");
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Finding the major space lanes...")) << run.out;
  EXPECT_TRUE(HasLine(run, kPromptLine + "45")) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Writing Hops Data File (MAXHOPS.DAT)..."));
  // A stored course length is padded to three columns, while "255" fills them.
  EXPECT_EQ(Nav("MAXHOPS.DAT"), " 45\r\n");
  EXPECT_EQ(Nav("FEDSPACE.DAT"), kChainLanes);  // no FedSpace sector among them
  EXPECT_EQ(Nav("0&9PORTS.DAT"), kChainPorts);
  EXPECT_NE(Log().find("\xAF Finding the major space lanes...\r\n"), std::string::npos);

  // The next run finds everything in place: no question, no file touched.
  const auto lanes_written = std::filesystem::last_write_time(run_dir_ + "/FEDSPACE.DAT");
  // "99" would be taken as the answer if the prompt came again, so an unchanged " 45" also proves
  // it was not asked.
  const ProgramRun again = RunDaily("99\n");
  EXPECT_EQ(again.exit_code, 0) << again.out;
  EXPECT_FALSE(Mentions(again, "Maximum Course Length")) << again.out;
  EXPECT_FALSE(Mentions(again, "Finding the major space lanes")) << again.out;
  EXPECT_EQ(std::filesystem::last_write_time(run_dir_ + "/FEDSPACE.DAT"), lanes_written);
  EXPECT_EQ(Nav("MAXHOPS.DAT"), " 45\r\n");
}

TEST_F(NavStartupTest, AnAnswerOutsideOneTo255Stores255) {
  WriteAll();
  // Out of range, not a number, and no input at all. Removing the lanes and hops files each time
  // brings the prompt back; the ports file is kept.
  for (const std::string input : {"300\n", "abc\n", ""}) {
    std::filesystem::remove(run_dir_ + "/FEDSPACE.DAT");
    std::filesystem::remove(run_dir_ + "/MAXHOPS.DAT");
    const ProgramRun run = RunDaily(input);
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_EQ(Nav("MAXHOPS.DAT"), "255\r\n") << ::testing::PrintToString(input);
    EXPECT_EQ(Nav("FEDSPACE.DAT"), kChainLanes);
  }
}

TEST_F(NavStartupTest, AStoredCourseLengthMeansNoPromptAndIsLeftAlone) {
  WriteAll();
  // Unpadded and ending in a bare LF, unlike what the program writes, so an unchanged file shows
  // it was read and not rewritten.
  PutNav("MAXHOPS.DAT", "45\n");
  const ProgramRun run = RunDaily("7\n");
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_FALSE(Mentions(run, "Maximum Course Length")) << run.out;
  EXPECT_FALSE(Mentions(run, "Writing Hops Data File")) << run.out;
  EXPECT_EQ(Nav("MAXHOPS.DAT"), "45\n");
  EXPECT_EQ(Nav("FEDSPACE.DAT"), kChainLanes);
}

TEST_F(NavStartupTest, ChangedSpecialPortsAreRecomputed) {
  WriteAll();
  ASSERT_EQ(RunDaily("45\n").exit_code, 0);
  // Port 20 moves to 19, so 19 leaves the lanes and 20 is no longer reached; the stored course
  // length is reused without a prompt.
  SetPorts(14, 17, 19);
  WriteAll();
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_FALSE(Mentions(run, "Finding the major space lanes")) << run.out;
  EXPECT_TRUE(HasLine(run, kMarker + " Writing Spacelanes Data File (FEDSPACE.DAT)...")) << run.out;
  EXPECT_EQ(Nav("FEDSPACE.DAT"), "11\r\n12\r\n13\r\n15\r\n16\r\n18\r\n");
  EXPECT_EQ(Nav("0&9PORTS.DAT"), "  14\r\n  17\r\n  19\r\n");
  EXPECT_EQ(Nav("MAXHOPS.DAT"), " 45\r\n");
}

// With a limit of 5, the course from 1 to 14 needs 13 hops and 14 to 20 needs 6, so those legs
// fail.
TEST_F(NavStartupTest, ALaneCourseLongerThanTheLimitStopsWithExitCode99) {
  WriteAll();
  PutNav("FEDSPACE.DAT", kChainLanes);
  PutNav("MAXHOPS.DAT", "  5\r\n");
  // The mismatch with the universe forces a recomputation under the stored limit.
  PutNav("0&9PORTS.DAT", "  14\r\n  17\r\n  19\r\n");  // the universe has 20
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 99) << run.out;
  EXPECT_TRUE(HasLine(run, "No path available within 5 hops.")) << run.out;
  EXPECT_EQ(run.Lines().back(), "Unable to continue...") << run.out;
  const std::string log = Log();
  EXPECT_NE(log.find("No path available within 5 hops.\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to continue...\r\n"), std::string::npos) << log;
  EXPECT_FALSE(Mentions(run, "Checking Day")) << "the run stops before its day";
  // The files were written from the courses found.
  EXPECT_EQ(Nav("FEDSPACE.DAT"), "15\r\n16\r\n18\r\n19\r\n");
  EXPECT_EQ(Nav("0&9PORTS.DAT"), kChainPorts);
}

TEST_F(NavStartupTest, LaneFileLinesZeroAndBlankAreSkippedWithoutARecomputation) {
  WriteAll();
  // A "0" line and an empty line sit between real lanes.
  const std::string lanes = "15\r\n0\r\n\r\n16\r\n";
  PutNav("FEDSPACE.DAT", lanes);
  PutNav("0&9PORTS.DAT", kChainPorts);
  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_FALSE(Mentions(run, "Space Lanes")) << run.out;
  EXPECT_EQ(Nav("FEDSPACE.DAT"), lanes);
  // The ports match and the lanes are accepted, so nothing is computed and the course length is
  // never asked for.
  EXPECT_FALSE(NavExists("MAXHOPS.DAT"));
}

TEST_F(NavStartupTest, ALaneFileThatCannotBeCreatedStopsWithExitCode99) {
  WriteAll();
  // A directory under the file's name makes its creation fail.
  std::filesystem::create_directory(run_dir_ + "/FEDSPACE.DAT");  // in the way of the file
  const ProgramRun run = RunDaily("45\n");
  EXPECT_EQ(run.exit_code, 99) << run.out;
  const auto lines = run.Lines();
  ASSERT_GE(lines.size(), 3u) << run.out;
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"**ERROR** [5] - File access denied.",
                                      "This error occurred: creating FEDSPACE.DAT",
                                      "Unable to continue..."}))
      << run.out;
  // The error ending goes to the console only; the log does not receive it.
  EXPECT_EQ(Log().find("Unable to continue"), std::string::npos) << "the console's alone";
}

// A link in the module's folder decides nothing about where the run writes: a link to a FIFO in
// the place of the ports file is refused like any file that cannot be created, and the FIFO stays.
TEST_F(NavStartupTest, ANavigationFileLinkedToAFifoIsRefusedAndTheFifoStays) {
  WriteAll();
  PutNav("FEDSPACE.DAT", kChainLanes);
  PutNav("MAXHOPS.DAT", " 45\r\n");
  const std::string fifo = tmp_.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Reading or writing through this link would block on the FIFO, so the expected exit code 99
  // also shows the run did not hang.
  std::filesystem::create_symlink(fifo, run_dir_ + "/0&9PORTS.DAT");

  const ProgramRun run = RunDaily();
  EXPECT_EQ(run.exit_code, 99) << run.out;
  EXPECT_TRUE(HasLine(run, "**ERROR** [5] - File access denied.")) << run.out;
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(run_dir_ + "/0&9PORTS.DAT"));
}

// A universe of the generator's: the lanes on file are exactly the sectors of the eight courses
// that the game's own search finds.
TEST_F(NavStartupTest, TheLanesOfAGeneratedUniverseAreTheLiteralSearchsCourses) {
  // Unlike the fixture's chain, this universe comes from the generator, and the test writes it
  // directly.
  UniverseOptions options;
  options.seed = 77;
  options.sectors = 1000;
  const Universe generated = BuildUniverse(options);
  WriteUniverse(generated, game_);
  testing::WriteSettingsFile(run_dir_ + "/ZORVASHI.INI", settings_);
  WriteFile(run_dir_ + "/ZORVASHI.DAT", "15\r\n1\r\n");

  const ProgramRun run = RunDaily("45\n");
  ASSERT_EQ(run.exit_code, 0) << run.out;

  // Copies each sector's 1-based warp slots into the 0-based entry the search reads.
  WarpArray warps;
  for (int s = 1; s <= options.sectors; ++s) {
    SectorWarps entry{};
    for (int slot = 1; slot <= kWarpSlots; ++slot)
      entry[slot - 1] = generated.sectors[s].Warp(slot);
    warps.SetWarps(s, entry);
  }
  const uint16_t a = generated.config.SpecialPort(1);
  const uint16_t b = generated.config.SpecialPort(2);
  const uint16_t c = generated.config.SpecialPort(3);
  // Sector 1 to the first port and back, plus every pair of the three ports in both directions.
  const uint16_t legs[8][2] = {{1, a}, {a, 1}, {a, b}, {b, a}, {a, c}, {c, a}, {b, c}, {c, b}};
  std::set<int> lanes;
  for (const auto& leg : legs) {
    const auto course = testing::LiteralSearchPath(warps, leg[0], leg[1], 45);
    ASSERT_TRUE(course.found);
    // The course's sectors run from index 1 to hops+1, so both ends are included.
    for (int i = 1; i <= course.hops + 1; ++i) lanes.insert(course.sectors[i]);
  }
  std::string expected;
  for (int s : lanes) {
    // Sectors 1 to 10 (FedSpace) and the three ports are left out; the set keeps the expected
    // lines in ascending order.
    if (s > 10 && s != a && s != b && s != c) expected += std::to_string(s) + "\r\n";
  }
  EXPECT_EQ(Nav("FEDSPACE.DAT"), expected);
  char ports[32];
  // Each line is at most four digits plus CRLF, so three lines and the terminator fit in 32 bytes.
  std::snprintf(ports, sizeof ports, "%4d\r\n%4d\r\n%4d\r\n", a, b, c);
  EXPECT_EQ(Nav("0&9PORTS.DAT"), ports);
}

}  // namespace
}  // namespace zorv
