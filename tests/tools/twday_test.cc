/*
 * Tests twday, which moves the configuration's current day forward by --days. After a run only
 * CurrentDay may differ in TWCFIG.DAT, and the report shows the new day. Bad arguments give a
 * usage exit; a missing or short configuration gives a file-problem exit and is not written.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/hostdata/game_config_record.h"
#include "tests/support/temp_dir.h"
#include "tools/twday/twday_cli.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::TempDir;

TEST(TwdayTest, MovesOnlyTheCurrentDayOn) {
  TempDir temp;
  UniverseOptions options;
  options.sectors = 50;
  GenerateUniverse(options, temp.path().string());
  const std::string before = ReadFile(temp.File("TWCFIG.DAT"));
  std::ostringstream out, err;
  ASSERT_EQ(RunTwday({"--days", "3", temp.path().string()}, out, err), twday_exit::kOk)
      << err.str();
  const std::string after = ReadFile(temp.File("TWCFIG.DAT"));
  ASSERT_EQ(after.size(), before.size());
  GameConfigRecord old_config, new_config;
  std::copy_n(before.begin(), GameConfigRecord::kSize, old_config.bytes().begin());
  std::copy_n(after.begin(), GameConfigRecord::kSize, new_config.bytes().begin());
  EXPECT_EQ(new_config.CurrentDay(), old_config.CurrentDay() + 3);
  // Putting the old day back and comparing every byte shows that nothing else in the record
  // changed.
  new_config.SetCurrentDay(old_config.CurrentDay());
  EXPECT_EQ(new_config.bytes(), old_config.bytes());
  // The report must show the new day after an arrow.
  EXPECT_NE(out.str().find(" -> " + std::to_string(old_config.CurrentDay() + 3)),
            std::string::npos);
}

TEST(TwdayTest, BadArgumentsAndMissingFilesChangeNothing) {
  TempDir temp;
  std::ostringstream out, err;
  // No folder at all counts as a usage error, as do a zero count and a count that is not a whole
  // number.
  EXPECT_EQ(RunTwday({}, out, err), twday_exit::kUsage);
  EXPECT_EQ(RunTwday({"--days", "0", temp.path().string()}, out, err), twday_exit::kUsage);
  EXPECT_EQ(RunTwday({"--days", "2x", temp.path().string()}, out, err), twday_exit::kUsage);
  // The folder is empty, so there is no TWCFIG.DAT to read, and the run must not create one.
  EXPECT_EQ(RunTwday({temp.path().string()}, out, err), twday_exit::kFileProblem);
  EXPECT_FALSE(std::filesystem::exists(temp.File("TWCFIG.DAT")));
  // A file too short for the record is not extended.
  testing::WriteFile(temp.File("TWCFIG.DAT"), "short");
  EXPECT_EQ(RunTwday({temp.path().string()}, out, err), twday_exit::kFileProblem);
  EXPECT_EQ(ReadFile(temp.File("TWCFIG.DAT")), "short");
}

}  // namespace
}  // namespace zorv
