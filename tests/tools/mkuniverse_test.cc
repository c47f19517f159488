/*
 * Tests the mkuniverse command line: options given as "--name value" or "--name=value" in any
 * order around the one folder argument, the error text for each kind of bad argument, and
 * RunMkuniverse's exit code and one-line report for success, a rejected count and a folder that
 * cannot be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/temp_dir.h"
#include "tools/mkuniverse/mkuniverse_cli.h"

namespace zorv {
namespace {

using testing::TempDir;

TEST(MkuniverseArgsTest, OptionsInBothFormsAndTheFolder) {
  // The seed is the largest 64-bit unsigned value, so the full range has to parse. The folder
  // "out" sits between options.
  const ParsedMkuniverseArgs parsed = ParseMkuniverseArgs(
      {"--seed", "18446744073709551615", "--sectors=200", "--users", "30", "out", "--ships=40",
       "--planets", "0", "--ports", "90", "--players", "5", "--corps", "2"});
  ASSERT_TRUE(parsed.args) << parsed.error;
  const UniverseOptions& o = parsed.args->options;
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.sectors, 200);
  EXPECT_EQ(o.users, 30);
  EXPECT_EQ(o.ships, 40);
  EXPECT_EQ(o.planets, 0);
  EXPECT_EQ(o.ports, 90);
  EXPECT_EQ(o.players, 5);
  EXPECT_EQ(o.corporations, 2);
  EXPECT_EQ(parsed.args->dir, "out");
  // Counts left out stay to be derived.
  EXPECT_FALSE(ParseMkuniverseArgs({"out"}).args->options.users.has_value());
}

TEST(MkuniverseArgsTest, BadArgumentsAreNamed) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "no folder given"},
      {{"a", "b"}, "one folder only"},
      {{"--sectors"}, "--sectors needs a value"},
      {{"--sectors", "12x", "d"}, "--sectors needs a whole number, not \"12x\""},
      {{"--seed", "-1", "d"}, "--seed needs a number"},
      {{"--size", "5", "d"}, "unknown option --size"},
  };
  // Each case must fail, and its error must contain the expected text, matched as a substring.
  for (const auto& c : cases) {
    const ParsedMkuniverseArgs parsed = ParseMkuniverseArgs(c.args);
    EXPECT_FALSE(parsed.args);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

TEST(MkuniverseTest, ExitCodesForSuccessBadOptionsAndWriteFailure) {
  TempDir temp;
  std::ostringstream out, err;
  // Neither "new" nor "tw" exists yet, so the run has to create nested folders.
  const std::string dir = temp.File("new/tw");
  EXPECT_EQ(RunMkuniverse({"--sectors", "50", "--seed", "4", dir}, out, err), mkuniverse_exit::kOk);
  // rfind at position 0 checks that the report starts with this text.
  EXPECT_EQ(out.str().rfind("mkuniverse: " + dir + ": 50 sectors, ", 0), 0u) << out.str();
  EXPECT_NE(out.str().find(" (seed 4)\n"), std::string::npos);
  const std::string report = out.str();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
  EXPECT_TRUE(std::filesystem::exists(dir + "/TWSECT.DAT"));

  out.str("");
  EXPECT_EQ(RunMkuniverse({"--sectors", "12", temp.File("small")}, out, err),
            mkuniverse_exit::kUsage);
  // 12 is below the minimum of 16, and the folder is not created, so counts are checked before
  // anything is written.
  EXPECT_NE(err.str().find("sectors must be 16 to 5000, not 12"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(temp.File("small")));

  err.str("");
  // The target is an existing file, so no folder can be made there. The error must name the file.
  EXPECT_EQ(RunMkuniverse({"--sectors", "20", dir + "/TWSECT.DAT"}, out, err),
            mkuniverse_exit::kWriteFailure);
  EXPECT_NE(err.str().find("TWSECT.DAT"), std::string::npos) << err.str();
  // out was cleared after the first run, and neither failing run printed to it.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace zorv
