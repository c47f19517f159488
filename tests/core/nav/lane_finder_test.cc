/*
 * Checks the lane finder: LoadSpaceLanes, FindSpaceLanes, CheckPortFile and PrepareNavigation, all
 * working on a LaneContext that ties the host files, warp array, Navigator, SpaceLanes and module
 * folder together. The fixture writes a 20-sector chain with special ports 14, 17 and 20. Start
 * rebuilds every object for a new run, and the checks then read the console lines, the log, and
 * FEDSPACE.DAT, 0&9PORTS.DAT and MAXHOPS.DAT in the module folder. On a chain, the shortest course
 * between two sectors passes through every sector in between. The helpers use this to rebuild the
 * expected course reports. The lanes are the sectors above 10 lying on a port course, minus the
 * ports themselves.
 */
#include "core/nav/lane_finder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/module_folder.h"
#include "tests/core/hostdata/host_files_fixture.h"

namespace zorv {
namespace {

using testing::ExitCodeOf;
using testing::Lines;
using testing::MiniUniverse;
using testing::MiniUniverseSize;
using testing::ReadFile;
using testing::TempDir;
using testing::TestRuntime;
using testing::TestRuntimeOptions;
using testing::WriteFile;

// "1»2»3" for the sectors a to b, counting up or down.
std::string Joined(int a, int b) {
  std::string text;
  // The step is +1 or -1 toward b, so Joined(3, 1) gives 3, 2, 1 separated by the byte, and
  // Joined(5, 5) returns "5" on the first pass.
  for (int s = a;; s += a < b ? 1 : -1) {
    text += (s == a ? "" : "\xAF") + std::to_string(s);
    if (s == b) return text;
  }
}

Lines CourseReport(int from, int to, int limit) {
  // On the chain the hop count is the distance between the sector numbers, which decides found
  // against the limit. For example, 1 to 14 with limit 5 needs 13 hops, so the report says "(5
  // hops)" and "No path available within 5 hops.".
  const int hops = std::abs(to - from);
  const bool found = hops <= limit;
  // Five lines per course: two progress lines, the header, the course or its failure, and a blank
  // line.
  return {"Computing shortest path...", "Computed.",
          "The shortest path (" + std::to_string(found ? hops : limit) + " hops) from sector " +
              std::to_string(from) + " to sector " + std::to_string(to) + " is:",
          found ? Joined(from, to) : "No path available within " + std::to_string(limit) + " hops.",
          ""};
}

// The eight lane courses on the chain 1-2-...-20 with the special ports a, b and c.
Lines LaneCourseReports(int limit, int a = 14, int b = 17, int c = 20) {
  Lines lines;
  // The legs come in the order the finder plots them, since the transcripts are compared line for
  // line.
  const int legs[8][2] = {{1, a}, {a, 1}, {a, b}, {b, a}, {a, c}, {c, a}, {b, c}, {c, b}};
  for (const auto& leg : legs) {
    for (const std::string& line : CourseReport(leg[0], leg[1], limit)) lines.push_back(line);
  }
  return lines;
}

// Takes a by value and appends b, so expected transcripts can be written as sums in the order
// printed.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The recorded explanation lines of the course length prompt; each test adds the prompt line with
// its own typed answer.
const Lines kPrompt = {
    "",
    "Enter the value you used for the Maximum Course Length when you generated",
    "the universe with BIGBANG.EXE.  The default used by BIGBANG.EXE is 45 hops.",
    "If you do not remember, just enter 255 and it will be calcuated with 255",
    "as the maximum course length.",
    "",
    "NOTE:",
    "Setting this value larger than 45 will *EXPONENTIALLY* increase warp",
    "calculation time...",
    "",
};
const Lines kLoading = {
    "Interlink established with ZOVIRIRADO Navigation system...",
    "Sector transit information being downloaded.",
    "",
    "Transmission complete, ready for warp calculations.",
};
// Printed after the courses in every computation; kWritingHops follows only when the limit was
// asked for.
const Lines kReducing = {
    "\xAF Removing Duplicate Sectors...",
    "\xAF Removing FedSpace Sectors...",
    "\xAF Sorting Space Lanes...",
    "\xAF Writing Spacelanes Data File (FEDSPACE.DAT)...",
    "\xAF Writing Port Data File (0&9PORTS.DAT)...",
};
const std::string kWritingHops = "\xAF Writing Hops Data File (MAXHOPS.DAT)...";
// Printed only when LoadSpaceLanes has to compute; calls to FindSpaceLanes alone start with
// kLoading.
const std::string kFinding = "\xAF Finding the major space lanes...";
// The lanes of the chain: 1 to 20 without FedSpace.
const std::string kChainLanes = "11\r\n12\r\n13\r\n15\r\n16\r\n18\r\n19\r\n";
// Each port number is right-aligned in four characters, as the "   0" lines of a universe without
// special ports confirm.
const std::string kChainPorts = "  14\r\n  17\r\n  20\r\n";

class LaneFinderTest : public ::testing::Test {
 protected:
  LaneFinderTest() : universe(MiniUniverseSize{.sectors = 20}) {
    universe.LinkChain();
    SetPorts(14, 17, 20);
  }

