/*
 * Tests the uninstall record, a text file of CRLF-ended lines, each a sector number right-aligned
 * in four columns followed by a nebula name. UninstallWriter creates the file and writes lines,
 * AppendUninstallLine adds lines to a file that already exists, and UninstallReader opens it and
 * yields one UninstallEntry per call to Next. ParseUninstallLine splits a single line, and the
 * remaining functions decide which sectors and names the uninstaller uses. gtest builds a new
 * fixture for each test, so every test gets a fresh temporary folder and starts without the file.
 */
#include "core/faction/uninstall_record.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/io_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace zorv::testing {
namespace {

// The sizes matter: 12 is an ordinary name, and 41 is the longest name that NebulaNameToRestore
// keeps, as the test of restored names shows.
const std::string kTwelve = "Twelve Chars";                                 // 12 characters
const std::string kFortyOne = "The Queensland Province of the Far Reache";  // 41 characters

class UninstallRecordTest : public ::testing::Test {
 protected:
  std::string Path() const { return tmp_.File("ZORVASHI.UI"); }

  // Collects entries until Next returns false, so the vector holds every line in file order.
  std::vector<UninstallEntry> ReadAll() {
    UninstallReader reader;
    EXPECT_EQ(reader.Open(Path()), io_error::kNone);
    std::vector<UninstallEntry> entries;
    for (UninstallEntry entry; reader.Next(entry);) entries.push_back(entry);
    return entries;
  }

  TempDir tmp_;
};

TEST_F(UninstallRecordTest, LinesRoundTrip) {
  ASSERT_EQ(kTwelve.size(), 12u);
  ASSERT_EQ(kFortyOne.size(), 41u);
  struct Line {
    int sector;
    std::string name;
  };
  std::vector<Line> written;
  // Nine lines come from three sectors times three names, the empty name included, and one more
  // line has a starred name that must round-trip unchanged.
  for (int sector : {12, 1234, 5000}) {
    for (const std::string& name : {std::string(), kTwelve, kFortyOne}) {
      written.push_back({sector, name});
    }
  }
  written.push_back({42, "*Unexplored Space*"});
  UninstallWriter writer;
  ASSERT_EQ(writer.Create(Path()), io_error::kNone);
  for (const Line& line : written) EXPECT_TRUE(writer.WriteLine(line.sector, line.name));
  writer.Close();

  const std::string file = ReadFile(Path());
  // The first three lines take 6, 18 and 47 bytes: four columns of sector, then a name of 0, 12 or
  // 41 characters, then CRLF.
  EXPECT_EQ(file.substr(0, 6 + 18 + 47),
            "  12\r\n  12" + kTwelve + "\r\n  12" + kFortyOne + "\r\n");
  EXPECT_EQ(file.substr(file.find("5000"), 6), "5000\r\n");  // four digits, no space

  const std::vector<UninstallEntry> entries = ReadAll();
  ASSERT_EQ(entries.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "line " << i);
    EXPECT_EQ(entries[i].sector, written[i].sector);
    EXPECT_EQ(entries[i].name, written[i].name);
    // The raw line is the written text without its CRLF: for sector 12 and kTwelve, that is the
    // first 4 + 12 = 16 characters.
    EXPECT_EQ(
        entries[i].line,
        UninstallLine(written[i].sector, written[i].name).substr(0, 4 + written[i].name.size()));
  }
}

TEST_F(UninstallRecordTest, ParsingTakesFourColumnsThenTheRest) {
  struct Case {
    std::string line;
    int32_t sector;
    std::string name;
  };
  // Everything past the fourth character is the name, even when it is digits: "12345" gives sector
  // 1234 and name "5".
  const Case cases[] = {
      {"  12", 12, ""},
      {"1234Vesta", 1234, "Vesta"},
      {"  42 Leading space kept", 42, " Leading space kept"},
      {"12", 12, ""},  // shorter than four characters: the number of what there is
      {"7", 7, ""},
      {"", 0, ""},
      {"abcdVesta", 0, "Vesta"},  // no number: 0, which the uninstaller skips
      {"12345", 1234, "5"},
      {"  -3Vesta", -3, "Vesta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line \"" + c.line + "\"");
    const UninstallEntry entry = ParseUninstallLine(c.line);
    EXPECT_EQ(entry.line, c.line);
    EXPECT_EQ(entry.sector, c.sector);
    EXPECT_EQ(entry.name, c.name);
  }
}

