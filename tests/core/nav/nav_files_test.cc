/*
 * Tests how the navigation writes and reads its three text files: the lane sectors, the three
 * special ports and the course limit. Each test runs in a fresh temporary directory that the
 * fixture makes the current one, so the bare file names land there. The text builders are checked
 * apart from WriteNavFile: every line ends in CR LF, a port is padded to four characters and the
 * limit to three. Reading tolerates bad content: a limit outside 1 to 255 or unreadable reads as
 * 255, a lane line with no sector is skipped, and a missing port file zeroes all three numbers.
 */
#include "core/nav/nav_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/hostdata/game_config_record.h"
#include "core/nav/space_lanes.h"
#include "core/runtime/io_error.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::ScopedCurrentDir;
using testing::TempDir;
using testing::WriteFile;

// Members are built in declaration order, so dir_ exists before cwd_ is given its path.
class NavFilesTest : public ::testing::Test {
 protected:
  TempDir dir_;
  ScopedCurrentDir cwd_{dir_.path()};
};

TEST_F(NavFilesTest, WritesTheThreeFormatsWithCrLf) {
  GameConfigRecord config;
  config.SetSpecialPort(1, 7);
  config.SetSpecialPort(2, 1234);
  config.SetSpecialPort(3, 56);
  EXPECT_EQ(LaneFileText({11, 250, 4999}), "11\r\n250\r\n4999\r\n");
  EXPECT_EQ(LaneFileText({}), "");
  // Ports are right-aligned to four characters: 7 becomes "   7" and 56 becomes "  56".
  EXPECT_EQ(PortFileText(SpecialPortsOf(config)), "   7\r\n1234\r\n  56\r\n");
  EXPECT_EQ(HopsFileText(45), " 45\r\n");
  EXPECT_EQ(HopsFileText(255), "255\r\n");
  EXPECT_EQ(HopsFileText(1), "  1\r\n");

  // Writing a second, different text checks that the file is replaced, not appended to.
  EXPECT_EQ(WriteNavFile(std::string(kHopsFileName), " 45\r\n"), io_error::kNone);
  EXPECT_EQ(ReadFile("MAXHOPS.DAT"), " 45\r\n");
  EXPECT_EQ(WriteNavFile(std::string(kHopsFileName), "255\r\n"), io_error::kNone);
  EXPECT_EQ(ReadFile("MAXHOPS.DAT"), "255\r\n");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(NavFilesTest, AFileThatCannotBeCreatedGivesItsErrorAndLeavesNoTrace) {
  // A directory that already has the lane file's name makes creating the file fail.
  std::filesystem::create_directory("FEDSPACE.DAT");
  EXPECT_EQ(WriteNavFile(std::string(kLaneFileName), "11\r\n"), io_error::kAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory("FEDSPACE.DAT"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(NavFilesTest, TheStoredCourseLimitIsOneTo255) {
  // Pairs of file content and the limit expected. 0, -7 and 300 fall outside 1 to 255 and read as
  // 255, as do text, an empty file and a blank first line. "255" needs no line end, and " 4 5"
  // reads as 45.
  const std::pair<std::string, int32_t> cases[] = {
      {" 45\r\n", 45},  {"1\r\n", 1},        {"255", 255}, {"0\r\n", 255},   {"-7\r\n", 255},
      {"abc\r\n", 255}, {"\r\n45\r\n", 255}, {"", 255},    {"300\r\n", 255}, {" 4 5\r\n", 45},
  };
  for (const auto& [content, limit] : cases) {
    WriteFile("MAXHOPS.DAT", content);
    EXPECT_EQ(ReadHopsFile(std::string(kHopsFileName)), limit) << ::testing::PrintToString(content);
  }
  // A missing file also gives 255.
  std::filesystem::remove("MAXHOPS.DAT");
  EXPECT_EQ(ReadHopsFile(std::string(kHopsFileName)), 255);
}

TEST_F(NavFilesTest, LaneFileLinesThatAreNoSectorAreSkipped) {
  // "0", the blank line, "abc", "-3" and "70000" are skipped, "  16 " is read despite its spaces,
  // and a bare LF or no line end still ends a line. The sectors keep the file's order, since 17
  // follows 65535.
  WriteFile("FEDSPACE.DAT", "15\r\n0\r\n\r\n  16 \r\nabc\r\n-3\r\n70000\r\n65535\n17");
  SpaceLanes lanes;
  // Sector 99 is added first, so the checks below show that reading replaces what the lanes held
  // instead of merging with it.
  lanes.Add(99);
  EXPECT_TRUE(ReadLaneFile(std::string(kLaneFileName), lanes));
  EXPECT_EQ(lanes.sectors(), (std::vector<uint16_t>{15, 16, 65535, 17}));
  EXPECT_FALSE(lanes.IsSpaceLane(99));

  // A damaged file that repeats its lines keeps each sector once, however long it is.
  std::string repeated;
  for (int i = 0; i < 100000; ++i) repeated += "16\r\n15\r\n";
  WriteFile("FEDSPACE.DAT", repeated);
  EXPECT_TRUE(ReadLaneFile(std::string(kLaneFileName), lanes));
  EXPECT_EQ(lanes.sectors(), (std::vector<uint16_t>{16, 15}));

  std::filesystem::remove("FEDSPACE.DAT");
  // A missing file returns false and leaves the lanes empty.
  EXPECT_FALSE(ReadLaneFile(std::string(kLaneFileName), lanes));
  EXPECT_EQ(lanes.count(), 0u);
}

TEST_F(NavFilesTest, ThePortFileGivesThreeNumbers) {
  // The numbers start at 9 to show that a missing file still sets all three to 0.
  std::array<int32_t, 3> numbers{9, 9, 9};
  EXPECT_EQ(ReadPortFile(std::string(kPortFileName), numbers), io_error::kFileNotFound);
  EXPECT_EQ(numbers, (std::array<int32_t, 3>{0, 0, 0}));
  WriteFile("0&9PORTS.DAT", "  14\r\n  17\r\n  20\r\n");
  EXPECT_EQ(ReadPortFile(std::string(kPortFileName), numbers), io_error::kNone);
  EXPECT_EQ(numbers, (std::array<int32_t, 3>{14, 17, 20}));
  // Only the first line is readable here, and the two numbers that were 17 and 20 come back as 0,
  // not unchanged.
  WriteFile("0&9PORTS.DAT", "  14\r\nxx\r\n");
  EXPECT_EQ(ReadPortFile(std::string(kPortFileName), numbers), io_error::kNone);
  EXPECT_EQ(numbers, (std::array<int32_t, 3>{14, 0, 0}));
}

}  // namespace
}  // namespace zorv