  // Changes only the in-memory configuration; it reaches the data files at the next Start, which
  // writes the universe.
  void SetPorts(uint16_t a, uint16_t b, uint16_t c) {
    universe.config.SetSpecialPort(1, a);
    universe.config.SetSpecialPort(2, b);
    universe.config.SetSpecialPort(3, c);
  }

  // The start of a run: the universe written, its configuration read and its files open, the
  // operator about to type `input`, path calculations off as the settings may have them.
  void Start(const std::string& input = "") {
    // nav_ refers to the files, the navigator and the runtime, so it is released first; the rest
    // are released before being rebuilt.
    nav_.reset();
    navigator_.reset();
    files_.reset();
    rt_.reset();
    universe.Write(data_.path().string());
    TestRuntimeOptions options;
    options.input = input;
    rt_ = std::make_unique<TestRuntime>(options);
    files_ = std::make_unique<HostFiles>(rt().out, rt().clock, data_.path().string());
    // As an ASSERT inside a void helper, a failure here returns from Start only; the calling test
    // still continues.
    ASSERT_TRUE(files_->ReadGameConfig());
    files_->OpenGameFiles();
    // Path calculations start off, so a passing test that sees them on shows the finder switched
    // them on.
    navigator_ = std::make_unique<Navigator>(warps_, rt().out, false);
    // Lanes left from an earlier run would otherwise make a recomputation look as if it had loaded
    // them.
    lanes_.Clear();
    nav_ = std::make_unique<LaneContext>(
        LaneContext{rt().out, rt().keyboard, *files_, warps_, *navigator_, lanes_, folder_});
    // Drops the setup output, so lines() holds only what the call under test prints.
    rt_->ClearLines();
  }
  // Files of an earlier run, computed with no file present and 45 typed.
  void ComputeEarlierFiles() {
    // 45 answers the prompt that appears because no file exists yet.
    Start("45\n");
    ASSERT_TRUE(LoadSpaceLanes(*nav_));
    ASSERT_EQ(ReadFile(Work("FEDSPACE.DAT")), kChainLanes);
  }
  void OpenLog() {
    rt().log.Configure(true, false);
    rt().log.Open(Work("ZORVASHI.LOG"), true, "03/15/95", "02:07:44 AM");
    // Remembers what Open wrote, so LogBody returns only what was logged afterwards.
    log_header_ = ReadFile(Work("ZORVASHI.LOG"));
  }
  std::string LogBody() { return ReadFile(Work("ZORVASHI.LOG")).substr(log_header_.size()); }

  std::string Work(const std::string& name) const { return work_.File(name); }
  Runtime& rt() { return rt_->get(); }
  const Lines& lines() { return rt_->lines(); }
  bool HasLine(const std::string& line) {
    return std::find(lines().begin(), lines().end(), line) != lines().end();
  }
  std::vector<uint16_t> LaneSectors() const { return lanes_.sectors(); }

