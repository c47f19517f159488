/*
 * Tests the INI reader, IniToBool and the INI writer against files in a fresh temporary folder.
 * Lookup writes the given bytes to one file, opens a new IniReader on it and returns a single
 * value, so each table case is read from scratch. A reader answers lookups between IniOpen and
 * IniClose, and every lookup scans from the first line; after IniClose it answers with empty
 * strings. A writer must be opened with IniCreate before it accepts sections and keys, and the
 * target file only changes once IniClose succeeds.
 */
#include "core/settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using namespace std::string_literals;

// The lines as the editor writes them: each ended by carriage return and line feed.
std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  // Each line is appended and then followed by "\r\n", so {"", "[A]"} gives "\r\n[A]\r\n", and an
  // empty list gives an empty string.
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// Members are built in declaration order, so dir_ exists before path_ asks it for a file name.
class IniFileTest : public ::testing::Test {
 protected:
  std::string Lookup(const std::string& content, std::string_view section, std::string_view key) {
    WriteFile(path_, content);
    IniReader ini;
    // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void; after a failed open the reader's answer is still returned and compared.
    EXPECT_TRUE(ini.IniOpen(path_));
    return ini.IniGetValue(section, key);
  }

  TempDir dir_;
  std::string path_ = dir_.File("ZORVASHI.INI");
};

TEST_F(IniFileTest, LookupFollowsTheMatchingRules) {
  // what names the case for SCOPED_TRACE; content is a std::string so the binary case can hold NUL
  // bytes.
  struct Case {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string value;
  };
  // The section name is compared, in any case, with what lies between a line's first and last
  // character, so a space on either side misses it. After that section, the first line holding the
  // key anywhere and in any case decides, even in a later section, and a line without '=' gives
  // empty. Only a ';' in the first column marks a comment. Values are trimmed and upper-cased,
  // lines end at CR, LF or both, and a line is cut at 255 characters, so a key starting at column
  // 301 is never seen.
  const Case cases[] = {
      {"plain", Crlf({"", "[PLANETS]", "InitialPlanetFuelOre=500"}), "PLANETS",
       "InitialPlanetFuelOre", "500"},
      {"value upper-cased and trimmed", Crlf({"[GLOBAL]", "PathToTW=  c:\\tw\\Data  "}), "GLOBAL",
       "PathToTW", "C:\\TW\\DATA"},
      {"key and section in any case", Crlf({"[PLANETS]", "initialplanetfuelore=5"}), "planets",
       "INITIALPLANETFUELORE", "5"},
      {"lower-case header", Crlf({"[planets]", "InitialPlanetFuelOre=5"}), "PLANETS",
       "InitialPlanetFuelOre", "5"},
      {"space after the bracket", Crlf({"[PLANETS] ", "InitialPlanetFuelOre=5"}), "PLANETS",
       "InitialPlanetFuelOre", ""},
      {"space before the bracket", Crlf({" [PLANETS]", "InitialPlanetFuelOre=5"}), "PLANETS",
       "InitialPlanetFuelOre", ""},
      {"name between first and last character", Crlf({"]PLANETS[", "InitialPlanetFuelOre=5"}),
       "PLANETS", "InitialPlanetFuelOre", "5"},
      {"missing section", Crlf({"[ATTACK]", "InitialPlanetFuelOre=5"}), "PLANETS",
       "InitialPlanetFuelOre", ""},
      {"key before its section", Crlf({"InitialPlanetFuelOre=5", "[PLANETS]"}), "PLANETS",
       "InitialPlanetFuelOre", ""},
      {"key in a later section",
       Crlf({"[PLANETS]", "Other=1", "[ATTACK]", "InitialPlanetFuelOre=9"}), "PLANETS",
       "InitialPlanetFuelOre", "9"},
      {"first line wins over its own section's later one",
       Crlf({"[PLANETS]", "InitialPlanetFuelOre=1", "[PLANETS]", "InitialPlanetFuelOre=2"}),
       "PLANETS", "InitialPlanetFuelOre", "1"},
      {"comment skipped", Crlf({"[PLANETS]", ";InitialPlanetFuelOre=1", "InitialPlanetFuelOre=2"}),
       "PLANETS", "InitialPlanetFuelOre", "2"},
      {"indented semicolon is no comment",
       Crlf({"[PLANETS]", "  ;InitialPlanetFuelOre=1", "InitialPlanetFuelOre=2"}), "PLANETS",
       "InitialPlanetFuelOre", "1"},
      {"header lines are never key lines",
       Crlf({"[PLANETS]", "[InitialPlanetFuelOre=1]", "InitialPlanetFuelOre=2"}), "PLANETS",
       "InitialPlanetFuelOre", "2"},
      {"key anywhere in the line", Crlf({"[PLANETS]", "xxInitialPlanetFuelOreyy = 3 "}), "PLANETS",
       "InitialPlanetFuelOre", "3"},
      {"first containing line without = gives empty",
       Crlf({"[PLANETS]", "InitialPlanetFuelOre 5", "InitialPlanetFuelOre=6"}), "PLANETS",
       "InitialPlanetFuelOre", ""},
      {"value after the first =", Crlf({"[MISC]", "Key=a=b"}), "MISC", "Key", "A=B"},
      {"empty value", Crlf({"[MISC]", "Key=   "}), "MISC", "Key", ""},
      {"lone line feeds", "[MISC]\nA=1\nKey=2\n", "MISC", "Key", "2"},
      {"lone carriage returns", "[MISC]\rA=1\rKey=2\r", "MISC", "Key", "2"},
      {"no final line end", "[MISC]\r\nKey=7", "MISC", "Key", "7"},
      {"binary bytes around", "\0\x01\xfe[\r\n[MISC]\r\nJunk\0=\x1a\r\nKey=1\0\r\n"s, "MISC", "Key",
       "1\0"s},
      {"key past 255 characters is cut off",
       Crlf({"[MISC]", std::string(300, 'x') + "Key=1", "Key=2"}), "MISC", "Key", "2"},
      {"empty file", "", "MISC", "Key", ""},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds c.what to every failure reported in this iteration.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lookup(c.content, c.section, c.key), c.value);
  }
}