TEST_F(UninstallRecordTest, WhatTheUninstallerRestoresAndShows) {
  // A universe sector runs from 1 up to and including the sector count passed as the second
  // argument.
  EXPECT_FALSE(IsUniverseSector(0, 1000));
  EXPECT_FALSE(IsUniverseSector(-3, 1000));
  EXPECT_TRUE(IsUniverseSector(1, 1000));
  EXPECT_TRUE(IsUniverseSector(1000, 1000));
  EXPECT_FALSE(IsUniverseSector(1001, 1000));

  // A name starting with '*' restores as an empty name, and a longer name is cut to 41 characters;
  // an empty name is shown as the starred text.
  EXPECT_EQ(NebulaNameToRestore("*Unexplored Space*"), "");
  EXPECT_EQ(NebulaNameToRestore("*anything"), "");
  EXPECT_EQ(NebulaNameToRestore(kFortyOne + "XYZ"), kFortyOne);
  EXPECT_EQ(NebulaNameToRestore(""), "");
  EXPECT_EQ(NebulaNameToShow(""), "*Unexplored Space*");
  EXPECT_EQ(NebulaNameToShow(kTwelve), kTwelve);
}

TEST_F(UninstallRecordTest, AppendsFollowTheInstallersLines) {
  UninstallWriter writer;
  ASSERT_EQ(writer.Create(Path()), io_error::kNone);
  ASSERT_TRUE(writer.WriteLine(7, "Vesta"));
  writer.Close();
  // Appended lines use the writer's format, so sector 42 with an empty name becomes "  42" and
  // CRLF.
  EXPECT_TRUE(AppendUninstallLine(42, "", Path()));
  EXPECT_TRUE(AppendUninstallLine(1234, kTwelve, Path()));
  EXPECT_EQ(ReadFile(Path()), "   7Vesta\r\n  42\r\n1234" + kTwelve + "\r\n");
}

TEST_F(UninstallRecordTest, AMissingFileIsNeitherCreatedNorRead) {
  // Appending requires the file to exist, and the failed append must not create it.
  EXPECT_FALSE(AppendUninstallLine(42, "Vesta", Path()));
  EXPECT_FALSE(std::filesystem::exists(Path()));
  UninstallReader reader;
  EXPECT_EQ(reader.Open(Path()), io_error::kFileNotFound);
}

// The daily run appends as root in a folder others may write to: a link planted in the file's
// place is followed only to a regular file.
TEST_F(UninstallRecordTest, AppendsGoThroughLinksOnlyToRegularFiles) {
  const std::string fifo = Path() + ".fifo";
  // When the link's target is a FIFO, both the appender and the writer's Create refuse it, and
  // Create reports kAccessDenied.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, Path());
  EXPECT_FALSE(AppendUninstallLine(42, "Vesta", Path()));
  UninstallWriter writer;
  EXPECT_EQ(writer.Create(Path()), io_error::kAccessDenied);
  std::filesystem::remove(Path());
  // A dangling link is refused too, and neither call may create the file it points to.
  std::filesystem::create_symlink(Path() + ".nowhere", Path());
  EXPECT_FALSE(AppendUninstallLine(42, "Vesta", Path()));
  EXPECT_EQ(writer.Create(Path()), io_error::kAccessDenied);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".nowhere"));
  std::filesystem::remove(Path());
  WriteFile(Path() + ".real", "");
  // A link to a regular file is followed, and the line lands in the target.
  std::filesystem::create_symlink(Path() + ".real", Path());
  EXPECT_TRUE(AppendUninstallLine(42, "Vesta", Path()));
  EXPECT_EQ(ReadFile(Path() + ".real"), "  42Vesta\r\n");
}

TEST_F(UninstallRecordTest, ASectorThatFourColumnsCannotHoldIsRefused) {
  UninstallWriter writer;
  ASSERT_EQ(writer.Create(Path()), io_error::kNone);
  // Only sectors 1 to 9999 fit in four columns; a refused line writes nothing, so the file holds
  // only the 9999 line.
  EXPECT_FALSE(writer.WriteLine(0, "Vesta"));
  EXPECT_FALSE(writer.WriteLine(10000, "Vesta"));
  EXPECT_TRUE(writer.WriteLine(9999, "Vesta"));
  writer.Close();
  EXPECT_EQ(ReadFile(Path()), "9999Vesta\r\n");
}

TEST_F(UninstallRecordTest, AFailedWriteLeavesNoHalfLine) {
  // A file size limit three bytes past the end makes the system write only part of the line.
  WriteFile(Path(), "   7Vesta\r\n");
  bool appended = true;
  {
    // The existing line is 4 + 5 + 2 = 11 bytes and the new one is 4 + 12 + 2 = 18 bytes, so a
    // limit of 14 lets only 3 bytes through; the append must report failure and leave the file at
    // 11 bytes. The limit ends with the block.
    const FileSizeLimit disk_full(11 + 3);
    appended = AppendUninstallLine(1234, kTwelve, Path());
  }
  EXPECT_FALSE(appended);
  EXPECT_EQ(ReadFile(Path()), "   7Vesta\r\n");
}

}  // namespace
}  // namespace zorv::testing