  MiniUniverse universe;
  TempDir data_;
  // The module's folder, which is not the current directory: every navigation file is found
  // through it.
  TempDir work_;
  ModuleFolder folder_{work_.path().string()};
  std::unique_ptr<TestRuntime> rt_;
  std::unique_ptr<HostFiles> files_;
  WarpArray warps_;
  std::unique_ptr<Navigator> navigator_;
  SpaceLanes lanes_;
  // Declared after everything it refers to, so it is destroyed first.
  std::unique_ptr<LaneContext> nav_;
  std::string log_header_;
};

TEST_F(LaneFinderTest, WithoutFilesAsksComputesWritesAndLoads) {
  Start("45\n");
  OpenLog();
  EXPECT_TRUE(LoadSpaceLanes(*nav_));
  rt().console.Finish();
  // With no files present, the run prints the finding notice, asks for the limit, computes the
  // eight courses and writes all three files, MAXHOPS.DAT included.
  EXPECT_EQ(lines(), Lines{kFinding} + kPrompt + Lines{"Maximum Course Length (ENTER = 255): 45"} +
                         kLoading + LaneCourseReports(45) + kReducing + Lines{kWritingHops});
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), kChainLanes);
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), kChainPorts);
  // The limit is right-aligned in three characters.
  EXPECT_EQ(ReadFile(Work("MAXHOPS.DAT")), " 45\r\n");
  EXPECT_EQ(LaneSectors(), (std::vector<uint16_t>{11, 12, 13, 15, 16, 18, 19}));
  for (int s = 1; s <= 20; ++s) {
    EXPECT_EQ(lanes_.IsSpaceLane(s), s > 10 && s != 14 && s != 17 && s != 20) << s;
  }
  // The typed limit reaches the navigator, and path calculations are now on although Start created
  // the navigator with them off.
  EXPECT_EQ(navigator_->MaxCourseLength(), 45);
  EXPECT_TRUE(navigator_->PathCalculations());
  // The log gets the announcement and the courses.
  std::string log = kFinding + "\r\n";
  const Lines courses = LaneCourseReports(45);
  // Only the fourth line of each five-line report, the course or its failure, goes to the log.
  for (std::size_t i = 3; i < courses.size(); i += 5) log += courses[i] + "\r\n";
  EXPECT_EQ(LogBody(), log);
}

// A course of 147 hops reads as a text of far more than 255 characters: the lanes come from the
// course itself, so its last sectors are lanes too and no sector is made up from a cut number.
TEST_F(LaneFinderTest, TheLanesOfALongCourseAreEveryOneOfItsSectors) {
  // Course 1 to 148 is 147 hops; its sectors 11 to 147 are all written, and 149 and 150 are ports.
  universe = MiniUniverse(MiniUniverseSize{.sectors = 150});
  universe.LinkChain();
  SetPorts(148, 149, 150);
  Start("255\n");
  ASSERT_TRUE(LoadSpaceLanes(*nav_));
  std::string expected;
  for (int s = 11; s <= 147; ++s) expected += std::to_string(s) + "\r\n";
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), expected);
}

TEST_F(LaneFinderTest, AnswersOtherThanOneTo255Store255) {
  for (const std::string input : {"300\n", "abc\n", "\n", ""}) {
    // Removing the earlier files makes each run ask for the limit again.
    std::filesystem::remove(Work("FEDSPACE.DAT"));
    std::filesystem::remove(Work("MAXHOPS.DAT"));
    Start(input);
    EXPECT_TRUE(LoadSpaceLanes(*nav_));
    EXPECT_EQ(ReadFile(Work("MAXHOPS.DAT")), "255\r\n") << ::testing::PrintToString(input);
    EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), kChainLanes);
  }
}

TEST_F(LaneFinderTest, AStoredLimitMeansNoPromptAndTheFileLeftAlone) {
  // Start's "7" is never read, because a stored limit means no prompt.
  WriteFile(Work("MAXHOPS.DAT"), "45\n");  // not as we write it, so that a rewrite would show
  Start("7\n");
  EXPECT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_EQ(lines(), Lines{kFinding} + kLoading + LaneCourseReports(45) + kReducing);
  EXPECT_EQ(ReadFile(Work("MAXHOPS.DAT")), "45\n");
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), kChainLanes);
}