TEST_F(IniFileTest, ValueOfALongLineIsCutAt255Characters) {
  // "Key=" plus 996 'v' makes a 1000-character line; cutting it at 255 leaves "Key=" and 251
  // characters of value, upper-cased to 'V'.
  const std::string value = Lookup(Crlf({"[MISC]", "Key=" + std::string(996, 'v')}), "MISC", "Key");
  EXPECT_EQ(value, std::string(251, 'V'));
}

// One reader serves several lookups in any order. Because the scan goes on past the section's end,
// "Two" is found under A through the later [B], while "One" lies before [B] and so is not found
// under B.
TEST_F(IniFileTest, EveryLookupStartsAtTheFirstLine) {
  WriteFile(path_, Crlf({"[A]", "One=1", "[B]", "Two=2"}));
  IniReader ini;
  ASSERT_TRUE(ini.IniOpen(path_));
  EXPECT_EQ(ini.IniGetValue("B", "Two"), "2");
  EXPECT_EQ(ini.IniGetValue("A", "One"), "1");
  EXPECT_EQ(ini.IniGetValue("A", "Two"), "2");
  EXPECT_EQ(ini.IniGetValue("B", "One"), "");
  ini.IniClose();
  // After IniClose the same reader gives empty values instead of the ones read before.
  EXPECT_EQ(ini.IniGetValue("A", "One"), "");
}

// IniGetValueKeepCase uses the same section, key and trimming rules and differs only by not
// upper-casing. The space before '=' does no harm because the key is matched as part of the line.
TEST_F(IniFileTest, KeepCaseValueMatchesTheSameLine) {
  WriteFile(path_, Crlf({"[global]", "pathtotw =  /home/Sysop/TW Data/  "}));
  IniReader ini;
  ASSERT_TRUE(ini.IniOpen(path_));
  EXPECT_EQ(ini.IniGetValueKeepCase("GLOBAL", "PathToTW"), "/home/Sysop/TW Data/");
  EXPECT_EQ(ini.IniGetValue("GLOBAL", "PathToTW"), "/HOME/SYSOP/TW DATA/");
}

TEST_F(IniFileTest, OpenFailsWithoutAReadableFile) {
  IniReader ini;
  // A missing file and a folder both fail to open, and a reader whose opens failed answers with
  // empty values.
  EXPECT_FALSE(ini.IniOpen(dir_.File("MISSING.INI")));
  EXPECT_FALSE(ini.IniOpen(dir_.path().string()));
  EXPECT_EQ(ini.IniGetValue("GLOBAL", "PathToTW"), "");
  if (::geteuid() == 0) return;  // permissions do not stop root
  WriteFile(path_, Crlf({"[GLOBAL]", "PathToTW=x"}));
  // Mode 0 clears every permission bit, so a process that is not root cannot read the file.
  ASSERT_EQ(::chmod(path_.c_str(), 0), 0);
  EXPECT_FALSE(ini.IniOpen(path_));
}

