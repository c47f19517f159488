/*
 * Tests AnswerInfoRequest. It writes an answer to the given stream and returns 0 only for an
 * argument that is exactly "--help" or "--version". Otherwise it returns no value and writes
 * nothing. The tests also check that each program has usage text.
 */
#include "core/runtime/program_info.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorv {
namespace {

TEST(ProgramInfoTest, OnlyTheExactWordsAreAnswered) {
  for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
           {}, {"-help"}, {"--HELP"}, {"-NOIDLE"}, {"@--help"}, {"--helpme"}, {"-version"}}) {
    std::ostringstream out;
    EXPECT_FALSE(AnswerInfoRequest("zorvturn", args, out).has_value());
    EXPECT_EQ(out.str(), "");
  }
}

TEST(ProgramInfoTest, TheFirstRequestWins) {
  std::ostringstream out;
  // "@P.TXT" is passed over, and "--version" comes before "--help", so only the version line is
  // written.
  EXPECT_EQ(AnswerInfoRequest("zorvunin", {"@P.TXT", "--version", "--help"}, out), 0);
  EXPECT_EQ(out.str(), "zorvunin (ZOV ARUVUZADAZO for TradeWars 2002 v2) " +
                           std::string(ProgramVersion()) + "\n");
  std::ostringstream help;
  EXPECT_EQ(AnswerInfoRequest("zorvunin", {"--help", "--version"}, help), 0);
  EXPECT_EQ(help.str().rfind("usage: zorvunin [-NOIDLE] [-K] [@PARAMETER_FILE]\n", 0), 0u);
  EXPECT_FALSE(ProgramVersion().empty());
  for (const char* program : {"zorvinst", "zorvashi", "zorvturn", "zorvunin", "zorvcfg"}) {
    EXPECT_FALSE(ProgramUsage(program).empty()) << program;
  }
}

}  // namespace
}  // namespace zorv