TEST_F(LaneFinderTest, ACourseLongerThanTheLimitFailsButTheOthersAreWritten) {
  WriteFile(Work("MAXHOPS.DAT"), "  5\r\n");
  Start();
  // With limit 5, 1↔14 (13 hops) and 14↔20 (6 hops) fail while 14↔17 and 17↔20 (3 hops each)
  // succeed, so FindSpaceLanes returns false.
  EXPECT_FALSE(FindSpaceLanes(*nav_));
  EXPECT_EQ(lines(), kLoading + LaneCourseReports(5) + kReducing);
  EXPECT_TRUE(HasLine("No path available within 5 hops."));
  // Only 14-17 and 17-20 are within 5 hops.
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), "15\r\n16\r\n18\r\n19\r\n");
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), kChainPorts);
  // Found by the loader, the failure does not count; the files are there and fit the ports.
  std::filesystem::remove(Work("FEDSPACE.DAT"));
  Start();
  // LoadSpaceLanes still succeeds when the courses it computes include a failed one.
  EXPECT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_TRUE(CheckPortFile(*nav_));
}

TEST_F(LaneFinderTest, ChangedSpecialPortsAreRecomputedAndNoLaneIsInForce) {
  ComputeEarlierFiles();
  SetPorts(14, 17, 19);
  Start();
  // The earlier lane file still loads its seven lanes silently; the port mismatch only shows up in
  // CheckPortFile.
  ASSERT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_EQ(lanes_.count(), 7u);
  EXPECT_TRUE(lines().empty());
  EXPECT_TRUE(CheckPortFile(*nav_));
  // CheckPortFile recomputes with the stored limit 45 without asking for it again, and leaves no
  // lane in force afterwards.
  EXPECT_EQ(lines(), kLoading + LaneCourseReports(45, 14, 17, 19) + kReducing);
  // 19 is now a port and 20 lies past the last one, so both are dropped.
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), "11\r\n12\r\n13\r\n15\r\n16\r\n18\r\n");
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), "  14\r\n  17\r\n  19\r\n");
  EXPECT_EQ(ReadFile(Work("MAXHOPS.DAT")), " 45\r\n");
  EXPECT_EQ(lanes_.count(), 0u);
  for (int s = 0; s <= 20; ++s) EXPECT_FALSE(lanes_.IsSpaceLane(s)) << s;
}

TEST_F(LaneFinderTest, AMissingPortFileIsReportedAndRecomputed) {
  ComputeEarlierFiles();
  std::filesystem::remove(Work("0&9PORTS.DAT"));
  Start();
  ASSERT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_TRUE(CheckPortFile(*nav_));
  ASSERT_GE(lines().size(), 2u);
  // A missing port file is reported as error 2 and then leads to the same recomputation as a
  // mismatch.
  EXPECT_EQ(lines()[0], "**ERROR** [2] - File not found.");
  EXPECT_EQ(lines()[1], "This error occurred: opening 0&9PORTS.DAT");
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), kChainPorts);
  EXPECT_EQ(lanes_.count(), 0u);
}

TEST_F(LaneFinderTest, MatchingPortsKeepTheLanesWithoutAWord) {
  ComputeEarlierFiles();
  Start();
  ASSERT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_TRUE(CheckPortFile(*nav_));
  EXPECT_TRUE(lines().empty());
  EXPECT_TRUE(lanes_.IsSpaceLane(15));
}

TEST_F(LaneFinderTest, LaneFileLinesZeroAndBlankAreSkipped) {
  // Lines with 0 and blank lines are skipped; the other values are loaded as lanes.
  WriteFile(Work("FEDSPACE.DAT"), "15\r\n0\r\n\r\n16\r\n");
  Start();
  EXPECT_TRUE(LoadSpaceLanes(*nav_));
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(LaneSectors(), (std::vector<uint16_t>{15, 16}));
  EXPECT_FALSE(lanes_.IsSpaceLane(0));
}

// A special port of 0 is one the game does not have: a course to or from it is no course, not a
// missing one, and it must not stop the run.
TEST_F(LaneFinderTest, AUniverseWithoutSpecialPortsHasNoLaneCourse) {
  SetPorts(0, 0, 0);
  WriteFile(Work("MAXHOPS.DAT"), " 45\r\n");
  Start();
  EXPECT_TRUE(FindSpaceLanes(*nav_));
  EXPECT_FALSE(HasLine("No path available within 45 hops."));
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), "");
  // Ports of 0 are still written, each in its four-character field.
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), "   0\r\n   0\r\n   0\r\n");
}