// The words are matched whole and in any case, so "YES " and " Y" are false, and no prefix such as
// "T" or "YE" counts.
TEST(IniToBoolTest, OnlyTheFiveTrueWordsAreTrue) {
  for (const char* word : {"TRUE", "true", "Yes", "yes", "Y", "y", "1", "On", "ON"}) {
    EXPECT_TRUE(IniToBool(word)) << word;
  }
  for (const char* word : {"", "T", "N", "NO", "FALSE", "0", "2", "YES ", " Y", "OFF", "YE"}) {
    EXPECT_FALSE(IniToBool(word)) << word;
  }
}

// Each section is written after a blank line, and keys lose every space (" Path To TW " becomes
// "PathToTW"). Values are trimmed at both ends, section names keep their inner spaces, and an
// empty value still gives "Key=".
TEST_F(IniFileTest, WriterWritesTheExactBytes) {
  IniWriter ini;
  ASSERT_TRUE(ini.IniCreate(path_));
  EXPECT_TRUE(ini.IniWriteSection("GLOBAL"));
  EXPECT_TRUE(ini.IniWriteKey(" Path To TW ", "  /tw/Data  "));
  EXPECT_TRUE(ini.IniWriteSection("HOME SECTOR"));
  EXPECT_TRUE(ini.IniWriteKey("InitialHomeSectorArmids", "250"));
  EXPECT_TRUE(ini.IniWriteKey("DaysToRun", ""));
  EXPECT_TRUE(ini.IniClose());
  EXPECT_EQ(ReadFile(path_),
            "\r\n[GLOBAL]\r\nPathToTW=/tw/Data\r\n"
            "\r\n[HOME SECTOR]\r\nInitialHomeSectorArmids=250\r\nDaysToRun=\r\n");
}

// Writes fail until a create succeeds, and a create into a missing folder leaves the writer
// closed. After a close, both writes and a second close report failure, and a file closed with
// nothing written is empty.
TEST_F(IniFileTest, WriterDoesNothingWithoutAnOpenFile) {
  IniWriter ini;
  EXPECT_FALSE(ini.IniWriteSection("GLOBAL"));
  EXPECT_FALSE(ini.IniWriteKey("PathToTW", "x"));
  EXPECT_FALSE(ini.IniCreate(dir_.File("NOFOLDER/ZORVASHI.INI")));
  EXPECT_FALSE(ini.IniWriteKey("PathToTW", "x"));
  ASSERT_TRUE(ini.IniCreate(path_));
  ASSERT_TRUE(ini.IniClose());
  EXPECT_EQ(ReadFile(path_), "");
  EXPECT_FALSE(ini.IniWriteSection("GLOBAL"));
  EXPECT_FALSE(ini.IniClose());
}

// The writer is destroyed without IniClose: the old bytes remain and no second file is left in the
// folder.
TEST_F(IniFileTest, UnfinishedWriterLeavesTheEarlierFile) {
  WriteFile(path_, Crlf({"[GLOBAL]", "PathToTW=/old"}));
  {
    IniWriter ini;
    ASSERT_TRUE(ini.IniCreate(path_));
    ASSERT_TRUE(ini.IniWriteSection("GLOBAL"));
  }
  EXPECT_EQ(ReadFile(path_), Crlf({"[GLOBAL]", "PathToTW=/old"}));
  // A count of 1 means the folder holds ZORVASHI.INI alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// What the writer produces is found again by the reader under the same section and key.
TEST_F(IniFileTest, WrittenFileReadsBack) {
  IniWriter writer;
  ASSERT_TRUE(writer.IniCreate(path_));
  writer.IniWriteSection("ATTACK");
  writer.IniWriteKey("AllowPhotons", "Y");
  writer.IniWriteSection("MISCELLANEOUS");
  writer.IniWriteKey("TurnsPerDay", "250");
  ASSERT_TRUE(writer.IniClose());
  IniReader reader;
  ASSERT_TRUE(reader.IniOpen(path_));
  EXPECT_EQ(reader.IniGetValue("ATTACK", "AllowPhotons"), "Y");
  EXPECT_EQ(reader.IniGetValue("MISCELLANEOUS", "TurnsPerDay"), "250");
}

}  // namespace
}  // namespace zorv