TEST_F(LaneFinderTest, OnlyTheLegsOfExistingPortsArePlotted) {
  SetPorts(14, 0, 20);
  WriteFile(Work("MAXHOPS.DAT"), " 45\r\n");
  Start();
  EXPECT_TRUE(FindSpaceLanes(*nav_));
  EXPECT_FALSE(HasLine("No path available within 45 hops."));
  // 1-14, 14-1, 14-20 and 20-14 remain; the sectors outside FedSpace on them are the lanes.
  EXPECT_EQ(ReadFile(Work("FEDSPACE.DAT")), "11\r\n12\r\n13\r\n15\r\n16\r\n17\r\n18\r\n19\r\n");
  EXPECT_EQ(ReadFile(Work("0&9PORTS.DAT")), "  14\r\n   0\r\n  20\r\n");
}

TEST_F(LaneFinderTest, AFileThatCannotBeCreatedStopsWithExitCode99) {
  for (const std::string name : {"FEDSPACE.DAT", "0&9PORTS.DAT", "MAXHOPS.DAT"}) {
    SCOPED_TRACE(name);
    for (const char* file : {"FEDSPACE.DAT", "0&9PORTS.DAT", "MAXHOPS.DAT"}) {
      // remove_all because the previous iteration left a directory under one of these names.
      std::filesystem::remove_all(Work(file));
    }
    std::filesystem::create_directory(Work(name));  // in the way of the new file
    Start("45\n");
    OpenLog();
    // Whichever of the three files is blocked, the run exits with kNavigation after reporting
    // error 5 for it.
    EXPECT_EQ(ExitCodeOf([&] { LoadSpaceLanes(*nav_); }), exit_code::kNavigation);
    ASSERT_GE(lines().size(), 3u);
    const Lines last(lines().end() - 3, lines().end());
    EXPECT_EQ(last, (Lines{"**ERROR** [5] - File access denied.",
                           "This error occurred: creating " + name, "Unable to continue..."}));
    // The last written line sits on the row above the cursor; this fatal message is red, unlike
    // the light red of a failed preparation.
    EXPECT_EQ(rt().console.screen().cell(1, rt().console.WhereY() - 1).attr, kRed);
    // This fatal message reaches the screen but not the log.
    EXPECT_EQ(LogBody().find("Unable"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(Work(name)));
    SectorRecord sector;
    // The game files were closed before exiting, so reading a sector exits with its own code.
    EXPECT_EQ(ExitCodeOf([&] { files_->ReadSector(1, sector); }), exit_code::kSectorFile)
        << "the game files are closed";
  }
}

TEST_F(LaneFinderTest, PreparedNavigationLeavesTheLanesLoadedAndTheFilesOpen) {
  ComputeEarlierFiles();
  Start();
  EXPECT_TRUE(PrepareNavigation(*nav_));
  EXPECT_TRUE(lines().empty());
  EXPECT_TRUE(lanes_.IsSpaceLane(11));
  SectorRecord sector;
  // Reading a sector ends with no exit code, unlike kSectorFile after a failed preparation.
  EXPECT_EQ(ExitCodeOf([&] { files_->ReadSector(1, sector); }), -1);
}

TEST_F(LaneFinderTest, FailedPreparationClosesTheFilesAndSaysSo) {
  ComputeEarlierFiles();
  WriteFile(Work("MAXHOPS.DAT"), "  5\r\n");
  // The stored limit of 5 makes the recomputation fail on the 13-hop course to port 14, and the
  // mismatched port file forces that recomputation.
  WriteFile(Work("0&9PORTS.DAT"), "  14\r\n  17\r\n  19\r\n");  // the universe has 20
  Start();
  OpenLog();
  EXPECT_FALSE(PrepareNavigation(*nav_));
  // This failure message is light red and, unlike the file-creation failure, is also logged.
  EXPECT_EQ(lines().back(), "Unable to continue...");
  EXPECT_EQ(rt().console.screen().cell(1, rt().console.WhereY() - 1).attr, kLightRed);
  EXPECT_NE(LogBody().find("Unable to continue...\r\n"), std::string::npos);
  SectorRecord sector;
  EXPECT_EQ(ExitCodeOf([&] { files_->ReadSector(1, sector); }), exit_code::kSectorFile);
}

}  // namespace
}  // namespace zorv
